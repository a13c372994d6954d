#pragma once
// The headless backend's millisecond clock: it moves only when told to, and runs scripted
// actions as it passes their time.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>

namespace platform {

class VirtualClock {
public:
    int64_t Now() const { return now_; }

    void SetMsPerPoll(int64_t ms) { msPerPoll_ = ms > 0 ? ms : 0; }
    void Poll() { AdvanceTo(now_ + msPerPoll_); }  // one look at the system

    // Moves to `target`, running every action due on the way in time order (actions due at
    // the same time in the order they were scheduled). Also runs actions already overdue.
    void AdvanceTo(int64_t target);
    void AdvanceBy(int64_t ms) { AdvanceTo(now_ + (ms > 0 ? ms : 0)); }

    void At(int64_t atMs, std::function<void()> action);
    bool HasPendingActions() const { return !actions_.empty(); }
    // When the next scripted action falls due; INT64_MAX when there is none.
    int64_t NextActionAt() const;
    // Jumps to the next scripted action and runs it (and any due with it). False when there
    // is none, so nothing could ever happen by waiting.
    bool RunToNextAction();

private:
    int64_t now_ = 0;
    int64_t msPerPoll_ = 0;
    std::multimap<int64_t, std::function<void()>> actions_;
};

}  // namespace platform
