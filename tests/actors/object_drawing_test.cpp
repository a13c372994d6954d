/*
 * Checks how objects land on the screen and how a hold ties two actors together. getX and getY
 * turn world coordinates into screen ones by subtracting the camera's left edge and the screen
 * shake. That edge follows the player, stops at the room's edges, and holds on lastPlayerX while
 * the object's own room has enemies. A held actor is further displaced toward the side its holder
 * faces and lifted, and it takes its holder's facing when drawn, but only while the holder is in a
 * grabbing state and still holds it. The last tests check which shared links keep holder, held and
 * thrower alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_fixture.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "effects/shake.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// A bare room of the given width with a fixed height and floor threshold. Without enemies, its
// camera follows the player.
std::shared_ptr<tRoom> roomOfWidth(int width) {
    auto room = std::make_shared<tRoom>();
    room->width = width;
    room->height = 600;
    room->yThreshold = 432;
    return room;
}

class ObjectDrawingTest : public ActorTest {
protected:
    // The shake offsets are static and several tests set them. Zeroing them here keeps the next
    // test's screen positions unshifted.
    void TearDown() override {
        tShake::offsetX = 0;
        tShake::offsetY = 0;
    }

    // A holder (the robot's numbers: width 80, grab point 16) holding a droid at its own x.
    void makeHold(float x, float y, int holderFacing) {
        // Both start on the same spot and the held actor faces the holder. The two set-state calls
        // link each actor to the other.
        holder = spawn(x, y);
        held = spawn(x, y);
        holder->width = 80;
        holder->xGrabPoint = 16;
        holder->facing = holderFacing;
        held->facing = -holderFacing;
        held->setStateGrabbed(holder);
        holder->setStateGrabbingIdle(held);
    }

    std::shared_ptr<tActor> holder, held;
};

struct CameraCase {
    std::string name;
    int roomWidth;
    int enemies;
    float lastPlayerX;
    float playerX;
    float actorX;
    float cameraLeft;  // world x at the screen's left edge
};

// The camera's left edge differs by case. In an 800-wide room it stays at 0. In the 2764-wide room
// it sits 400 left of the player (1400 gives 1000), stopping at 0 when that would be negative
// (399) and at 2764 - 800 = 1964 on the right. With enemies in the room it holds at lastPlayerX
// less 400, so 1000 gives 600 wherever the player is.
const CameraCase kCameras[] = {
    {"narrow room, left", 800, 0, 0, 100, 300, 0},
    {"narrow room, right", 800, 0, 0, 700, 300, 0},
    {"wide room, left edge", 2764, 0, 0, 399, 300, 0},
    {"wide room, middle", 2764, 0, 0, 1400, 1300, 1000},
    {"wide room, right edge", 2764, 0, 0, 2600, 2500, 1964},
    {"locked by a fight", 2764, 2, 1000, 1700, 900, 600},
};

// Runs under a shake of (3, -2), for every camera case and both facings. The holder's screen x is
// its world x less the camera edge less 3. The held actor keeps the holder's world x but draws 96
// px further toward the holder's facing. Its screen y is row 521 less alt 7, less the 20 px lift,
// less the shake of -2, giving 496.
TEST_F(ObjectDrawingTest, AHeldActorIsDrawnInFrontOfItsHolderInEveryCameraSituation) {
    tShake::offsetX = 3;
    tShake::offsetY = -2;
    for (const CameraCase& c : kCameras) {
        for (int holderFacing : {Constants::FACING_LEFT, Constants::FACING_RIGHT}) {
            SCOPED_TRACE(c.name + (holderFacing == 1 ? ", facing left" : ", facing right"));
            auto room = roomOfWidth(c.roomWidth);
            room->enemyCounter = c.enemies;
            room->lastPlayerX = c.lastPlayerX;
            game.enterRoom(room, c.playerX, 450);
            makeHold(c.actorX, 520, holderFacing);
            // Set again after makeHold so both actors use the case's room rather than the one
            // spawn gave them.
            holder->currentRoom = held->currentRoom = room;
            held->alt = 7;

            EXPECT_FLOAT_EQ(holder->getX(), c.actorX - c.cameraLeft - 3);
            EXPECT_FLOAT_EQ(held->x, holder->x) << "the held actor stands where its holder stands";
            EXPECT_FLOAT_EQ(held->getX(), c.actorX - c.cameraLeft - 96 * holderFacing - 3);
            EXPECT_FLOAT_EQ(held->getY(), 521 - 7 - 20 + 2) << "lifted 20 px above its own row";
            held->draw();
            // Checked after draw, since drawing is where the held actor takes over its holder's
            // facing.
            EXPECT_EQ(held->facing, holderFacing) << "it takes over its holder's facing";
            program->list.Remove(holder);
            program->list.Remove(held);
        }
    }
}

// Without a hold or a shake the screen position is plain: x less the case's camera edge, and y
// less alt, so 500 - 30 = 470.
TEST_F(ObjectDrawingTest, AnUnheldObjectUsesTheCameraOfItsOwnRoom) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        auto room = roomOfWidth(c.roomWidth);
        room->enemyCounter = c.enemies;
        room->lastPlayerX = c.lastPlayerX;
        game.enterRoom(room, c.playerX, 450);
        tObject object;
        object.currentRoom = room;
        object.x = c.actorX;
        object.y = 500;
        object.alt = 30;
        EXPECT_FLOAT_EQ(object.getX(), c.actorX - c.cameraLeft);
        EXPECT_FLOAT_EQ(object.getY(), 470);
    }
}

// The fight room's camera holds at 2000 - 400 = 1600 because that room has an enemy. The player's
// own room has none and would put the edge at 1000.
TEST_F(ObjectDrawingTest, AFightInTheObjectsOwnRoomLocksItsCameraWhateverThePlayersRoom) {
    auto playersRoom = roomOfWidth(2764);
    game.enterRoom(playersRoom, 1400, 450);
    auto fightRoom = roomOfWidth(2764);
    fightRoom->enemyCounter = 1;
    fightRoom->lastPlayerX = 2000;
    tObject object;
    object.currentRoom = fightRoom;
    object.x = 1800;
    EXPECT_FLOAT_EQ(object.getX(), 1800 - 1600);
}

// Each case breaks the hold from the holder's side after it was made. The held actor's grabber
// link still points at the holder, yet no offset is applied: it draws at its own x 300 and row 521
// and keeps facing left, away from the holder.
TEST_F(ObjectDrawingTest, AStaleGrabberIsIgnored) {
    struct Case {
        std::string name;
        std::function<void(tActor& holder, const std::shared_ptr<tActor>& bystander)> spoil;
    };
    const Case cases[] = {
        {"the holder holds someone else", [](tActor& h, const auto& other) { h.grabbee = other; }},
        {"the holder has let go", [](tActor& h, const auto&) { h.grabbee = nullptr; }},
        {"the holder is no longer grabbing", [](tActor& h, const auto&) { h.state = States::WALKING; }},
        {"the holder was hit", [](tActor& h, const auto&) { h.setStateHit01(750); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeHold(300, 520, Constants::FACING_RIGHT);
        // spawn() supplies a bystander for the first case; the others ignore it.
        c.spoil(*holder, spawn());
        EXPECT_FLOAT_EQ(held->getX(), 300);
        EXPECT_FLOAT_EQ(held->getY(), 521);
        held->draw();
        EXPECT_EQ(held->facing, Constants::FACING_LEFT) << "keeps its own facing";
        program->list.Remove(holder);
        program->list.Remove(held);
    }
}

// The holder is tried in every state up to RESPAWN, and only the three grabbing states displace.
// The x offset is 96 times the holder's facing and getX subtracts it, so a holder facing right
// (-1) gives -96, which moves the picture 96 px right. The y offset is the 20 px lift.
TEST_F(ObjectDrawingTest, TheHoldingStatesAreTheOnlyOnesThatDisplace) {
    for (int state = 0; state <= States::RESPAWN; ++state) {
        makeHold(300, 520, Constants::FACING_RIGHT);
        holder->state = state;
        const bool grabbing = state == States::GRABBING_IDLE || state == States::GRABBING_WALK ||
                              state == States::GRABBING_JUMP;
        EXPECT_FLOAT_EQ(held->getXGrabOffset(), grabbing ? -96 : 0) << "holder state " << state;
        EXPECT_FLOAT_EQ(held->getYGrabOffset(), grabbing ? 20 : 0) << "holder state " << state;
        program->list.Remove(holder);
        program->list.Remove(held);
    }
}

TEST_F(ObjectDrawingTest, TheHeldActorFollowsItsHolderAndIsDrawnAfterIt) {
    // The held actor comes first in the list: depth order must still draw it after its holder.
    held = spawn(300, 520);
    holder = spawn(300, 520);
    held->setStateGrabbed(holder);
    holder->setStateGrabbingIdle(held);
    holder->x = 340;
    holder->y = 530;
    // After one step the held actor sits at its holder's x and one row below it, 530 to 531.
    game.step();
    EXPECT_FLOAT_EQ(held->x, 340);
    EXPECT_FLOAT_EQ(held->y, 531);
    game.drawFrame();
    // The order is read from the world list after drawing, so the list itself is expected to have
    // the holder ahead of the held actor.
    const auto order = program->list.ToArray();
    const auto at = [&](const std::shared_ptr<tActor>& a) {
        return std::find(order.begin(), order.end(), a) - order.begin();
    };
    EXPECT_LT(at(holder), at(held));
}

// A character drawn the way every kind draws itself, with the droid's pictures.
struct DrawnActor : tActor {
    // Both the held and the unheld copy draw through drawCharacter with the droid's shadow and
    // idle pictures, so they go through the same drawing path.
    void draw() override { drawCharacter(tGfx::imgDroidShadow, tGfx::imgDroidIdle); }
};

// Clears the headless screen, draws the one object and returns the whole framebuffer, so two
// pictures compare pixel by pixel.
std::vector<uint32_t> picture(tObject& object) {
    ClearScreen();
    object.draw();
    return headless::Framebuffer();
}

// A held character must look exactly like an unheld copy of itself placed where the hold shows it.
// This holds for every camera case, both facings and a shake of (3, -2).
TEST_F(ObjectDrawingTest, AHeldCharacterLooksLikeOneStandingInFrontOfItsHolderFacingItsWay) {
    tShake::offsetX = 3;
    tShake::offsetY = -2;
    for (const CameraCase& c : kCameras) {
        for (int holderFacing : {Constants::FACING_LEFT, Constants::FACING_RIGHT}) {
            SCOPED_TRACE(c.name + (holderFacing == 1 ? ", facing left" : ", facing right"));
            auto room = roomOfWidth(c.roomWidth);
            room->enemyCounter = c.enemies;
            room->lastPlayerX = c.lastPlayerX;
            game.enterRoom(room, c.playerX, 450);
            holder = spawn(c.actorX, 520);
            holder->currentRoom = room;
            holder->width = 80;
            holder->xGrabPoint = 16;
            holder->facing = holderFacing;
            auto held = spawn<DrawnActor>(c.actorX, 520);
            held->currentRoom = room;
            // Health and max health are copied to the unheld copy, so only the hold separates the
            // two pictures.
            held->health = 150;
            held->facing = -holderFacing;
            held->setStateGrabbed(holder);
            holder->setStateGrabbingIdle(held);

            // The same character, not held, where the hold shows it: 96 px towards the side the
            // holder faces, lifted 20 px, its shadow on its own row.
            DrawnActor standIn;
            standIn.currentRoom = room;
            standIn.x = held->x - 96 * holderFacing;
            standIn.y = held->y;
            standIn.alt = held->alt + 20;
            standIn.facing = holderFacing;
            standIn.health = held->health;
            standIn.maxHealth = held->maxHealth;

            const auto expected = picture(standIn);
            tObject nothing;
            // Guards the comparison below: if the character drew nothing, both pictures would be
            // blank and equal.
            ASSERT_NE(expected, picture(nothing)) << "the character shows on the screen";
            EXPECT_TRUE(picture(*held) == expected);
            program->list.Remove(holder);
            program->list.Remove(held);
        }
    }
}

// ---------------------------------------------------------------- shared references

TEST_F(ObjectDrawingTest, AHolderAndItsHeldActorAreFreedOnceBothHaveLeftTheWorld) {
    // Each actor refers to the other through the hold. Once both are dead, the test's own
    // references are dropped and 750 ms pass, neither survives, so the links between them do not
    // keep them alive.
    makeHold(300, 520, Constants::FACING_LEFT);
    std::weak_ptr<tActor> holderAlive = holder, heldAlive = held;
    holder->setStateDead(750);
    held->setStateDead(750);
    holder.reset();
    held.reset();
    game.step(750);
    EXPECT_TRUE(holderAlive.expired());
    EXPECT_TRUE(heldAlive.expired());
}

// The held actor dies and leaves the world after 10 ms. The holder's grabbee link still owns it,
// so it stays valid and reads as DEAD.
TEST_F(ObjectDrawingTest, AHoldersLinkKeepsTheHeldActorValidAfterItLeftTheWorld) {
    makeHold(300, 520, Constants::FACING_LEFT);
    std::weak_ptr<tActor> heldAlive = held;
    held->setStateDead(10);
    held.reset();
    game.step(10);
    ASSERT_FALSE(heldAlive.expired());
    EXPECT_EQ(holder->grabbee->state, States::DEAD);
}

// A thrown actor's grabber link reads its thrower only while something else keeps the thrower
// alive; the link does not keep the thrower alive itself.
TEST_F(ObjectDrawingTest, AThrownActorStillReadsItsThrowerWhileTheThrowerIsAround) {
    makeHold(300, 520, Constants::FACING_LEFT);
    held->setStateThrown(holder->facing);
    holder->grabbee = nullptr;
    holder->setStateIdle();
    EXPECT_TRUE(held->grabber == holder);

    // The thrower leaves the world and nothing else refers to it: the link reads as empty.
    program->list.Remove(holder);
    holder.reset();
    EXPECT_FALSE(held->grabber);
    EXPECT_TRUE(held->grabber == nullptr);
    // With the link empty there is no holder to take an offset from.
    EXPECT_FLOAT_EQ(held->getXGrabOffset(), 0);
    game.step();  // flight and bowling with a departed thrower
}

}  // namespace
