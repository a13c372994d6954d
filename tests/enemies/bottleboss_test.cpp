// The Monolith's boss: how it takes every kind of blow, the count of plain punches and the
// panic it leads to, the damage, its own punch, its death and the white-out, its look and the
// steam cloud.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/explosion.h"
#include "effects/white_screen.h"
#include "enemies/bottleboss.h"
#include "enemies/bottleboss_steam.h"
#include "enemies/dummy.h"
#include "platform/headless/headless.h"
#include "player/battlebot.h"
#include "player/bot_blast.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

// Unit tests drive the Monolith boss directly through its hit requests, state setters and damage
// calls while a GameFixture advances headless time, then check its state, health, hit count,
// pictures, the sounds in the headless sound log and the objects added to the program's lists.
// BossTest places the robot far to the boss's left and hands each test the boss it found in the
// room, so times taken from game.now() start from a known point. Sound checks count only log
// entries after a mark taken just before the action, so sounds from setup or earlier cases never
// leak in. The last tests cover the punch pictures, the flashing of panic and death, and the steam
// cloud a panic leaves behind.
constexpr const char* kMetal = "Music/metalDoing.ogg";
constexpr const char* kCounter = "Music/bossCounter.ogg";
constexpr const char* kSteam = "Music/steam.ogg";
constexpr const char* kJab = "Music/sfxJab.ogg";
constexpr const char* kBossPunch = "Music/bossPunch.ogg";
constexpr const char* kEmergency = "Music/emergency.ogg";
constexpr const char* kBossExplosion = "Music/bossExplosion.ogg";

class BossTest : public ::testing::Test {
protected:
    // The robot far to the boss's left in the Monolith: the boss has seconds of walking to do
    // before it can reach the robot.
    void SetUp() override {
        // The boss's position comes from the room itself, so tests place the robot relative to
        // boss->x rather than at fixed coordinates.
        game.enterRoom(tRoom::loadMonolith(), 100, 476);
        // Keeps the last tBottleboss in the list; if there is none, the ASSERT below ends SetUp
        // and the test body is skipped.
        for (ObjectPtr entry : program->list)
            if (auto b = std::dynamic_pointer_cast<tBottleboss>(entry)) boss = b;
        ASSERT_TRUE(boss);
        // Facing right points the robot at the boss, which stands to its right.
        program->bot->facing = Constants::FACING_RIGHT;
        game.step(5);
    }

    tBattleBot& bot() const { return game.bot(); }

    // A plain punch of the robot's: what the robot's hit test asks of the boss.
    bool jab() { return boss->requestHit(States::PUNCH01, 60, false); }

    // Two plain punches in quick succession: the boss reels in HIT02 with a count of 2.
    void countTwo() {
        ASSERT_TRUE(jab());
        // 300 ms keeps the second punch inside the first punch's HIT01 window, which lasts between
        // 745 and 800 ms (see AJabAfterTheFirstHasWornOff), so it counts as the second of a run
        // instead of starting a new one.
        game.runFor(300);
        ASSERT_TRUE(jab());
        // A failing ASSERT here returns only from this helper, so the calling test goes on after
        // it.
        ASSERT_EQ(boss->state, States::HIT02);
    }

    // Steps until `done` holds or `limitMs` have passed; the ms it took.
    template <typename Done>
    int64_t runUntil(Done done, int64_t limitMs = 5000, int64_t stepMs = 5) {
        const int64_t start = game.now();
        while (!done() && game.now() - start < limitMs) game.step(stepMs);
        return game.now() - start;
    }

    // Sound log length as a mark; soundsSince then scans only the entries from that index on.
    static std::size_t soundMark() { return headless::SoundLog().size(); }
    static int soundsSince(std::size_t from, const std::string& name) {
        int n = 0;
        const auto& log = headless::SoundLog();
        // The comparison adds 1 for each entry whose name matches exactly.
        for (std::size_t i = from; i < log.size(); ++i) n += log[i].name == name;
        return n;
    }

