#pragma once
// A gamepad as the game's keyboard: each button and the left stick hold down one of the keys the
// game reads, so play, the special moves and every screen work from the pad exactly as from the
// keys. The d-pad and the left stick both hold the arrows; an arrow is let go only when nothing
// on any pad holds it any more.
//
//   d-pad, left stick   arrows          south (A)     Z, punch
//   east (B)            S, jump         west (X)      X, block
//   Start               P: any key on the screens, pause in play
//   Back / Select       Escape

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace platform {

enum class PadButton { SOUTH, EAST, WEST, NORTH, START, BACK, DPAD_LEFT, DPAD_RIGHT, DPAD_UP, DPAD_DOWN, OTHER };
enum class PadAxis { LEFT_X, LEFT_Y, OTHER };

// The stick counts as pushed past this much of its travel (32767), and as back in the middle
// only below the lower mark, so that a thumb resting near the edge does not flutter the key.
constexpr int kStickPushed = 16000;
constexpr int kStickReleased = 11000;

class PadKeys {
public:
    using KeySink = std::function<void(int key, bool down)>;  // a game key goes down or up

    // `pad` tells pads apart (SDL's instance id); several may be plugged in at once.
    void Button(int pad, PadButton button, bool down, const KeySink& sink);
    void Axis(int pad, PadAxis axis, int value, const KeySink& sink);  // value -32768..32767
    void Removed(int pad, const KeySink& sink);  // lets go of everything the pad held

    static int KeyOf(PadButton button);  // 0 for buttons that do nothing

private:
    // Who holds a key: a pad and one of its controls (a button, or one side of a stick axis).
    using Holder = std::pair<int, int>;
    void Hold(int key, Holder holder, bool down, const KeySink& sink);

    std::map<int, std::set<Holder>> held_;  // game key -> what holds it down
};

}  // namespace platform
