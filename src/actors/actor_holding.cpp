// Holding and being held. The holder's own handlers belong to the kind that grabs (the
// player); the base only keeps the links and glues the held actor to its holder.

#include "actors/actor.h"
#include "app/globals.h"
#include "app/program.h"

namespace {
constexpr int kStepAnimMs = 200;
constexpr float kHeldDepthOffset = 1.0f;  // px: sorts the held actor in front of its holder
}  // namespace

void tActor::setStateGrabbed(const std::shared_ptr<tActor>& holder) {
    state = States::GRABBED;
    grabber = holder;
    y = holder->y + kHeldDepthOffset;
}

void tActor::doStateGrabbed() {
    auto holder = grabber.lock();
    if (!holder) return;  // the holder is gone: stay where it left us
    x = holder->x;
    y = holder->y + kHeldDepthOffset;
}

void tActor::setStateGrabbingIdle(const std::shared_ptr<tActor>& held) {
    state = States::GRABBING_IDLE;
    grabbee = held;
}

void tActor::doStateGrabbingIdle() {}

void tActor::setStateGrabbingWalk(const std::shared_ptr<tActor>& held) {
    state = States::GRABBING_WALK;
    frame = 0;
    animTimer = static_cast<int>(program->time + kStepAnimMs);
    speed = maxWalkSpeed;
    if (!grabbee) grabbee = held;
}

void tActor::doStateGrabbingWalk() {}

void tActor::setStateGrabbingJump(const std::shared_ptr<tActor>&) { state = States::GRABBING_JUMP; }

void tActor::doStateGrabbingJump() {}
