// Explosions and the spawner that sets off a chain of them.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/explosion.h"
#include "effects_support.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"

namespace {

class ExplosionTest : public ::testing::Test {
protected:
    void SetUp() override { game.startInDrillpod(); }

    // The spawner sits at (400, 450) in the robot's room and takes count, interval, spread and
    // minimum altitude in that order. It joins the main list, where its presence means it is still
    // running.
    std::shared_ptr<tEffectSpawner> addSpawner(int count, int interval, int spread, int minAlt) {
        auto spawner = tEffectSpawner::Create(400, 450, Constants::EFFECT_EXPLOSION, {count, interval, spread, minAlt},
                                              program->bot->currentRoom);
        program->list.AddLast(spawner);
        return spawner;
    }
    bool inWorld(const std::shared_ptr<tObject>& object) { return program->list.Contains(object); }
    // Collects the virtual start time of every play of any of the three explosion sounds, so each
    // explosion is counted whichever sound it drew.
    std::vector<int64_t> explosionSoundTimes() {
        std::vector<int64_t> times;
        for (const headless::SoundStart& start : headless::SoundLog())
            if (start.name == Sfx::sndExplosion01->name || start.name == Sfx::sndExplosion02->name ||
                start.name == Sfx::sndExplosion03->name)
                times.push_back(start.timeMs);
        return times;
    }

