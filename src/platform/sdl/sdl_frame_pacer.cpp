#include "platform/sdl/sdl_frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr double kLeadSlackMs = 1.0;     // woken this much earlier than the frame's work needs
constexpr double kWorkSmoothing = 0.1;   // weight of the newest frame in the smoothed work time

}  // namespace

void SdlFramePacer::Begin(SDL_Renderer* renderer, int hertz, bool mayWaitForDisplay) {
    renderer_ = renderer;
    schedule_ = RefreshSchedule(RefreshIntervalMs(hertz));
    sync_ = mayWaitForDisplay ? Sync::UNTRIED : Sync::OFF;
}

double SdlFramePacer::NowMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - origin_).count();
}

void SdlFramePacer::RestFor(double ms) const {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

void SdlFramePacer::WaitForNextFrame() {
    if (hidden_) {
        RestFor(kHiddenRestMs);
        schedule_.Restart();
        paced_ = false;
        return;
    }
    if (sync_ == Sync::UNTRIED) {
        // Asked for only now that play is paced: the screens before pace themselves.
        sync_ = renderer_ && SDL_RenderSetVSync(renderer_, 1) == 0 ? Sync::TRYING : Sync::OFF;
        lastPresentMs_ = -1;
    }
    // While vsync is tried the presents go back to back: each then waits for a refresh, or not.
    if (sync_ != Sync::TRYING) RestFor(schedule_.RestBefore(NowMs()));
    wokeMs_ = NowMs();
    paced_ = true;
}

void SdlFramePacer::RestAFrame() { RestFor(hidden_ ? kHiddenRestMs : schedule_.IntervalMs()); }

void SdlFramePacer::Presenting() {
    if (!paced_) return;
    const double work = NowMs() - wokeMs_;
    workMs_ = workMs_ == 0 ? work : workMs_ + kWorkSmoothing * (work - workMs_);
}

void SdlFramePacer::FramePresented() {
    const double now = NowMs();
    const bool paced = std::exchange(paced_, false);
    if (sync_ == Sync::TRYING && paced) {
        if (lastPresentMs_ >= 0) trialGapsMs_.push_back(now - lastPresentMs_);
        if (static_cast<int>(trialGapsMs_.size()) >= kTrialFrames) {
            if (PresentsWaitForRefresh(trialGapsMs_, schedule_.IntervalMs())) {
                sync_ = Sync::ON;
            } else {
                SDL_RenderSetVSync(renderer_, 0);
                sync_ = Sync::OFF;
                schedule_.Restart();
            }
        }
    }
    if (sync_ == Sync::ON && paced) {
        const double lead = std::min(schedule_.IntervalMs() / 2, 1.5 * workMs_ + kLeadSlackMs);
        schedule_.Refreshed(now, lead);
    }
    lastPresentMs_ = now;
}

}  // namespace platform
