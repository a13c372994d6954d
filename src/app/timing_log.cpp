#include "app/timing_log.h"

#include <chrono>
#include <cstdio>

#include "platform/platform.h"
#include "platform/this_process.h"

namespace timing {
namespace {

struct Log {
    std::string path;
    double titleMs = -1;
    bool playing = false;
    std::chrono::steady_clock::time_point playStart;
    int64_t framesAtPlayStart = 0;
    FrameDrawing drawnAtPlayStart;
};

Log& TheLog() {
    static Log log;
    return log;
}

}  // namespace

void Open(const std::string& path) {
    TheLog() = Log{};
    TheLog().path = path;
    TimeFramesDrawn();
}

bool Active() { return !TheLog().path.empty(); }

void TitleShown() {
    Log& log = TheLog();
    if (!Active() || log.titleMs >= 0) return;
    // The title is out when its present returned, not when the game got round to saying so.
    const double sinceShown = MsSinceFirstFrameShown();
    log.titleMs = platform::MsSinceProcessStart() - (sinceShown > 0 ? sinceShown : 0.0);
}

void PlayPass() {
    Log& log = TheLog();
    if (!Active() || log.playing) return;
    log.playing = true;
    log.playStart = std::chrono::steady_clock::now();
    log.framesAtPlayStart = FramesPresented();
    log.drawnAtPlayStart = WindowFramesDrawn();
}

bool Write() {
    const Log& log = TheLog();
    if (!Active()) return true;
    std::FILE* file = std::fopen(log.path.c_str(), "w");
    if (!file) return false;
    if (log.titleMs >= 0) std::fprintf(file, "title_ms %.2f\n", log.titleMs);
    if (log.playing) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - log.playStart).count();
        const int64_t frames = FramesPresented() - log.framesAtPlayStart;
        std::fprintf(file, "play_seconds %.3f\nplay_frames %lld\n", seconds, static_cast<long long>(frames));
        if (seconds > 0) std::fprintf(file, "play_fps %.2f\n", static_cast<double>(frames) / seconds);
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
