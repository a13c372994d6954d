/*
 * Collects the timing figures in one process-wide record that is filled in stages. Open empties
 * the record and creates the file, TitleShown stamps the title time once, and the first PlayPass
 * takes snapshots of the frame, drawing, CPU and present-gap counters. Write then prints the
 * differences from those snapshots and closes the file. Only a successful Open sets the path, so
 * Active stays false until then, and every call before it does nothing.
 */
#include "app/timing_log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/platform.h"
#include "platform/system/this_process.h"
#include "platform/window/present_timing.h"

namespace timing {
namespace {

// The single record for the whole process: a non-empty path means measuring, and the AtPlayStart
// fields are the baselines that Write subtracts.
struct Log {
    std::string path;
    std::FILE* file = nullptr;  // open from Open() to Write()
    double titleMs = -1;
    bool playing = false;
    std::chrono::steady_clock::time_point playStart;
    int64_t framesAtPlayStart = 0;
    FrameDrawing drawnAtPlayStart;
    double cpuAtPlayStart = 0;  // s of the process's CPU time
    PresentGaps gapsAtPlayStart;
};

// Gets the mean and sample standard deviation of the gaps since the baseline from running sums,
// with variance = (squares − n·mean²)/(n−1) clamped at zero against rounding, and writes nothing
// for fewer than two gaps. For example, gaps of 16 and 18 ms give n 2, sum 34, squares 580 and
// mean 17, so variance is (580 − 578)/1 = 2 and the standard deviation is about 1.41.
void writePresentGaps(std::FILE* file, const PresentGaps& now, const PresentGaps& before) {
    const auto n = static_cast<double>(now.count - before.count);
    if (n < 2) return;
    const double sum = now.sumMs - before.sumMs, squares = now.sumSquaresMs - before.sumSquaresMs;
    const double mean = sum / n;
    const double variance = std::max(0.0, (squares - n * mean * mean) / (n - 1));
    std::fprintf(file, "present_gap_mean_ms %.4f\npresent_gap_sd_ms %.4f\npresent_gaps_long %lld\n", mean,
                 std::sqrt(variance), static_cast<long long>(now.longer - before.longer));
}

Log& TheLog() {
    static Log log;
    return log;
}

}  // namespace

bool Open(const std::string& path) {
    // Closing a file left by an earlier Open keeps it from leaking; that file gets no figures.
    if (TheLog().file) std::fclose(TheLog().file);
    TheLog() = Log{};
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    TheLog().path = path;
    TheLog().file = file;
    TimeFramesDrawn();
    return true;
}

bool Active() { return !TheLog().path.empty(); }

void TitleShown() {
    Log& log = TheLog();
    if (!Active() || log.titleMs >= 0) return;
    // The title is out when its present returned, not when the game got round to saying so.
    const double sinceShown = MsSinceFirstFrameShown();
    // A zero or negative time since the first shown frame means none is known, so the current
    // process time stands unchanged.
    log.titleMs = platform::MsSinceProcessStart() - (sinceShown > 0 ? sinceShown : 0.0);
}

void PlayPass() {
    Log& log = TheLog();
    // Only the first pass takes the baselines, so later games in the same process add to the same
    // play span.
    if (!Active() || log.playing) return;
    log.playing = true;
    log.playStart = std::chrono::steady_clock::now();
    log.framesAtPlayStart = FramesPresented();
    log.drawnAtPlayStart = WindowFramesDrawn();
    log.cpuAtPlayStart = platform::CpuSeconds();
    log.gapsAtPlayStart = WindowPresentGaps();
}

bool Write() {
    Log& log = TheLog();
    if (!Active() || !log.file) return true;
    std::FILE* file = log.file;
    // Clearing the pointer before writing makes any later call return true at once.
    log.file = nullptr;
    if (log.titleMs >= 0) std::fprintf(file, "title_ms %.2f\n", log.titleMs);
    if (log.playing) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - log.playStart).count();
        const int64_t frames = FramesPresented() - log.framesAtPlayStart;
        std::fprintf(file, "play_seconds %.3f\nplay_frames %lld\n", seconds, static_cast<long long>(frames));
        if (seconds > 0) std::fprintf(file, "play_fps %.2f\n", static_cast<double>(frames) / seconds);
        const double cpu = platform::CpuSeconds() - log.cpuAtPlayStart;
        if (seconds > 0) std::fprintf(file, "play_cpu_percent %.2f\n", cpu / seconds * 100.0);
        if (frames > 0) std::fprintf(file, "play_cpu_ms_per_frame %.4f\n", cpu * 1000.0 / static_cast<double>(frames));
        writePresentGaps(file, WindowPresentGaps(), log.gapsAtPlayStart);
        for (int64_t shown : KeyFramesShownNs()) std::fprintf(file, "key_shown_ns %lld\n", static_cast<long long>(shown));
        const FrameDrawing drawn = WindowFramesDrawn();
        const int64_t drawnFrames = drawn.frames - log.drawnAtPlayStart.frames;
        if (drawnFrames > 0) {
            const double ms = (drawn.seconds - log.drawnAtPlayStart.seconds) * 1000.0 / static_cast<double>(drawnFrames);
            std::fprintf(file, "play_frame_draw_ms %.4f\n", ms);
        }
    }
    std::fprintf(file, "peak_memory_mb %.1f\n", platform::PeakMemoryMb());
    return std::fclose(file) == 0;
}

}  // namespace timing