    template <typename Kind>
    static std::vector<std::shared_ptr<Kind>> inList(const TList& list) {
        std::vector<std::shared_ptr<Kind>> found;
        for (ObjectPtr entry : list)
            if (auto k = std::dynamic_pointer_cast<Kind>(entry)) found.push_back(k);
        return found;
    }

    GameFixture game;
    std::shared_ptr<tBottleboss> boss;
};

// taking blows -------------------------------------------------------------------------------

TEST_F(BossTest, FullPowerBlowsOfTheWrongKindNeverHurtIt) {
    struct Case {
        const char* blow;
        int attackState;
        int bossAfter;
        // -1 stands for IDLE in the check below, the state setStateIdle leaves the robot in.
        int robotAfter;    // -1: the robot is left as it was
        bool counter;      // the counter sound
    };
    // Each wrong blow is sent with 1000 damage and still leaves health at 306 and the count at 0;
    // the uppercut alone adds the counter sound and sends the boss to ATTACKPREP, the running
    // punch knocks the robot up, and the jump kick leaves it in JUMPKICK_RECOVER.
    const Case cases[] = {
        {"uppercut", States::PUNCH03, States::ATTACKPREP, -1, true},
        {"running punch", States::RUN_PUNCH, States::IDLE, States::KNOCKUP, false},
        {"jump kick", States::JUMPING_KICK, States::HIT01, States::JUMPKICK_RECOVER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blow);
        // Both are reset so one case's states and timers cannot carry into the next.
        boss->setStateIdle();
        bot().setStateIdle();
        const std::size_t mark = soundMark();

        // false means the blow did not land, even though the metal sound still plays once.
        EXPECT_FALSE(boss->requestHit(c.attackState, 1000, true));

        EXPECT_FLOAT_EQ(boss->health, 306);
        EXPECT_EQ(boss->hitCounter, 0);
        EXPECT_EQ(boss->state, c.bossAfter);
        EXPECT_EQ(bot().state, c.robotAfter < 0 ? States::IDLE : c.robotAfter);
        EXPECT_EQ(soundsSince(mark, kMetal), 1);
        EXPECT_EQ(soundsSince(mark, kCounter), c.counter ? 1 : 0);
    }
}

TEST_F(BossTest, TheUppercutIsAnsweredWithAPunchHalfASecondLater) {
    // 100 to the left is inside the punch's reach, which the punch test finds includes -130 but
    // not -150.
    bot().x = boss->x - 100;  // in the boss's reach, in front of it
    ASSERT_FALSE(boss->requestHit(States::PUNCH03, 60, true));
    // At 495 ms the boss is still crouching; 10 ms more crosses 500 ms and the punch lands at once
    // for half the robot's 100 health.
    game.runFor(495);
    EXPECT_EQ(boss->state, States::ATTACKPREP);
    EXPECT_FLOAT_EQ(bot().health, 100);
    game.runFor(10);
    EXPECT_EQ(boss->state, States::PUNCH01);
    EXPECT_FLOAT_EQ(bot().health, 50);
    EXPECT_EQ(bot().state, States::KNOCKUP);
}

TEST_F(BossTest, BothPlainPunchesCountAndNeitherHurts) {
    const std::size_t mark = soundMark();
    // The damage argument does not apply to plain punches: 1000 is passed, health stays 306, and
    // each landed punch adds one to hitCounter and one metal sound.
    EXPECT_TRUE(boss->requestHit(States::PUNCH01, 1000, true));
    EXPECT_EQ(boss->state, States::HIT01);
    EXPECT_EQ(boss->hitCounter, 1);
    EXPECT_TRUE(boss->requestHit(States::PUNCH02, 1000, true));
    EXPECT_EQ(boss->state, States::HIT02);
    EXPECT_EQ(boss->hitCounter, 2);
    EXPECT_FLOAT_EQ(boss->health, 306);
    EXPECT_EQ(soundsSince(mark, kMetal), 2);
}

