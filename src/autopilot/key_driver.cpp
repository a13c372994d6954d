/*
 * Posts key presses and releases so that the keys held after each pass match the wish. It also
 * mirrors the game's move buffer in presses_. apply releases keys first and then presses them.
 * Before a press it asks wouldRun and wouldShoot, so that a press that would finish an unwanted
 * run or electroblast is held back. Each press it posts goes through remember, which ages out,
 * caps and clears the mirror the way the game does. down_ is the mask of keys now held, with one
 * bit per kPlayKeys slot.
 */
#include "autopilot/key_driver.h"

#include <array>
#include <tuple>

#include "input/input.h"

namespace autopilot {
namespace {

constexpr std::size_t kBufferSlots = std::tuple_size_v<decltype(tInput::buffer)>;  // the game's last presses

bool isHorizontal(int key) { return key == Keys::LEFT || key == Keys::RIGHT; }

}  // namespace

bool KeyDriver::bufferAlive(int64_t now) const {
    // The buffer is alive until kBufferMs after the last press: a press at 1000 ms keeps it alive
    // up to 1259 ms.
    return !presses_.empty() && now < presses_.back().at + kBufferMs;
}

bool KeyDriver::wouldRun(int key, int64_t now) const {
    return isHorizontal(key) && bufferAlive(now) && presses_.back().key == key;
}

bool KeyDriver::wouldShoot(int key, int64_t now) const {
    if (key != Keys::Z || !bufferAlive(now) || presses_.size() < 2) return false;
    const int last = presses_[presses_.size() - 1].key;
    const int before = presses_[presses_.size() - 2].key;
    return isHorizontal(last) && isHorizontal(before) && last != before;
}

void KeyDriver::remember(int key, int64_t now) {
    if (!bufferAlive(now)) presses_.clear();
    presses_.push_back({key, now});
    // Drops the oldest press, so the mirror never holds more presses than the game's buffer has
    // slots.
    if (presses_.size() > kBufferSlots) presses_.erase(presses_.begin());
    // A recognised move empties the game's buffer.
    const std::size_t n = presses_.size();
    // A run is the same arrow twice in a row; a shot is Z after two different horizontal arrows,
    // such as LEFT, RIGHT, Z.
    const bool ran = n >= 2 && isHorizontal(key) && presses_[n - 2].key == key;
    const bool shot = n >= 3 && key == Keys::Z && isHorizontal(presses_[n - 2].key) &&
                      isHorizontal(presses_[n - 3].key) && presses_[n - 2].key != presses_[n - 3].key;
    if (ran || shot) presses_.clear();
}

void KeyDriver::apply(const KeyWish& wish, int64_t now) {
    // Runs every pass: the key's bit is its place in kPlayKeys, not looked up.
    for (std::size_t i = 0; i < kPlayKeys.size(); ++i) {
        const auto bit = static_cast<uint8_t>(1u << i);
        const bool wanted = (wish.held & bit) != 0;
        const bool renew = (wish.fresh & bit) != 0;
        // A held key that is no longer wanted, or that must be pressed anew, is released here so
        // that the second loop can press it again in the same pass.
        if ((down_ & bit) && (!wanted || renew)) {
            PostKey(kPlayKeys[i], false);
            down_ &= static_cast<uint8_t>(~bit);
        }
    }
    for (std::size_t i = 0; i < kPlayKeys.size(); ++i) {
        const auto bit = static_cast<uint8_t>(1u << i);
        if (!(wish.held & bit) || (down_ & bit)) continue;
        const int key = kPlayKeys[i];
        if (wouldRun(key, now)) continue;                       // later, as a walk
        if (wouldShoot(key, now) && !wish.shoot) continue;      // later, as a punch
        PostKey(key, true);
        down_ |= bit;
        remember(key, now);
    }
}

void KeyDriver::releaseAll() {
    for (int key : kPlayKeys)
        if (down_ & keyBit(key)) PostKey(key, false);
    down_ = 0;
}

}  // namespace autopilot
