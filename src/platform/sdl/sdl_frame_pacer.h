#pragma once
// Paced play on the real window: one frame a refresh of the display. Where the renderer can wait
// for the display's refresh itself (vertical sync), its presents are tried back to back over a
// few frames of play to see that they really wait; if so the game wakes just early enough to
// draw before each refresh, and otherwise it rests until the next refresh on the clock, at the
// display's rate (60 Hz when the display does not say). A minimised or hidden window rests much
// longer: nobody sees its frames.

#include <SDL.h>

#include <chrono>
#include <vector>

#include "platform/window/frame_pacer.h"
#include "platform/window/refresh_schedule.h"

namespace platform {

class SdlFramePacer final : public FramePacer {
public:
    static constexpr double kHiddenRestMs = 100;  // between two passes of a window nobody sees
    static constexpr int kTrialFrames = 8;        // presents back to back that show whether vsync took

    // The window's renderer, the display's refresh rate (0: unknown), and whether the renderer
    // may be asked to wait for the display (not the software renderer, whose vsync is a pretence).
    void Begin(SDL_Renderer* renderer, int hertz, bool mayWaitForDisplay);

    void WaitForNextFrame() override;
    void Presenting();  // a frame's present is about to be made
    void FramePresented() override;
    void RestAFrame() override;

    void SetHidden(bool hidden) { hidden_ = hidden; }
    bool Hidden() const { return hidden_; }
    // The presents wait for the display's refresh: no pacing of one's own is needed.
    bool PresentsWait() const { return sync_ == Sync::ON; }
    double IntervalMs() const { return schedule_.IntervalMs(); }

private:
    enum class Sync { UNTRIED, TRYING, ON, OFF };
    using Clock = std::chrono::steady_clock;
    double NowMs() const;
    void RestFor(double ms) const;

    SDL_Renderer* renderer_ = nullptr;
    RefreshSchedule schedule_{RefreshIntervalMs(0)};
    Sync sync_ = Sync::OFF;
    bool hidden_ = false;
    bool paced_ = false;        // the present about to be made follows a WaitForNextFrame
    double wokeMs_ = 0;         // when the last wait ended
    double workMs_ = 0;         // smoothed time from the wake to the present
    double lastPresentMs_ = -1;
    std::vector<double> trialGapsMs_;
    Clock::time_point origin_ = Clock::now();
};

}  // namespace platform
