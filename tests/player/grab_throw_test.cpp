// Grabbing an enemy by walking into it, carrying it, throwing it into the others, and losing
// it to a blow.

#include <cmath>

#include "enemies/ai_constants.h"
#include "player/player_test.h"

namespace {

// Fixture whose helper walks the robot left from its start at x 388 into an enemy placed at x 330.
class GrabThrowTest : public PlayerTest {
protected:
    // Walks left into whatever stands at x 330 until the robot holds it or has walked past.
    void walkLeftInto() {
        game.hold(Keys::LEFT);
        // The walk stops on a grab, or once x drops below 280, 50 px past the enemy. A missed grab
        // therefore ends quickly instead of running out the 2 s limit, and the caller checks which
        // of the two happened.
        runUntil([&] { return bot().state == States::GRABBING_IDLE || bot().x < 280; }, 2000);
        game.release(Keys::LEFT);
    }
};

}  // namespace

TEST_F(GrabThrowTest, WalkingIntoAnEnemyGrabsItAndZThrowsIt) {
    auto bag = Sandbag::Spawn(330, 455);
    walkLeftInto();
    ASSERT_EQ(bot().state, States::GRABBING_IDLE);
    EXPECT_EQ(bag->state, States::GRABBED);
    EXPECT_EQ(bot().grabbee, bag);
    EXPECT_TRUE(bag->grabber == program->bot);
    // A grab leaves the robot within 30 px of the enemy's x.
    EXPECT_LT(std::abs(bot().x - 330), 30);

    game.hold(Keys::RIGHT);
    // One 5 ms step with RIGHT held is enough to switch to the carrying walk.
    game.step(5);
    EXPECT_EQ(bot().state, States::GRABBING_WALK);
    game.runFor(200);
    EXPECT_FLOAT_EQ(bag->x, bot().x) << "carried along";
    // The carried enemy follows the robot's x exactly and stays 1 px below its y.
    EXPECT_FLOAT_EQ(bag->y, bot().y + 1);
    game.release(Keys::RIGHT);
    game.step(5);
    EXPECT_EQ(bot().state, States::GRABBING_IDLE);

    const float thrownFrom = bag->x;
    game.tap(Keys::Z);
    EXPECT_EQ(bag->state, States::THROWN);
    EXPECT_EQ(bot().state, States::IDLE);
    EXPECT_FALSE(bot().grabbee);
    game.runFor(200);
    // After walking right the robot faces right, so the thrown enemy must cover more than 100 px
    // that way in 200 ms.
    EXPECT_GT(bag->x, thrownFrom + 100) << "flying the way the robot faces";
}

TEST_F(GrabThrowTest, NoGrabWithoutLiveEnemiesOrWhileRunning) {
    struct Case {
        const char* what;
        bool countedAsEnemy;
        bool running;
    };
    // In the first case the third spawn argument is false, so the room has no live enemy. The
    // second case counts the bag as an enemy, but the robot first reaches full running speed.
    for (const Case& c : {Case{"no live enemy in the room", false, false}, Case{"running", true, true}}) {
        SCOPED_TRACE(c.what);
        bot().x = 388;
        bot().y = 455;
        auto bag = Sandbag::Spawn(330, 455, c.countedAsEnemy);
        if (c.running) {
            // This tap, followed by the hold in walkLeftInto, is the double tap that starts the
            // run.
            game.tap(Keys::LEFT);
            game.runFor(50);
        }
        walkLeftInto();
        if (c.running) {
            EXPECT_EQ(bot().speed, bot().maxRunSpeed);
        }
        EXPECT_NE(bot().state, States::GRABBING_IDLE);
        EXPECT_NE(bag->state, States::GRABBED);
        program->list.Remove(bag);
        // Only a bag counted as an enemy is taken off the room's enemy counter. Otherwise the
        // counter would stay raised for the next case.
        if (c.countedAsEnemy) bot().currentRoom->enemyCounter -= 1;
        game.runFor(300);
    }
}

TEST_F(GrabThrowTest, NoNewGrabWithinASecondOfAThrow) {
    auto thrown = Sandbag::Spawn(330, 455);
    walkLeftInto();
    ASSERT_EQ(bot().state, States::GRABBING_IDLE);
    game.tap(Keys::Z);
    ASSERT_EQ(thrown->state, States::THROWN);
    // The one-second grab lockout is measured from this moment.
    const int64_t thrownAt = game.now();

    // Straight into another enemy just behind: walked through, not grabbed.
    auto next = Sandbag::Spawn(bot().x + 60, bot().y);
    game.hold(Keys::RIGHT);
    // The robot walks until it is 40 px past the new bag, and this must happen within the lockout,
    // as checked next.
    runUntil([&] { return bot().x > next->x + 40; }, 1000);
    game.release(Keys::RIGHT);
    EXPECT_LT(game.now() - thrownAt, 1000);
    EXPECT_EQ(next->state, States::IDLE);

    // A second after the throw it can be grabbed again.
    game.runFor(1000 - (game.now() - thrownAt));
    // Once the second has passed, walking back left into the same bag grabs it.
    game.hold(Keys::LEFT);
    runUntil([&] { return bot().state == States::GRABBING_IDLE; }, 1000);
    EXPECT_EQ(next->state, States::GRABBED);
}

TEST_F(GrabThrowTest, AThrownEnemyBowlsOverABystanderAndLandsHurt) {
    auto thrown = Sandbag::Spawn(330, 455);
    walkLeftInto();
    ASSERT_EQ(bot().state, States::GRABBING_IDLE);
    // Walking left leaves the robot facing left, so the bystander stands 150 px in the throw's
    // path, 10 px deeper.
    auto bystander = Sandbag::Spawn(bot().x - 150, bot().y + 10, false);
    game.tap(Keys::Z);
    runUntil([&] { return thrown->state != States::THROWN; }, 2000);
    // Against a droid's 204 health, the bystander loses 66 and the thrown enemy 33, while the
    // thrower keeps its 100.
    EXPECT_FLOAT_EQ(bystander->health, 204 - 66);
    EXPECT_EQ(bystander->state, States::HIT01);
    EXPECT_FLOAT_EQ(thrown->health, 204 - 33);
    EXPECT_EQ(thrown->state, States::RECOVERING);
    EXPECT_FLOAT_EQ(bot().health, 100) << "the throw never hits the thrower";
}

TEST_F(GrabThrowTest, APunchedHolderDropsWhatItHolds) {
    auto held = Sandbag::Spawn(330, 455);
    walkLeftInto();
    ASSERT_EQ(bot().state, States::GRABBING_IDLE);
    const float holderX = bot().x;
    // The droid is 60 px to the right of the robot, which faces left, so the blow comes from
    // behind.
    auto droid = Sandbag::Spawn(holderX + 60, bot().y);  // behind the robot, facing it
    droid->punch();
    EXPECT_EQ(bot().state, States::HIT01);
    EXPECT_FALSE(bot().grabbee);
    EXPECT_FALSE(held->grabber);
    EXPECT_EQ(held->alt, 0);
    EXPECT_EQ(held->aiState, AIStates::MOVE_TO_POINT) << "it walks off";
    EXPECT_EQ(held->state, States::WALKING);
    // The dropped enemy walks off to a point 160 px to one side of where the holder stood, at the
    // holder's y.
    EXPECT_FLOAT_EQ(std::abs(held->targetX - holderX), 160);
    EXPECT_FLOAT_EQ(held->targetY, bot().y);
}
