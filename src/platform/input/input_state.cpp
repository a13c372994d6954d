/*
 * Keeps the key table, typed characters and event queue that the backend feeds and the game reads.
 * Every feed method first asks the watcher through Admitted, and a refused input changes nothing.
 * An admitted key is queued as an event, and then the per-key table is updated when its code is
 * 1..255. TakePresses hands out hit counts and clears them, while AnyHit only looks. Close, focus
 * loss and window change are flags taken once; quitPending_ is only ever set.
 */
#include "platform/input/input_state.h"

namespace platform {
namespace {

// A game that never drains a queue must not grow it forever; the oldest entries go first.
constexpr std::size_t kMaxQueued = 256;

// Codes 0 and 256 up still reach the event queue in KeyDown and KeyUp, but this bound keeps them
// out of the 256-entry keys_.
bool ValidKey(int key) { return key > 0 && key < 256; }

}  // namespace

void InputState::Queue(int id, int data) {
    TEvent event;
    event.id = id;
    event.data = data;
    events_.push_back(event);
    // Trims after pushing: with 256 queued, the 257th push drops the oldest and leaves 256.
    if (events_.size() > kMaxQueued) events_.pop_front();
}

void InputState::KeyDown(int key) {
    if (!Admitted(Fed::KEY_DOWN, key)) return;
    Queue(EventIds::KEY_DOWN, key);
    if (!ValidKey(key)) return;
    keys_[key].down = true;
    ++keys_[key].hits;
}

void InputState::KeyRepeat(int key) {
    // A repeat queues an event but changes neither down nor hits, so a held key counts as one
    // press.
    if (Admitted(Fed::KEY_REPEAT, key)) Queue(EventIds::KEY_REPEAT, key);
}

void InputState::KeyUp(int key) {
    if (!Admitted(Fed::KEY_UP, key)) return;
    Queue(EventIds::KEY_UP, key);
    if (ValidKey(key)) keys_[key].down = false;
}

void InputState::PressKey(int key, bool down) {
    if (!down) {
        KeyUp(key);
        return;
    }
    KeyDown(key);
    // The watcher is asked twice, KEY_DOWN then CHAR. 'A' (65) types 'a'; an arrow types 0, which
    // TypeChar drops.
    TypeChar(TypedCharOfKey(key));
}

void InputState::TypeChar(int c) {
    if (c <= 0 || !Admitted(Fed::CHAR, c)) return;
    typed_.push_back(c);
    if (typed_.size() > kMaxQueued) typed_.pop_front();
}

void InputState::RequestClose() {
    if (!Admitted(Fed::CLOSE, 0)) return;
    Queue(EventIds::CLOSE, 0);
    closeRequested_ = true;
    // quitPending_ stays true after TakeCloseRequest clears closeRequested_.
    quitPending_ = true;
}

void InputState::LoseFocus() {
    if (Admitted(Fed::FOCUS_LOST, 0)) focusLost_ = true;
}

int InputState::TakeFocusLoss() {
    const bool lost = focusLost_;
    focusLost_ = false;
    return lost ? 1 : 0;
}

int InputState::IsDown(int key) const { return ValidKey(key) && keys_[key].down ? 1 : 0; }

int InputState::TakePresses(int key) {
    if (!ValidKey(key)) return 0;
    int hits = keys_[key].hits;
    keys_[key].hits = 0;
    return hits;
}

void InputState::ClearKeys() {
    // Untaken hits and unread characters are dropped; the event queue is kept.
    keys_.fill(KeyEntry{});
    typed_.clear();
}

int InputState::AnyHit() const {
    // Only looks: Escape that ends a wait for a key is still there for the game loop to see.
    for (int key = 1; key < 256; ++key)
        if (keys_[key].hits > 0) return key;
    return 0;
}

int InputState::NextTypedChar() {
    if (typed_.empty()) return 0;
    int c = typed_.front();
    typed_.pop_front();
    return c;
}

const TEvent* InputState::PeekEvent() const { return events_.empty() ? nullptr : &events_.front(); }

int InputState::TakeEvent() {
    if (events_.empty()) return 0;
    current_ = events_.front();
    events_.pop_front();
    return current_.id;
}

int InputState::TakeCloseRequest() {
    bool requested = closeRequested_;
    closeRequested_ = false;
    return requested ? 1 : 0;
}

int TypedCharOfKey(int key) {
    // 'Q' (81) gives 81 - 65 + 97 = 113, which is 'q'.
    if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
    if (key >= '0' && key <= '9') return key;
    switch (key) {
    case 32: return ' ';
    case 13: return 13;  // Enter
    case 27: return 27;  // Escape
    case 8: return 8;    // Backspace
    case 9: return 9;    // Tab
    default: return 0;
    }
}

}  // namespace platform
