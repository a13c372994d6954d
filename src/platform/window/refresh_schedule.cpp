#include "platform/window/refresh_schedule.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kUnknownRateHz = 60;
constexpr int kHighestRateHz = 500;  // beyond any display: a reading this high is no rate
constexpr double kOnRefreshMs = 1.5;  // a present this close to a whole number of refreshes after the last came on one

}  // namespace

double RefreshSchedule::RestBefore(double nowMs) {
    if (!started_) {
        started_ = true;
        dueMs_ = nowMs;
        return 0;
    }
    dueMs_ += intervalMs_;
    if (nowMs >= dueMs_ + intervalMs_) {
        dueMs_ = nowMs;
        return 0;
    }
    return std::max(0.0, dueMs_ - nowMs);
}

void RefreshSchedule::Refreshed(double nowMs, double leadMs) {
    started_ = true;
    dueMs_ = nowMs - std::clamp(leadMs, 0.0, intervalMs_);
}

double RefreshIntervalMs(int hertz) {
    if (hertz <= 0 || hertz > kHighestRateHz) hertz = kUnknownRateHz;
    return 1000.0 / hertz;
}

bool PresentsWaitForRefresh(const std::vector<double>& gapsMs, double intervalMs) {
    if (gapsMs.empty()) return false;
    // Presents that wait for the display come a whole number of refreshes apart; a renderer that
    // is only slow takes as long as it takes.
    const auto waited = std::count_if(gapsMs.begin(), gapsMs.end(), [intervalMs](double gap) {
        const double refreshes = std::round(gap / intervalMs);
        return refreshes >= 1 && std::fabs(gap - refreshes * intervalMs) <= kOnRefreshMs;
    });
    return 2 * waited > static_cast<long>(gapsMs.size());
}

}  // namespace platform