TEST_F(BossTest, AJabAfterTheFirstHasWornOffStartsANewCount) {
    ASSERT_TRUE(jab());
    // 745 ms is still within HIT01; 55 ms more brings it to 800 ms, by which time the boss has
    // left HIT01 and, going idle, reset the count to 0.
    game.runFor(745);
    EXPECT_EQ(boss->state, States::HIT01);
    game.runFor(55);  // 800 ms after the first jab
    EXPECT_NE(boss->state, States::HIT01);
    EXPECT_EQ(boss->hitCounter, 0) << "idle forgets the count";

    ASSERT_TRUE(jab());
    EXPECT_EQ(boss->hitCounter, 1);
    EXPECT_EQ(boss->state, States::HIT01);
}

TEST_F(BossTest, AThirdJabInQuickSuccessionIsCounteredAndThereIsNoPanic) {
    countTwo();
    // HIT02 lasts 750 ms, so at 300 ms the third punch still finds the boss reeling.
    game.runFor(300);
    const std::size_t mark = soundMark();

    // The third punch is refused but counted: hitCounter reaches 3 and the boss answers with
    // ATTACKPREP and its punch instead of the panic that two punches and then a pause lead to.
    EXPECT_FALSE(jab());

    EXPECT_EQ(boss->hitCounter, 3);
    EXPECT_EQ(boss->state, States::ATTACKPREP);
    EXPECT_EQ(soundsSince(mark, kMetal), 1);
    bool panicked = false;
    // The predicate never returns true, so this runs the full 3000 ms and only records whether
    // PANIC ever appeared.
    runUntil([&] {
        panicked = panicked || boss->state == States::PANIC;
        return false;
    }, 3000);
    EXPECT_FALSE(panicked);
    EXPECT_FLOAT_EQ(boss->health, 306);
    EXPECT_TRUE(inList<tBottlebossSteam>(program->list).empty());
}

TEST_F(BossTest, TwoQuickPunchesThenHandsOffBringPanicDamageAndALongRecovery) {
    countTwo();
    const int64_t hit02 = game.now();

    const std::size_t mark = soundMark();
    // 1 ms steps make the elapsed time exact: HIT02 ends 750 ms after the second punch and turns
    // straight into PANIC with one steam sound and one cloud.
    runUntil([&] { return boss->state != States::HIT02; }, 1000, 1);
    EXPECT_EQ(game.now() - hit02, 750);
    EXPECT_EQ(boss->state, States::PANIC);
    EXPECT_EQ(soundsSince(mark, kSteam), 1);
    EXPECT_EQ(inList<tBottlebossSteam>(program->list).size(), 1u);
    EXPECT_FLOAT_EQ(boss->health, 306);

    // Blows mean nothing to a panicking boss.
    EXPECT_FALSE(jab());
    EXPECT_FALSE(boss->requestHit(States::PUNCH03, 60, true));
    EXPECT_EQ(boss->state, States::PANIC);

    // The panic lasts 1000 ms, ending 1750 ms after HIT02 began, and only then takes 102 of the
    // boss's health, 306 down to 204.
    runUntil([&] { return boss->state != States::PANIC; }, 2000, 1);
    EXPECT_EQ(game.now() - hit02, 1750);
    EXPECT_EQ(boss->state, States::HIT03);
    EXPECT_FLOAT_EQ(boss->health, 204);
    auto spawners = inList<tEffectSpawner>(program->list);
    ASSERT_EQ(spawners.size(), 1u);
    // Some of the chain's explosions may already be out in the list, so the count left in the
    // chain plus the tExplosion objects present must together make 3.
    EXPECT_EQ(spawners[0]->chain.count + static_cast<int>(inList<tExplosion>(program->list).size()), 3);
    EXPECT_EQ(spawners[0]->chain.interval, 100);
    EXPECT_EQ(spawners[0]->chain.spread, 80);
    EXPECT_EQ(spawners[0]->chain.minAlt, 20);
    EXPECT_FLOAT_EQ(spawners[0]->y, boss->y + 1);

    // 2750 ms in which nothing can strike it.
    runUntil([&] { return boss->state != States::HIT03; }, 2000, 1);
    EXPECT_EQ(boss->state, States::RECOVERING);
    EXPECT_FALSE(boss->isPunchableState());
    runUntil([&] { return boss->state != States::RECOVERING; }, 2000, 1);
    // 750 ms of HIT02 plus 1000 of panic, then 2750 of HIT03 and recovery, gives 4500 ms; by then
    // the count is back to 0 and no more damage has been taken.
    EXPECT_EQ(game.now() - hit02, 1750 + 1000 + 1750);
    EXPECT_EQ(boss->hitCounter, 0);
    EXPECT_FLOAT_EQ(boss->health, 204);
}

