#pragma once
// A fingerprint of the whole game at one moment: every field of the game's state (the list in
// game_state.h), with the room and the kind, place, state and health of every object in both
// lists. A replay compares it with the recording's: one bit of difference anywhere in the
// world changes it.

#include <cstdint>

int64_t worldChecksum();
