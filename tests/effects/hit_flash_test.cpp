// The flashes on struck actors: the punch's strike flash and the electroblast's.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "effects/blast_strike_flash.h"
#include "effects/strike_flash.h"
#include "effects_support.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"

namespace {

// Bundles a display name, a factory and the sprite image for one flash kind, so each test below
// runs the same checks on both kinds and labels its failures with the name.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<tHitFlash>(const tActor&)> create;
    ImagePtr image;
};

// Built fresh on each call; the two entries differ only in their factory and image.
std::vector<Kind> kinds() {
    return {{"strike flash", [](const tActor& v) { return tStrikeFlash::Create(v); }, tGfx::imgStrike},
            {"blast strike flash", [](const tActor& v) { return tBlastStrikeFlash::Create(v); }, tGfx::imgBlastStrike}};
}

// The victim stands at (300, 460), facing right, in the robot's room, so the flash position, room
// and facing expected below are these same values.
class HitFlashTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startInDrillpod();
        victim = std::make_shared<tActor>();
        victim->x = 300;
        victim->y = 460;
        victim->currentRoom = program->bot->currentRoom;
        victim->facing = Constants::FACING_RIGHT;
    }
    GameFixture game;
    std::shared_ptr<tActor> victim;
};

TEST_F(HitFlashTest, FlashSitsAtTheVictimsChestAndKeepsItsFacing) {
    for (const Kind& kind : kinds()) {
        std::set<float> heights;
        // The height above the victim is random. 200 creations are enough for the set to reach
        // both ends, 80 and 100, and every whole value between them: 21 in all.
        for (int i = 0; i < 200; ++i) {
            auto flash = kind.create(*victim);
            EXPECT_EQ(flash->x, 300.0f);
            EXPECT_EQ(flash->y, 460.0f);
            EXPECT_EQ(flash->currentRoom, victim->currentRoom);
            EXPECT_EQ(flash->animSpeed, 50);
            EXPECT_EQ(flash->facing, Constants::FACING_RIGHT) << kind.name;
            // The flash has its own facing member that hides tObject's. Casting to tObject reads
            // the base member, which must stay 0 while the flash's own member copies the victim's.
            EXPECT_EQ(static_cast<tObject&>(*flash).facing, 0) << kind.name << ": the inherited facing stays 0";
            heights.insert(flash->alt);
        }
        EXPECT_EQ(*heights.begin(), 80.0f) << kind.name;
        EXPECT_EQ(*heights.rbegin(), 100.0f) << kind.name;
        EXPECT_EQ(heights.size(), 21u) << kind.name << ": whole pixels from 80 to 100";
    }
}

TEST_F(HitFlashTest, FlashShowsSixFramesOf50msThenLeavesTheWorld) {
    for (const Kind& kind : kinds()) {
        const int64_t start = game.now();
        auto flash = kind.create(*victim);
        program->list.AddLast(flash);
        victim->facing = Constants::FACING_LEFT;  // the victim turns; the flash does not
        std::vector<int64_t> frameChanges;
        float shown = flash->frame;
        // Stepping stops as soon as the flash leaves the list. The 1000 ms cap keeps a flash that
        // never leaves from hanging the test.
        while (program->list.Contains(flash) && game.now() < start + 1000) {
            game.step(1);
            if (flash->frame != shown) frameChanges.push_back(game.now() - start);
            shown = flash->frame;
            EXPECT_EQ(flash->facing, Constants::FACING_RIGHT);
        }
        // With 1 ms steps, each frame change is seen 51 ms after the one before it. The sixth
        // change, at 306 ms, is the last one before the flash is removed.
        EXPECT_EQ(frameChanges, (std::vector<int64_t>{51, 102, 153, 204, 255, 306})) << kind.name;
        EXPECT_FALSE(program->list.Contains(flash)) << kind.name;
        EXPECT_EQ(kind.image->frameCount(), 6);
        // Puts the victim back to facing right, so the next kind starts from the same state as the
        // first.
        victim->facing = Constants::FACING_RIGHT;
    }
}

TEST_F(HitFlashTest, FlashOfARightFacingVictimIsDrawnMirrored) {
    for (const Kind& kind : kinds()) {
        // pictures[0] is drawn with the victim facing left and pictures[1] with it facing right.
        std::vector<uint32_t> pictures[2];
        int i = 0;
        for (int facing : {Constants::FACING_LEFT, Constants::FACING_RIGHT}) {
            victim->facing = facing;
            auto flash = kind.create(*victim);
            // A fixed height puts both pictures at screen y 460 − 90 = 370, the centre of the
            // 80-row window compared below.
            flash->alt = 90;
            ClearScreen();
            flash->draw();
            pictures[i++] = headless::Framebuffer();
        }
        ASSERT_NE(pictures[0], pictures[1]) << kind.name << ": the art is not symmetric";
        // Mirrored about the flash's screen x (300): column 300 + d of one is 299 - d of the other.
        int lit = 0, mismatched = 0;
        for (int y = 460 - 90 - 40; y < 460 - 90 + 40; ++y)
            for (int d = 0; d < 40; ++d) {
                // The framebuffer is row-major and 800 px wide, so y * 800 + x addresses pixel (x,
                // y).
                const uint32_t right = pictures[0][y * 800 + 300 + d];
                if (right != pictures[1][y * 800 + 299 - d]) ++mismatched;
                // Counting non-black pixels keeps the test from passing on a window that is empty
                // in both pictures.
                if ((right & 0xFFFFFF) != 0) ++lit;
            }
        EXPECT_EQ(mismatched, 0) << kind.name;
        EXPECT_GT(lit, 20) << kind.name;
    }
}

}  // namespace
