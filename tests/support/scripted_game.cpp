/*
 * Drives the game with a fixed key script on the headless clock and records it, or parses recorded
 * text and replays it. Both paths start from a fresh backend that neither draws nor decodes
 * sounds.
 */
#include "support/scripted_game.h"

#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "replay/replay_file.h"

// Moments are in ms. From 7.2 s the script taps Z every 300 ms, holding it 100 ms, with the last
// tap at 14.7 s.
std::vector<KeyAt> firstFight() {
    std::vector<KeyAt> keys = {
        {300, Keys::Z, true},      {350, Keys::Z, false},      {700, Keys::S, true},     {750, Keys::S, false},
        {1100, Keys::X, true},     {1150, Keys::X, false},     {1500, Keys::DOWN, true}, {1800, Keys::DOWN, false},
        {2000, Keys::S, true},     {2100, Keys::S, false},     {4000, Keys::DOWN, true}, {4200, Keys::DOWN, false},
        {4500, Keys::RIGHT, true}, {7000, Keys::RIGHT, false},
    };
    for (int64_t t = 7200; t < 15000; t += 300) {
        keys.push_back({t, Keys::Z, true});
        keys.push_back({t + 100, Keys::Z, false});
    }
    // Escape is pressed and never released.
    keys.push_back({15500, Keys::ESCAPE, true});
    return keys;
}

void useQuietHeadless() {
    headless::Use();
    headless::SetDrawingEnabled(false);
    headless::SetSoundDecodingEnabled(false);
}

void recordInto(std::string& text, const std::vector<KeyAt>& script, int64_t seed,
                const std::function<int()>& game, const StartPoint& start) {
    useQuietHeadless();
    // The poll length is fixed before any key is scheduled on the clock.
    headless::SetMsPerPoll(20);
    for (const KeyAt& k : script)
        headless::At(k.ms, [k] { k.down ? headless::PressKey(k.key) : headless::ReleaseKey(k.key); });
    recordGame(seed, [&](std::string_view lines) { text += lines; }, game, start);
}

std::string recordScripted(const std::vector<KeyAt>& script, int64_t seed, const StartPoint& start) {
    std::string text;
    recordInto(text, script, seed, [&] { return startGameAt(start); }, start);
    return text;
}

ReplayOutcome replayText(const std::string& text, const std::string& name) {
    useQuietHeadless();
    // The recording is parsed after the backend is reset, and its own start point decides where
    // play begins.
    const Recording recording = parseRecording(text, name);
    return replayGame(recording, false, [&] { return startGameAt(recording.start); });
}