    GameFixture game;
};

TEST_F(ExplosionTest, SpawnerSetsOffOneExplosionPerIntervalStartingAtOnce) {
    auto spawner = addSpawner(3, 250, 60, 20);
    // The first explosion comes on the spawner's first step at 5 ms. With 250 ms intervals the
    // others follow at 255 and 505 ms.
    game.step(5);
    EXPECT_EQ(objectsOfKind<tExplosion>(program->list).size(), 1u);
    // One-millisecond steps up to 504 ms leave the spawner waiting with one explosion still to go.
    game.runFor(499, 1);  // to 504 ms
    EXPECT_TRUE(inWorld(spawner));
    game.step(1);         // 505 ms: the third explosion, and the spawner is done
    EXPECT_FALSE(inWorld(spawner));
    EXPECT_EQ(explosionSoundTimes(), (std::vector<int64_t>{5, 255, 505}));
    // A further second brings no fourth sound, because the spawner is gone.
    game.runFor(1000);
    EXPECT_EQ(explosionSoundTimes().size(), 3u);
}

TEST_F(ExplosionTest, SpawnerOfOneExplosionIsGoneInItsFirstStep) {
    auto spawner = addSpawner(1, 250, 60, 20);
    game.step(5);
    EXPECT_FALSE(inWorld(spawner));
    EXPECT_EQ(objectsOfKind<tExplosion>(program->list).size(), 1u);
    EXPECT_EQ(explosionSoundTimes().size(), 1u);
}

TEST_F(ExplosionTest, ExplosionsScatterAroundTheDyingActor) {
    struct Case { const char* who; int spread; int minAlt; };
    const Case cases[] = {{"robot or droid", 60, 20}, {"Bottweiller", 82, 20}, {"boss", 80, 20}};
    for (const Case& c : cases) {
        // Only the robot is left in the list, so explosions from the previous case cannot be
        // counted again.
        program->list.Clear();
        program->list.AddLast(program->bot);
        // A 1 ms interval over 2000 one-millisecond steps gives one new explosion per step.
        addSpawner(2000, 1, c.spread, c.minAlt);
        // Holding each pointer keeps a removed explosion from being freed, so a new one cannot
        // reuse its address and be skipped as already seen.
        std::set<std::shared_ptr<tExplosion>> seen;  // kept alive: each is counted once
        float lowX = 1e9f, highX = -1e9f, lowAlt = 1e9f, highAlt = -1e9f;
        for (int i = 0; i < 2000; ++i) {
            game.step(1);
            for (auto& e : objectsOfKind<tExplosion>(program->list)) {
                if (!seen.insert(e).second) continue;
                EXPECT_EQ(e->y, 450.0f);
                EXPECT_EQ(e->currentRoom, program->bot->currentRoom);
                lowX = std::min(lowX, e->x), highX = std::max(highX, e->x);
                lowAlt = std::min(lowAlt, e->alt), highAlt = std::max(highAlt, e->alt);
            }
        }
        EXPECT_EQ(seen.size(), 2000u) << c.who;
        // After 2000 draws, the test expects the extremes of x (400 ± spread) and of altitude
        // (minAlt up to spread) to have been reached exactly.
        EXPECT_EQ(lowX, 400.0f - c.spread) << c.who;
        EXPECT_EQ(highX, 400.0f + c.spread) << c.who;
        EXPECT_EQ(lowAlt, static_cast<float>(c.minAlt)) << c.who;
        EXPECT_EQ(highAlt, static_cast<float>(c.spread)) << c.who;
    }
}

TEST_F(ExplosionTest, ExplosionShowsSixteenFramesOf32ms) {
    auto explosion = tExplosion::Create(300, 450, 40, program->bot->currentRoom);
    program->list.AddLast(explosion);
    // A frame advances on the first step strictly after its 32 ms, counted from that step.
    std::map<int64_t, float> frameAt;
    while (inWorld(explosion) && game.now() < 2000) {
        game.step(1);
        // Records the frame after each step, keyed by virtual time, starting from 1 ms.
        frameAt[game.now()] = explosion->frame;
    }
    EXPECT_EQ(frameAt[32], 0);
    // Each frame lasts 33 one-millisecond steps: frame 1 at 33 ms, frame 2 at 66 ms, frame 15 from
    // 495 to 527 ms. The explosion is removed at 528 ms.
    EXPECT_EQ(frameAt[33], 1);
    EXPECT_EQ(frameAt[65], 1);
    EXPECT_EQ(frameAt[66], 2);
    EXPECT_EQ(frameAt[15 * 33], 15);
    EXPECT_EQ(frameAt[16 * 33 - 1], 15);
    EXPECT_EQ(game.now(), 16 * 33) << "leaves the world after its last frame";
}

TEST_F(ExplosionTest, EachExplosionPlaysOneOfTheThreeSounds) {
    std::map<std::string, int> plays;
    for (int i = 0; i < 60; ++i) {
        const size_t before = headless::SoundLog().size();
        // Creating an explosion without adding it to any list already plays exactly one sound.
        // Sixty draws are expected to hit all three.
        tExplosion::Create(300, 450, 40, program->bot->currentRoom);
        ASSERT_EQ(headless::SoundLog().size(), before + 1);
        plays[headless::SoundLog().back().name]++;
    }
    EXPECT_EQ(plays.size(), 3u);
    EXPECT_GT(plays[Sfx::sndExplosion01->name], 0);
    EXPECT_GT(plays[Sfx::sndExplosion02->name], 0);
    EXPECT_GT(plays[Sfx::sndExplosion03->name], 0);
}

TEST_F(ExplosionTest, ExplosionIsDrawnAroundItsSpotAboveTheFloorAtDoubleSize) {
    auto explosion = tExplosion::Create(300, 450, 40, program->bot->currentRoom);
    ClearScreen();
    explosion->draw();
    LitBox box = litBox();
    ASSERT_FALSE(box.empty());
    // The first frame is a small spark at the centre of the 32 x 32 cell: (300, 450 - 40).
    EXPECT_NEAR((box.left + box.right) / 2.0, 300, 2);
    // The spot is drawn 40 px above its floor row: 450 − 40 = 410.
    EXPECT_NEAR((box.top + box.bottom) / 2.0, 410, 2);

    // A fractional frame is drawn as its whole part. The framebuffer comparison below checks this
    // against frame 1.
    explosion->frame = 1.7f;  // shown as frame 1, wider than a cell drawn at scale 1
    ClearScreen();
    explosion->draw();
    box = litBox();
    // More than 32 px wide but inside 300 ± 32, so a 32 px cell is drawn at double size and
    // centred on x.
    EXPECT_GT(box.right - box.left + 1, 32);
    EXPECT_GE(box.left, 300 - 32);
    EXPECT_LE(box.right, 300 + 31);
    const std::vector<uint32_t> shown = headless::Framebuffer();
    explosion->frame = 1;
    ClearScreen();
    explosion->draw();
    EXPECT_EQ(headless::Framebuffer(), shown);
}

}  // namespace
