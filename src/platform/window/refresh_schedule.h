#pragma once
// The refreshes of a display, one every `intervalMs`, and how long paced play rests before the
// next frame is due. Times are ms on any steady clock. Frames follow one fixed grid of ticks, so
// that the rests add up to the display's rate and do not drift by the time each frame took; a
// frame more than a whole interval late starts the grid afresh instead of rushing to catch up.

#include <vector>

namespace platform {

class RefreshSchedule {
public:
    explicit RefreshSchedule(double intervalMs) : intervalMs_(intervalMs) {}

    double IntervalMs() const { return intervalMs_; }
    // The rest (0: none) before the next frame is due at `nowMs`; that frame's tick is taken.
    double RestBefore(double nowMs);
    // A present that waited for the display itself returned at `nowMs`, on a refresh: the next
    // frame is due `leadMs` before the next refresh, to be drawn by then.
    void Refreshed(double nowMs, double leadMs);
    void Restart() { started_ = false; }

private:
    double intervalMs_;
    double dueMs_ = 0;  // the tick of the last frame due
    bool started_ = false;
};

// The display's refresh interval for a refresh rate a display reports: 60 Hz when it reports
// none or nonsense.
double RefreshIntervalMs(int hertz);

// Whether presents really waited for the display's refresh (vertical sync): `gapsMs` are the
// times between presents made back to back, drawn with no rest. Most of them then last a whole
// number of refresh intervals; a renderer that only claims vertical sync presents far sooner,
// and one that is merely slow at uneven times.
bool PresentsWaitForRefresh(const std::vector<double>& gapsMs, double intervalMs);

}  // namespace platform
