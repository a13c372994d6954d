/*
 * Reads the keyboard once per logic step. update clears the held-key flags, empties the press
 * buffer once its timer has passed, drains the event queue into the buffer and then sets the held
 * flags from the keys' current state. Each fresh press pushes the timer maxInputInterval ms ahead
 * and is checked at once against both special moves, so a move fires on the press that completes
 * it.
 */
#include "input/input.h"

#include <algorithm>

#include "app/globals.h"
#include "app/program.h"
#include "platform/platform.h"
#include "player/battlebot.h"

void tInput::update() {
    resetKeys();
    updateTimer();
    getKeysFromEvents();

    if (KeyIsDown(Keys::LEFT)) leftKey = 1;
    else if (KeyIsDown(Keys::RIGHT)) rightKey = 1;
    if (KeyIsDown(Keys::UP)) upKey = 1;
    else if (KeyIsDown(Keys::DOWN)) downKey = 1;
    punchKey = KeyIsDown(Keys::Z) ? 1 : 0;
    blockKey = KeyIsDown(Keys::X) ? 1 : 0;
    jumpKey = KeyIsDown(Keys::S) ? 1 : 0;
}

void tInput::resetKeys() {
    leftKey = rightKey = upKey = downKey = 0;
    punchKey = blockKey = jumpKey = 0;
}

void tInput::updateTimer() {
    // A press at 1000 ms sets the timer to 1250 ms; a step at 1250 ms or later empties the buffer,
    // so both taps of a run must fall within that gap.
    if (program->getTime() >= inputTimer) clearBuffer();
}

void tInput::clearBuffer() { buffer.fill(0); }

void tInput::getKeysFromEvents() {
    // Only fresh presses count: a held key's auto-repeats arrive under another id and are
    // dropped with every other kind of event.
    while (PeekQueuedEvent()) {
        if (TakeEvent() != EventIds::KEY_DOWN) continue;
        addToBuffer(CurrentEvent().data);
        inputTimer = program->getTime() + maxInputInterval;
        checkForSpecials();
    }
}

void tInput::addToBuffer(int32_t key) {
    // Zero marks a free slot, so presses fill the buffer from the front until all ten are used.
    auto freeSlot = std::find(buffer.begin(), buffer.end(), 0);
    if (freeSlot != buffer.end()) {
        *freeSlot = key;
        return;
    }
    // When full, the oldest press is dropped: the rest shift one slot to the front and the new key
    // goes last.
    std::move(buffer.begin() + 1, buffer.end(), buffer.begin());
    buffer.back() = key;
}

void tInput::checkForSpecials() {
    // The buffer is emptied before the move is applied, so its presses are never used twice.
    if (specialRun()) {
        clearBuffer();
        // Without a robot the move is dropped, though the buffer has still been emptied.
        if (program->bot) program->bot->setStateRunning();
    } else if (specialShoot()) {
        clearBuffer();
        if (program->bot) program->bot->setStateShooting();
    }
}

bool tInput::specialRun() const {
    for (std::size_t i = 0; i + 1 < buffer.size(); ++i) {
        const bool sameArrow = buffer[i] == buffer[i + 1];
        // Only Left or Right count: Left, Left runs, Up, Up does nothing.
        if (sameArrow && (buffer[i] == Keys::LEFT || buffer[i] == Keys::RIGHT)) return true;
    }
    return false;
}

bool tInput::specialShoot() const {
    for (std::size_t i = 0; i + 2 < buffer.size(); ++i) {
        const bool rightLeft = buffer[i] == Keys::RIGHT && buffer[i + 1] == Keys::LEFT;
        const bool leftRight = buffer[i] == Keys::LEFT && buffer[i + 1] == Keys::RIGHT;
        // Left, Right, Z found at slots 3 to 5 matches as well as at the start.
        if ((rightLeft || leftRight) && buffer[i + 2] == Keys::Z) return true;
    }
    return false;
}