TEST_F(BossTest, AShotStunsItForHalfASecondWithoutDamageOrCount) {
    const std::size_t mark = soundMark();
    // The blast is placed on the boss with the robot as owner and its collision check is run
    // before any step, so the state checked below is the shot's own immediate effect.
    auto blast = tBotBlast::Create(boss->x, boss->y, Constants::FACING_RIGHT, boss->currentRoom, program->bot);
    program->list.AddLast(blast);
    blast->checkForCollisions();

    EXPECT_EQ(boss->state, States::HIT01);
    EXPECT_FLOAT_EQ(boss->health, 306);
    EXPECT_EQ(boss->hitCounter, 0);
    // A shot plays the jab sound rather than the metal one, and neither hurts nor adds to the
    // count.
    EXPECT_EQ(soundsSince(mark, kJab), 1);
    // The stun is 500 ms: still HIT01 at 495, gone by 505.
    game.runFor(495);
    EXPECT_EQ(boss->state, States::HIT01);
    game.runFor(10);
    EXPECT_NE(boss->state, States::HIT01);
}

TEST_F(BossTest, AShotIntoThePanicCancelsItAndThatCycleDoesNoDamage) {
    countTwo();
    runUntil([&] { return boss->state == States::PANIC; }, 1000);

    // Shooting a panicking boss drops it to HIT01; the count is cleared after the stun, and the
    // cycle ends with no 102 damage and no explosion spawner.
    boss->requestProjectileHit(30, true, *program->bot);

    EXPECT_EQ(boss->state, States::HIT01);
    game.runFor(510);
    EXPECT_EQ(boss->hitCounter, 0);
    EXPECT_NE(boss->state, States::HIT01);
    game.runFor(2000);
    EXPECT_FLOAT_EQ(boss->health, 306);
    EXPECT_TRUE(inList<tEffectSpawner>(program->list).empty());
}

TEST_F(BossTest, ADroidThrownIntoItHurtsItAndMakesItForgetItsCount) {
    countTwo();
    auto droid = game.spawnDroidAt(boss->x - 150, boss->y);
    // Thrown from 150 to the boss's left, the droid reaches it within the 500 ms limit below.
    droid->setStateThrown(Constants::FACING_RIGHT);  // flies towards larger x, at the boss

    runUntil([&] { return boss->state != States::HIT02; }, 500, 5);

    EXPECT_EQ(boss->state, States::HIT01);
    // The thrown droid takes 66 from 306 and breaks HIT02 into HIT01, so the two counted punches
    // never lead to a panic.
    EXPECT_FLOAT_EQ(boss->health, 306 - 66);
    runUntil([&] { return boss->state != States::HIT01; }, 1000);
    EXPECT_EQ(boss->hitCounter, 0);
    bool panicked = false;
    runUntil([&] {
        panicked = panicked || boss->state == States::PANIC;
        return false;
    }, 2000);
    EXPECT_FALSE(panicked);
}

TEST_F(BossTest, ItCanNeverBeGrabbed) {
    const int states[] = {States::WAIT, States::HIT01, States::HIT02, States::ATTACKPREP, States::PANIC};
    for (int state : states) {
        SCOPED_TRACE(state);
        boss->state = state;
        // The timer is pushed 10 s ahead so the forced state cannot run out during the 10 ms below
        // and the state check stays meaningful.
        boss->stateTimer = static_cast<int>(game.now() + 10000);
        bot().setStateIdle();
        // 20 to the left is well within grabbing distance, so only the boss's refusal can stop the
        // grab.
        bot().x = boss->x - 20;  // well within grabbing distance
        bot().y = boss->y;
        EXPECT_FALSE(boss->isGrabable());
        game.hold(Keys::RIGHT);
        game.runFor(10);  // starts walking, then reaches for it
        game.release(Keys::RIGHT);
        EXPECT_FALSE(bot().isGrabbingState());
        EXPECT_EQ(boss->state, state);
        // An empty grabber confirms nothing took hold of the boss, whatever the robot tried.
        EXPECT_FALSE(boss->grabber.lock());
    }
}

