#pragma once
// A player who presses keys at random, through the headless backend's keyboard only, and
// plays logic steps of mixed lengths (1 to 100 ms). Seeded and deterministic: the same seed
// presses the same keys at the same moments of the same game.
//
// It is biased so that it gets about: it heads for the Drillpod's pad and jumps, in the
// Graveyard for the hole or the way on, through the exits of the other rooms (now and then
// back the way it came), and it brawls with whatever is in the room: punch chains, runs and
// running punches, electroblasts both ways, jump kicks, blocks, grabs and throws, the boss's
// rhythm now and then, and spells of doing nothing at all, long enough to be destroyed.
//   RandomPlayer player(seed);
//   each pass of play:  headless::AdvanceMs(player.nextStepMs()); player.play(nowMs);

#include <cstdint>
#include <random>
#include <set>
#include <vector>

class tRoom;

class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : rng_(seed) {}

    // The length of the next logic step, 1 to 100 ms, mostly short.
    int nextStepMs();
    // Presses and lets go of keys for the moment `nowMs` of the headless clock.
    void play(int64_t nowMs);
    // Lets go of every key (before the game is ended).
    void releaseAll();

private:
    enum class Plan { TRAVEL, RUN, LAUNCH, FIGHT, COMBO, BLAST, JUMP_KICK, BLOCK, GRAB, RHYTHM, CHAOS, IDLE };

    struct KeyAt {
        int64_t ms;
        int key;
        bool down;
    };

    void choosePlan(int64_t nowMs);
    void startPlan(Plan plan, int64_t nowMs);
    void towards(float goalX, float goalY, int64_t nowMs, int64_t holdMs);
    bool goalForRoom(float& goalX, float& goalY);
    void tap(int key, int64_t atMs, int64_t holdMs = 60);
    void hold(int key, int64_t fromMs, int64_t untilMs);
    void press(int key);
    void release(int key);
    int between(int lo, int hi);  // inclusive
    bool chance(double p);

    std::mt19937_64 rng_;
    std::vector<KeyAt> due_;          // keys to press or let go, in no particular order
    std::set<int> held_;
    int64_t planEndsMs_ = 0;
    const tRoom* room_ = nullptr;     // the room the current goal was chosen for
    bool headBack_ = false;           // this visit, leave the way it came in
    bool takeTheHole_ = false;        // in the Graveyard: down the hole rather than on
};
