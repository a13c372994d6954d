/*
 * Runs the clock's scheduled actions: they wait in a multimap keyed by due time, and AdvanceTo
 * pops and runs the earliest due one until none falls due by the target.
 */
#include "platform/headless/virtual_clock.h"

#include <algorithm>
#include <utility>

namespace platform {

void VirtualClock::AdvanceTo(int64_t target) {
    while (!actions_.empty() && actions_.begin()->first <= target) {
        auto next = actions_.begin();
        // The max keeps now_ from going backwards when an overdue action, due before now_, runs.
        now_ = std::max(now_, next->first);
        auto action = std::move(next->second);
        actions_.erase(next);  // before running: the action may schedule or advance itself
        action();
    }
    now_ = std::max(now_, target);
}

void VirtualClock::At(int64_t atMs, std::function<void()> action) {
    if (action) actions_.emplace(atMs, std::move(action));
}

int64_t VirtualClock::NextActionAt() const {
    return actions_.empty() ? std::numeric_limits<int64_t>::max() : actions_.begin()->first;
}

bool VirtualClock::RunToNextAction() {
    if (actions_.empty()) return false;
    AdvanceTo(std::max(now_, actions_.begin()->first));
    return true;
}

}  // namespace platform
