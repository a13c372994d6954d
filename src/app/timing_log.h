#pragma once
// `--timing-log FILE`: the game writes how fast it was into FILE when it ends, one "name value"
// line each:
//   title_ms        ms from the start of the process to the title's first presented frame
//   play_seconds    how long play ran (from its first pass to the end)
//   play_frames     frames presented in that time
//   play_fps        their rate
//   play_frame_draw_ms  the mean time one of them took to draw: from the clear to the end of
//                   its present (what the window can do, below the game's 500 frames a second)
//   peak_memory_mb  the most memory the process held at any one time (resident set)
// Times are read from the monotonic clock; see app/process_clock.h for the start.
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
