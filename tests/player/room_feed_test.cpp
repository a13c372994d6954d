// What the robot tells its room: where the camera should centre, and when it passes an enemy
// trigger.

#include "player/player_test.h"

namespace {

class RoomFeedTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        game.enterRoom(tRoom::loadWastes(), 600, 500);  // wide, with triggers at 400 and 1420
    }
    tRoom& room() const { return *bot().currentRoom; }
};

}  // namespace

TEST_F(RoomFeedTest, TheCameraFollowsTheRobotUntilAFightLocksIt) {
    game.hold(Keys::RIGHT);
    game.runFor(250);
    EXPECT_GT(bot().x, 640);
    EXPECT_FLOAT_EQ(room().lastPlayerX, bot().x);

    Sandbag::Spawn(bot().x + 300, 500);  // a fight begins here
    const float fightCentre = room().lastPlayerX;
    game.runFor(250);
    EXPECT_GT(bot().x, fightCentre + 40);
    EXPECT_FLOAT_EQ(room().lastPlayerX, fightCentre) << "the camera stays where the fight began";
}

TEST_F(RoomFeedTest, PassingATriggerFiresItOnceAndCentresTheCameraOnIt) {
    bot().x = 360;
    game.hold(Keys::RIGHT);
    runUntil([&] { return room().enemyTrigger[0] == 0; }, 1000);
    EXPECT_GT(bot().x, 380) << "within 20 px of the trigger at 400";
    EXPECT_LT(bot().x, 382);
    EXPECT_FLOAT_EQ(room().lastPlayerX, 400);
    EXPECT_EQ(room().enemyTriggerLevel[0], 0);
    EXPECT_FLOAT_EQ(room().enemyTrigger[1], 1420) << "the next trigger stays armed";
    EXPECT_EQ(room().enemyTriggerLevel[1], 2);

    game.release(Keys::RIGHT);
    game.runFor(300);
    game.hold(Keys::LEFT);
    game.runFor(200);  // back over the spot: nothing fires again
    EXPECT_FLOAT_EQ(room().enemyTrigger[0], 0);
    EXPECT_FLOAT_EQ(room().lastPlayerX, 400) << "the wave it brought in holds the camera on the spot";
}
