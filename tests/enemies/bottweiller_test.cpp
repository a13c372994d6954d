// The robot dog: its random barks and pauses, its crouch and leap that strike the robot once,
// its walk cycle and its death.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/constants.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/messenger.h"
#include "enemies/bottweiller.h"
#include "enemies/enemy_test.h"
#include "platform/headless/headless.h"

namespace {

// Tests build a Bottweiller at an offset from the robot's start point kBotX, kBotY in the robot's
// room, add it to the program list and drive it with the EnemyTest fixture's stepping helpers,
// checking the states it passes through, its position, the robot's health and x, its hit list,
// pictures, bark sound and death effects.
class BottweillerTest : public EnemyTest {
protected:
    std::shared_ptr<tBottweiller> dogAt(float dx, float dy = 0) {
        auto dog = tBottweiller::Create(kBotX + dx, kBotY + dy, program->bot->currentRoom);
        program->list.AddLast(dog);
        return dog;
    }
};

TEST_F(BottweillerTest, ADogWhoseRobotIsElsewhereBarksPausesAndWaitsButNeverWalks) {
    auto dog = dogAt(300);
    // A different room from the robot's; over 2000 steps of 5 ms, ten seconds, the dog's x must
    // not move.
    dog->currentRoom = tRoom::loadTechtree();
    std::set<int> seen;

    for (int i = 0; i < 2000; ++i) {
        game.step(5);
        seen.insert(dog->state);
    }

    EXPECT_FLOAT_EQ(dog->x, kBotX + 300);
    EXPECT_EQ(seen, (std::set<int>{States::IDLE, States::IDLEACTION, States::WAIT}));
}

TEST_F(BottweillerTest, ADogNearTheRobotComesForItCrouchesAndLeaps) {
    // A fixed seed makes the dog's random barks and pauses repeat, so the timing check below holds
    // on every run.
    SeedRandom(7);
    auto dog = dogAt(400);
    std::set<int> seen;

    const int64_t took = runUntil([&] {
        seen.insert(dog->state);
        return bot().health < 100;
    }, 20000);
    EXPECT_GT(took, 2000);  // a walk of about 1.5 s and a crouch of 1 s at least

    EXPECT_TRUE(seen.count(States::WALKING));
    EXPECT_TRUE(seen.count(States::ATTACKPREP));
    EXPECT_EQ(dog->state, States::PUNCH01);
    EXPECT_FLOAT_EQ(bot().health, 50);
}

TEST_F(BottweillerTest, ALeapThroughTheRobotStrikesOnceAndPushesItTheDogsWay) {
    auto dog = dogAt(250);
    // The leap starts directly, without the crouch, and a leaping dog cannot be grabbed.
    dog->setStatePunch01();
    EXPECT_FALSE(dog->isGrabable());

    const int64_t took = runUntil([&] { return dog->state != States::PUNCH01; }, 2000, 5);

    EXPECT_FLOAT_EQ(bot().health, 50);
    // The robot is pushed 4 towards lower x, the way the left-facing dog leaps.
    EXPECT_FLOAT_EQ(bot().x, kBotX - 4);
    // The leap lasts about 571 ms and carries the dog about 371 to the left, through the robot and
    // past it.
    EXPECT_NEAR(took, 571, 15);
    EXPECT_NEAR(kBotX + 250 - dog->x, 371, 10);
    EXPECT_EQ(dog->state, States::IDLE);
    // Returning to idle empties the hit list and makes the dog grabbable again.
    EXPECT_TRUE(dog->hitList.IsEmpty());
    EXPECT_TRUE(dog->isGrabable());
}

TEST_F(BottweillerTest, TheRobotSteppingBehindTheCrouchingDogIsNotStruck) {
    auto dog = dogAt(100);
    dog->performAttack();
    EXPECT_EQ(dog->state, States::ATTACKPREP);

    game.runFor(500);
    bot().x = dog->x + 150;  // behind the dog, which faces left
    // The crouch started 500 ms earlier finishes into the leap; the dog keeps facing left and
    // leaps away from the robot behind it.
    runUntil([&] { return dog->state == States::IDLE; }, 3000);

    EXPECT_EQ(dog->facing, Constants::FACING_LEFT);
    EXPECT_LT(dog->x, kBotX);  // it leapt the way it faced
    EXPECT_FLOAT_EQ(bot().health, 100);
}

TEST_F(BottweillerTest, ADogKnockedOutOfItsLeapRemembersItsVictimUntilItNextIdles) {
    auto dog = dogAt(60);
    // After one step of leaping from 60 away, the robot is in the hit list.
    dog->setStatePunch01();
    game.step(5);
    ASSERT_TRUE(dog->hitList.Contains(program->bot));

    dog->setStateHit01(750);
    EXPECT_TRUE(dog->hitList.Contains(program->bot));
    runUntil([&] { return dog->state != States::HIT01; }, 2000);
    // Only when HIT01 ends and the dog goes idle is the hit list emptied.
    EXPECT_TRUE(dog->hitList.IsEmpty());
}

TEST_F(BottweillerTest, ItsWalkCyclesThroughFourFramesAFifthOfASecondEach) {
    auto dog = dogAt(300);
    dog->startMoveToPoint();  // to (0, 0): far away, so it walks the whole time
    std::string frames;
    for (int i = 0; i < 5; ++i) {
        frames += std::to_string(static_cast<int>(dog->frame));
        // 201 ms steps land each sample just past a 200 ms frame change: 0, 1, 2, 3, 0.
        game.step(201);
    }
    EXPECT_EQ(frames, "01230");
}

TEST_F(BottweillerTest, ABarkShowsItsPictureForHalfASecondAndSoundsOnce) {
    auto dog = dogAt(300);
    const size_t mark = headless::SoundLog().size();

    // The bark picture shows for 500 ms while the state stays IDLEACTION for the full 1000.
    dog->setStateIdleAction(1000);

    EXPECT_EQ(dog->getImage(), tGfx::imgBwBark);
    game.step(499);
    EXPECT_EQ(dog->getImage(), tGfx::imgBwBark);
    game.step(2);
    EXPECT_EQ(dog->getImage(), tGfx::imgBwIdle);
    EXPECT_EQ(dog->state, States::IDLEACTION);
    int barks = 0;
    // Counts logged sounds after the mark whose name contains the bark's name, which must come to
    // exactly one.
    for (size_t i = mark; i < headless::SoundLog().size(); ++i) barks += headless::SoundLog()[i].name.find("Blaf") != std::string::npos;
    EXPECT_EQ(barks, 1);
}

TEST_F(BottweillerTest, ADyingDogExplodesEightTimesThenPostsItsMessage) {
    auto dog = dogAt(300);
    // The counter starts at 1 for this dog alone.
    ASSERT_EQ(room().enemyCounter, 1);

    // 200 damage kills the dog and adds one explosion spawner.
    dog->applyDamage(200);
    std::shared_ptr<tEffectSpawner> spawner;
    for (const auto& entry : program->list)
        if (auto s = std::dynamic_pointer_cast<tEffectSpawner>(entry)) spawner = s;
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->chain.count, 8);
    EXPECT_EQ(spawner->chain.interval, 90);
    EXPECT_EQ(spawner->chain.spread, 82);

    // Eight explosions 90 ms apart take 720 ms, so by 800 ms the message is posted, the dog
    // removed and the room's counter down to 0.
    game.runFor(800);
    const auto& lines = program->messages->messages;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Bottweiller: destroyed."), lines.end());
    EXPECT_FALSE(program->list.Contains(dog));
    EXPECT_EQ(room().enemyCounter, 0);
}

}  // namespace