// its punch ----------------------------------------------------------------------------------

TEST_F(BossTest, ItsPunchStrikesOnceAsItStartsAndItIsIdleASecondLater) {
    struct Case {
        const char* where;
        // The boss faces left, so negative dx is in front of it and positive dx behind.
        float dx;          // robot x - boss x; the boss faces left
        bool blocking;
        float healthAfter;
        int stateAfter;
    };
    // Blocking stops the damage but not the knock-up; out of reach or behind, the punch does
    // nothing.
    const Case cases[] = {
        {"in front, in reach", -130, false, 50, States::KNOCKUP},
        {"in front, blocking", -130, true, 100, States::KNOCKUP},
        {"in front, out of reach", -150, false, 100, States::IDLE},
        {"behind", 60, false, 100, States::IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        bot().setStateIdle();
        bot().alt = 0;
        bot().health = 100;
        bot().x = boss->x + c.dx;
        bot().y = boss->y;
        boss->facing = Constants::FACING_LEFT;
        if (c.blocking) {
            game.hold(Keys::X);
            game.step(5);
        }
        const std::size_t mark = soundMark();

        // performAttack starts the 500 ms crouch of ATTACKPREP, shown with the idle picture.
        boss->performAttack();
        EXPECT_EQ(boss->getImage(), tGfx::imgBossIdle);
        game.runFor(495);
        EXPECT_EQ(boss->state, States::ATTACKPREP);
        EXPECT_FLOAT_EQ(bot().health, 100);
        game.step(5);
        EXPECT_EQ(boss->state, States::PUNCH01);
        EXPECT_EQ(soundsSince(mark, kBossPunch), 1);
        EXPECT_FLOAT_EQ(bot().health, c.healthAfter);
        // A blocking robot out of reach is never struck, so it stays in BLOCKING while X is held.
        EXPECT_EQ(bot().state, c.stateAfter == States::IDLE && c.blocking ? States::BLOCKING : c.stateAfter);
        game.release(Keys::X);

        // Stepping into the fist after it has been thrown is safe.
        bot().setStateIdle();
        bot().alt = 0;
        bot().x = boss->x - 100;
        game.runFor(995);
        EXPECT_EQ(boss->state, States::PUNCH01);
        EXPECT_FLOAT_EQ(bot().health, c.healthAfter);
        game.step(5);
        EXPECT_EQ(boss->state, States::IDLE);
    }
}

TEST_F(BossTest, ItWalksUpToTheRobotCrouchesPunchesAndCarriesOn) {
    // 300 to the left is out of reach, so the boss has to walk before it can crouch and punch.
    bot().x = boss->x - 300;
    std::vector<int> seen;
    runUntil([&] {
        if (seen.empty() || seen.back() != boss->state) seen.push_back(boss->state);
        return bot().health < 100;
    }, 10000);
    ASSERT_FLOAT_EQ(bot().health, 50);
    EXPECT_EQ(seen, (std::vector<int>{States::WALKING, States::ATTACKPREP, States::PUNCH01}));
    // The punch lasts exactly 1000 ms measured in 5 ms steps from the moment the robot was hit.
    EXPECT_EQ(runUntil([&] { return boss->state != States::PUNCH01; }, 2000), 1000);
}

// death --------------------------------------------------------------------------------------

TEST_F(BossTest, ThreeCompletedPanicsDestroyItAndTheLastOneSetsOffNoExplosions) {
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        // Each cycle waits for a punchable state, since the previous one ends with about 2750 ms
        // of HIT03 and recovery.
        runUntil([&] { return boss->isPunchableState(); }, 3000);
        countTwo();
        runUntil([&] { return boss->state == States::HIT03 || boss->state == States::DEAD; }, 2000);
        // Each completed panic takes 102, so health reads 204, 102 and then 0.
        EXPECT_FLOAT_EQ(boss->health, 306 - 102 * cycle);
        // Only the killing panic adds no explosion spawner; the death has its own alarm and
        // explosion instead.
        EXPECT_EQ(inList<tEffectSpawner>(program->list).empty(), cycle == 3);
        game.runFor(400);  // the explosions of a cycle are over
    }
    EXPECT_EQ(boss->state, States::DEAD);
}

