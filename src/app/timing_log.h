#pragma once
// `--timing-log FILE`: the game writes how fast it was into FILE when it ends, one "name value"
// line each:
//   title_ms        ms from the start of the process to the title's first presented frame
//   play_seconds    how long play ran (from its first pass to the end)
//   play_frames     frames presented in that time
//   play_fps        their rate
//   play_frame_draw_ms  the mean time one of them took to draw: from the clear to the end of
//                   its present (what the window can do, below the game's 500 frames a second)
//   play_cpu_percent      CPU time of the whole process in play, percent of one core
//   play_cpu_ms_per_frame that CPU time for each frame presented in play
//   present_gap_mean_ms, present_gap_sd_ms  the gaps between presents in play, up to 50 ms
//                   each, their mean and standard deviation; present_gaps_long counts longer ones
//   key_shown_ns    one line for each key pressed on the keyboard: when the first frame drawn
//                   after the game took it in was presented (steady clock ns)
//   peak_memory_mb  the most memory the process held at any one time (resident set)
// Times are read from the monotonic clock; see platform/system/process_clock.h for the start.
// The looped demo plays game after game in one process: play counts from the first pass of the
// first game's play to the end of the process, so a run of 300 s of play reports 300 s. The
// titles, intros and endings of the later games fall inside that time and count as play.

#include <string>

namespace timing {

// From now on, measure; written by Write(). The file is opened (made empty) here, so that one
// that cannot be written is known before the game; false then, with errno saying why.
bool Open(const std::string& path);
bool Active();
void TitleShown();  // the title's first frame is out
void PlayPass();    // a pass of the play loop begins
// Writes the figures and closes the file; false when they could not be written. Does nothing
// when not opened, or a second time.
bool Write();

}  // namespace timing
