#pragma once
// Keyboard tables, typed characters, the event queue and close requests. Both backends feed
// it the same way, so the game sees real and scripted input alike.

#include <array>
#include <deque>
#include <utility>

#include "platform/platform.h"

namespace platform {

// What a backend feeds into the keyboard tables, as a recording sees it.
enum class Fed { KEY_DOWN, KEY_REPEAT, KEY_UP, CHAR, CLOSE, FOCUS_LOST };

// Sees everything fed in before it takes effect, and may keep it out: a recording writes it
// down, a replay keeps the window's own keys away from the game.
class InputWatcher {
public:
    virtual ~InputWatcher() = default;
    virtual bool Admit(Fed what, int data) = 0;
};

class InputState {
public:
    // Fed by the backend.
    void KeyDown(int key);    // event 513, key held, one more hit
    void KeyRepeat(int key);  // event 516 only: auto-repeat is not a new hit
    void KeyUp(int key);      // event 514, key released
    // A game key pressed or let go as on the keyboard, typing its character on a press: keys
    // the program presses itself and those from a pad come this way.
    void PressKey(int key, bool down);
    void TypeChar(int c);
    void RequestClose();      // event 259
    void LoseFocus();         // the window no longer gets the keyboard
    void WindowChanged() { windowChanged_ = true; }  // resized or uncovered
    void Watch(InputWatcher* watcher) { watcher_ = watcher; }  // null: nobody watches

    // Read by the game.
    int IsDown(int key) const;
    int TakePresses(int key);
    void ClearKeys();
    // The lowest key code hit since the last ClearKeys, 0 when none. The hit stays counted
    // for KeyPresses.
    int AnyHit() const;
    int NextTypedChar();
    const TEvent* PeekEvent() const;
    int TakeEvent();
    const TEvent& Current() const { return current_; }
    int TakeCloseRequest();
    int TakeFocusLoss();  // 1 once after the window lost the keyboard, then 0
    int TakeWindowChange() { return std::exchange(windowChanged_, false) ? 1 : 0; }
    bool QuitPending() const { return quitPending_; }

private:
    struct KeyEntry {
        bool down = false;
        int hits = 0;
    };
    void Queue(int id, int data);
    bool Admitted(Fed what, int data) { return !watcher_ || watcher_->Admit(what, data); }

    std::array<KeyEntry, 256> keys_{};
    std::deque<int> typed_;
    std::deque<TEvent> events_;
    TEvent current_;
    bool closeRequested_ = false;
    bool focusLost_ = false;
    bool windowChanged_ = false;
    bool quitPending_ = false;
    InputWatcher* watcher_ = nullptr;
};

// The character a key types by itself (lower-case letters, digits, space, Enter, Escape,
// Backspace, Tab), or 0 for keys that type nothing (arrows, modifiers, function keys).
int TypedCharOfKey(int key);

}  // namespace platform