TEST_F(BossTest, ItsDeathSoundsTheAlarmThenExplodesWhitesOutAndSilencesTheMusic) {
    // Music is started and unpaused so the test can show that the explosion stops it.
    Cue(Sfx::sndGameboyRocker, Sfx::musicChannel);
    Sfx::musicChannel->SetPaused(0);
    // The room's enemy count is kept to show the boss's death leaves it unchanged.
    const int enemies = program->bot->currentRoom->enemyCounter;
    const std::size_t mark = soundMark();

    // 500 is more than the 306 health left, so the boss dies at once and sounds the alarm.
    boss->applyDamage(500);

    EXPECT_EQ(boss->state, States::DEAD);
    EXPECT_EQ(soundsSince(mark, kEmergency), 1);
    // The boss stays in the list for 2000 ms: still there at 1995 with the music playing, gone at
    // 2005 with the explosion sound, the white screen and the music stopped.
    game.runFor(1995);
    EXPECT_TRUE(program->list.Contains(boss));
    EXPECT_EQ(soundsSince(mark, kBossExplosion), 0);
    EXPECT_EQ(Sfx::musicChannel->Playing(), 1);
    game.runFor(10);
    EXPECT_FALSE(program->list.Contains(boss));
    EXPECT_EQ(soundsSince(mark, kBossExplosion), 1);
    EXPECT_EQ(inList<tWhiteScreen>(program->listUi).size(), 1u);
    EXPECT_EQ(Sfx::musicChannel->Playing(), 0);
    EXPECT_EQ(program->bot->currentRoom->enemyCounter, enemies);
    EXPECT_EQ(program->state, gamestates::NORMAL);

    // With 10 ms steps, 2600 ms covers the 2500 ms the full fight measures between the white-out
    // and the COMPLETED state.
    game.runFor(2600, 10);
    EXPECT_EQ(program->state, gamestates::COMPLETED);
    EXPECT_EQ(gameCompleted, 1);
}

// look ---------------------------------------------------------------------------------------

TEST_F(BossTest, EachStateShowsItsPicture) {
    struct Case { int state; ImagePtr image; };
    // Several states share pictures: HIT03 shows Hit02, RECOVERING and KNOCKUP show Hit01, WAIT
    // and ATTACKPREP show the idle picture.
    const Case cases[] = {
        {States::IDLE, tGfx::imgBossIdle},         {States::WALKING, tGfx::imgBossWalk},
        {States::HIT01, tGfx::imgBossHit01},       {States::HIT02, tGfx::imgBossHit02},
        {States::HIT03, tGfx::imgBossHit02},       {States::RECOVERING, tGfx::imgBossHit01},
        {States::KNOCKUP, tGfx::imgBossHit01},     {States::WAIT, tGfx::imgBossIdle},
        {States::ATTACKPREP, tGfx::imgBossIdle},
    };
    for (const Case& c : cases) {
        boss->state = c.state;
        EXPECT_EQ(boss->getImage(), c.image) << "state " << c.state;
    }
}

TEST_F(BossTest, ItsPunchDrawsBackForHalfASecondThenThrustsOut) {
    // At x 0 the robot is out of reach, so the punch changes nothing but the picture.
    bot().x = 0;  // out of reach: only the pictures matter here
    boss->setStatePunch01();
    // The punch shows Hit03 for its first 500 ms and Hit02 from 501 ms on.
    EXPECT_EQ(boss->getImage(), tGfx::imgBossHit03);
    game.step(500);
    EXPECT_EQ(boss->getImage(), tGfx::imgBossHit03);
    game.step(1);
    EXPECT_EQ(boss->getImage(), tGfx::imgBossHit02);
}

