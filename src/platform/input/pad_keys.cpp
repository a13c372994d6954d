/*
 * Turns pad buttons and stick axes into game key presses sent through the sink. Every press and
 * release goes through Hold, which records in held_ which pad control holds each key. The sink
 * therefore sees a key go down only for its first holder and up only when its last holder lets go.
 * Axis applies hysteresis between kStickPushed and kStickReleased, and Removed releases whatever
 * one pad held.
 */
#include "platform/input/pad_keys.h"

#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

// Stick controls are numbered after the buttons: axis * 2 (negative side) or axis * 2 + 1.
constexpr int kStickControls = 100;

// Keeps stick holders apart from button numbers 0..10: LEFT_Y positive is 100 + 1 * 2 + 1 = 103.
int StickControl(PadAxis axis, bool positive) { return kStickControls + static_cast<int>(axis) * 2 + (positive ? 1 : 0); }

}  // namespace

int PadKeys::KeyOf(PadButton button) {
    switch (button) {
    case PadButton::SOUTH: return Keys::Z;
    case PadButton::EAST: return Keys::S;
    case PadButton::WEST: return Keys::X;
    case PadButton::START: return Keys::P;
    case PadButton::BACK: return Keys::ESCAPE;
    case PadButton::DPAD_LEFT: return Keys::LEFT;
    case PadButton::DPAD_RIGHT: return Keys::RIGHT;
    case PadButton::DPAD_UP: return Keys::UP;
    case PadButton::DPAD_DOWN: return Keys::DOWN;
    default: return 0;
    }
}

void PadKeys::Button(int pad, PadButton button, bool down, const KeySink& sink) {
    // NORTH and OTHER map to 0 and are ignored.
    if (const int key = KeyOf(button)) Hold(key, {pad, static_cast<int>(button)}, down, sink);
}

void PadKeys::Axis(int pad, PadAxis axis, int value, const KeySink& sink) {
    if (axis == PadAxis::OTHER) return;
    // X drives Left and Right; Y drives Up and Down, a negative value pushing up.
    const int negativeKey = axis == PadAxis::LEFT_X ? Keys::LEFT : Keys::UP;
    const int positiveKey = axis == PadAxis::LEFT_X ? Keys::RIGHT : Keys::DOWN;
    // Let go before pressing: a stick flicked across never holds both arrows at once.
    for (const bool pressing : {false, true}) {
        for (const bool positive : {false, true}) {
            const int key = positive ? positiveKey : negativeKey;
            const Holder holder{pad, StickControl(axis, positive)};
            // Value -20000 gives push 20000 for the negative side, above 16000, so it presses. A
            // push between 11000 and 16000 neither presses nor releases.
            const int push = positive ? value : -value;
            const auto holders = held_.find(key);
            const bool holding = holders != held_.end() && holders->second.count(holder) != 0;
            if (pressing && !holding && push > kStickPushed) Hold(key, holder, true, sink);
            if (!pressing && holding && push < kStickReleased) Hold(key, holder, false, sink);
        }
    }
}

void PadKeys::Removed(int pad, const KeySink& sink) {
    // Collected first, because Hold erases from the sets being walked.
    std::vector<std::pair<int, Holder>> gone;
    for (const auto& [key, holders] : held_)
        for (const Holder& holder : holders)
            if (holder.first == pad) gone.emplace_back(key, holder);
    for (const auto& [key, holder] : gone) Hold(key, holder, false, sink);
}

void PadKeys::Hold(int key, Holder holder, bool down, const KeySink& sink) {
    std::set<Holder>& holders = held_[key];
    if (down) {
        // Pressed again without a release in between: still the one hit.
        if (holders.insert(holder).second && holders.size() == 1) sink(key, true);
        return;
    }
    // Releasing a control that held nothing sends nothing; the key goes up only when its last
    // holder leaves.
    if (holders.erase(holder) != 0 && holders.empty()) sink(key, false);
}

}  // namespace platform
