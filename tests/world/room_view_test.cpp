// What the player sees of the robot in the rooms drawn over by a foreground: on arriving in
// the Caves and the Monolith its body shows, and nowhere on their floors can a character
// stand hidden behind the foreground.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "platform/headless/headless.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

using C = Constants;
using Frame = std::vector<uint32_t>;

Frame drawn(GameFixture& game) {
    game.drawFrame();
    return headless::Framebuffer();
}

// The screen box a standing character's body fills above its feet at screen (sx, feetY).
struct Box {
    int x0, y0, x1, y1;  // inclusive, clipped to the screen
};
Box bodyBox(float sx, float feetY) {
    constexpr int kHalfWidth = 30, kHeight = 160, kAboveShadow = 8;
    return {std::max(0, static_cast<int>(sx) - kHalfWidth), std::max(0, static_cast<int>(feetY) - kHeight),
            std::min(C::SCREEN_WIDTH - 1, static_cast<int>(sx) + kHalfWidth),
            std::min(C::SCREEN_HEIGHT - 1, static_cast<int>(feetY) - kAboveShadow)};
}

int differingPixels(const Frame& a, const Frame& b, const Box& box) {
    int count = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x)
            if (a[y * C::SCREEN_WIDTH + x] != b[y * C::SCREEN_WIDTH + x]) ++count;
    return count;
}

// The robot's body pixels on the screen: the frame with it against the frame without it.
int robotPixelsShown(GameFixture& game) {
    const Frame with = drawn(game);
    program->list.Remove(program->bot);
    const Frame without = drawn(game);
    program->list.AddLast(program->bot);
    return differingPixels(with, without, bodyBox(game.bot().getX(), game.bot().y));
}

struct Arrival {
    const char* name;
    int from;
    float x;  // just short of the exit
};

}  // namespace

TEST(RoomView, TheRobotArrivingInTheCavesAndTheMonolithShowsItsBody) {
    const Arrival arrivals[] = {
        {"into the Caves", C::ROOM_WASTES, 2730},
        {"into the Monolith", C::ROOM_CAVES, 1670},
    };
    for (const Arrival& a : arrivals) {
        for (const float row : {440.0f, 516.0f, 598.0f}) {
            SCOPED_TRACE(testing::Message() << a.name << " on row " << row);
            GameFixture game;
            auto room = tRoom::loadRoom(a.from);
            room->enemyTrigger = {};
            game.enterRoom(room, a.x, row);
            game.hold(Keys::RIGHT);
            for (int i = 0; i < 100 && program->room == room; ++i) game.step(16);
            game.release(Keys::RIGHT);
            ASSERT_NE(program->room, room) << "arrived";
            ASSERT_FLOAT_EQ(game.bot().x, 30);

            const int shown = robotPixelsShown(game);
            program->room->imgForeground = nullptr;
            const int whole = robotPixelsShown(game);
            EXPECT_GT(whole, 1500) << "the robot's body is on the screen";
            EXPECT_GE(shown, whole * 9 / 10) << shown << " of " << whole << " body pixels show";
        }
    }
}

TEST(RoomView, NowhereOnTheFloorDoesTheForegroundHideACharacter) {
    for (const int id : {C::ROOM_CAVES, C::ROOM_MONOLITH}) {
        GameFixture game;
        auto room = tRoom::loadRoom(id);
        program->list.Clear();  // the room alone: no boss in front of the floor
        room->enemyCounter = 0;
        const ImagePtr foreground = room->imgForeground;
        ASSERT_TRUE(foreground);
        // One view per screen's width along the room, the last one at its right end.
        for (float view = 0; view < room->width; view += C::SCREEN_WIDTH) {
            const float cameraLeft = std::min(view, static_cast<float>(room->width - C::SCREEN_WIDTH));
            game.enterRoom(room, cameraLeft + C::SCREEN_WIDTH / 2, 500);  // the camera follows the robot...
            program->list.Remove(program->bot);                             // ...which is not drawn
            room->imgForeground = foreground;
            const Frame over = drawn(game);
            room->imgForeground = nullptr;
            const Frame bare = drawn(game);
            for (int x = 10; x < C::SCREEN_WIDTH; x += 20) {
                for (int feet = 440; feet <= 600; feet += 20) {
                    const Box box = bodyBox(static_cast<float>(x), static_cast<float>(feet));
                    const int area = (box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1);
                    const int covered = differingPixels(over, bare, box);
                    EXPECT_LE(covered, area / 5) << room->name << ": a character at x " << cameraLeft + x
                                                 << ", y " << feet << " is " << covered * 100 / area << " % hidden";
                }
            }
        }
    }
}