TEST_F(BossTest, PanicAndDeathFlashTwoPicturesATenthOfASecondEachAsTheyAreDrawn) {
    for (int state : {States::PANIC, States::DEAD}) {
        SCOPED_TRACE(state);
        if (state == States::PANIC) boss->setStatePanic(1000);
        else boss->setStateDead(750);
        // The flip is checked only when getImage is called and the next deadline counts from that
        // call: 100 is passed at the 120 ms call, giving H and a deadline of 220, which is passed
        // at the 240 ms call.
        boss->animTimer = static_cast<int>(program->time + 100);
        std::string shown;
        for (int i = 0; i < 6; ++i) {
            const ImagePtr image = boss->getImage();
            shown += image == tGfx::imgBossPanic ? 'P' : image == tGfx::imgBossHit02 ? 'H' : '?';
            // The headless clock and program->time are moved without a game step, so only getImage
            // can change the picture.
            headless::AdvanceMs(60);
            program->time = program->getTime();
        }
        // 0, 60: panic; 120, 180: hit; 240: panic (flip at 220 ms)...
        EXPECT_EQ(shown, "PPHHPP");
    }
}

TEST_F(BossTest, ItsWalkCyclesThroughTwoFramesATenthOfASecondEach) {
    boss->startMoveToPoint();  // to (0, 0): far away, so it walks the whole time
    std::string frames;
    for (int i = 0; i < 5; ++i) {
        frames += std::to_string(static_cast<int>(boss->frame));
        // 101 ms steps land each sample just past a 100 ms frame change, giving 0, 1, 0, 1, 0.
        game.step(101);
    }
    EXPECT_EQ(frames, "01010");
    // Going into a hit resets the walk frame to 0.
    boss->setStateHit01(750);
    game.step(5);
    EXPECT_EQ(boss->frame, 0);
}

// the steam cloud ----------------------------------------------------------------------------

TEST_F(BossTest, ThePanicVentsSteamHighAboveItsHead) {
    // The cloud is checked to take the boss's position and facing and to sit 220 above it.
    boss->facing = Constants::FACING_RIGHT;
    boss->setStatePanic(1000);
    auto clouds = inList<tBottlebossSteam>(program->list);
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_FLOAT_EQ(clouds[0]->alt, 220);
    EXPECT_FLOAT_EQ(clouds[0]->x, boss->x);
    EXPECT_FLOAT_EQ(clouds[0]->y, boss->y);
    EXPECT_EQ(clouds[0]->facing, Constants::FACING_RIGHT);
    EXPECT_EQ(clouds[0]->currentRoom, boss->currentRoom);
}

TEST_F(BossTest, TheSteamShowsEightFramesAndGoesWhateverBecameOfTheBoss) {
    struct Case { const char* fate; void (*apply)(tBottleboss&); };
    const Case cases[] = {
        {"stays", [](tBottleboss&) {}},
        {"moves away", [](tBottleboss& b) { b.x += 300; }},
        {"is gone", [](tBottleboss& b) { program->list.Remove(b.shared_from_this()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fate);
        // The cloud copies the boss's position when created; the boss is changed only afterwards.
        auto steam = tBottlebossSteam::Create(*boss);
        program->list.AddLast(steam);
        const float x = steam->x;
        c.apply(*boss);
        std::string frames;
        for (int i = 0; i < 8; ++i) {
            frames += std::to_string(static_cast<int>(steam->frame));
            game.step(101);
        }
        // Eight 101 ms steps show eight frames, and after 808 ms the cloud has left the list
        // whether the boss stayed, moved or was removed.
        EXPECT_EQ(frames, "01234567");
        EXPECT_FALSE(program->list.Contains(steam));
        // The cloud never follows the boss: its x stays at the creation value.
        EXPECT_FLOAT_EQ(steam->x, x);
        // The removed boss is put back for the next case and for TearDown.
        if (!program->list.Contains(boss)) program->list.AddLast(boss);
    }
}

}  // namespace
