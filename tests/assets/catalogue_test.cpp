// Every picture and sound the game embeds loads through the catalogue with the size, frames,
// handle and loop flag the rest of the game relies on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "support/game_fixture.h"

namespace {

// One row of the picture table: the catalogue member's name for failure messages, a reference to
// that member, and the size, frame count and handle the game relies on.
struct Expected {
    const char* member;
    // Held by reference, so each row reads the catalogue member as it is when the loop runs, after
    // the fixture has been built.
    const ImagePtr& image;
    int width, height, frames;
    float handleX, handleY;
};

class CatalogueTest : public ::testing::Test {
protected:
    // gtest builds this fixture before every test body, so each test runs with its own game.
    GameFixture game;
};

// Draws `image` frame `frame` with its top-left at (100, 100), unscaled, and returns that area.
std::vector<uint32_t> shownFrame(const ImagePtr& image, int frame) {
    // Clears the screen and resets scale, alpha and color, so nothing left by earlier drawing
    // changes the captured pixels.
    ClearScreen();
    SetDrawScale(1, 1);
    // sheetArea does not set alpha or color; it relies on these values still being in force,
    // because each cut calls shownFrame before sheetArea.
    SetAlpha(1);
    SetColor(255, 255, 255);
    // Adding the handle cancels it: for imgBbWalk, handle (58, 116) means drawing at (158, 216),
    // which puts the frame's top-left corner at (100, 100).
    DrawImageFrame(image, 100 + image->handle_x, 100 + image->handle_y, frame);
    std::vector<uint32_t> area;
    // Reads back exactly width by height pixels, row by row, so the result can be compared element
    // by element with sheetArea's.
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) area.push_back(headless::Pixel(100 + x, 100 + y));
    return area;
}

// The same area cut by hand from the whole sheet, drawn so that (sheetX, sheetY) lands on (100, 100).
std::vector<uint32_t> sheetArea(const char* name, int sheetX, int sheetY, int w, int h) {
    // Loads the whole embedded file again under its "incbin::" name, so it is not cut into the
    // catalogue's frames.
    ImagePtr sheet = LoadImageFile(std::string("incbin::") + name, 0);
    ClearScreen();
    SetDrawScale(1, 1);
    // Shifting the draw point left and up by the cell's origin puts that cell at (100, 100): for
    // steamSheet frame 7, 100 - 588 = -488, and sheet column 588 = 7 * 84 lands on x = 100.
    DrawImageFrame(sheet, 100.0f - sheetX, 100.0f - sheetY, 0);
    std::vector<uint32_t> area;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) area.push_back(headless::Pixel(100 + x, 100 + y));
    return area;
}

// Counts the pixels whose value differs from 0xFF000000u, the value that every check in this file
// treats as undrawn.
int opaquePixels(const std::vector<uint32_t>& area) {
    int n = 0;
    for (uint32_t p : area)
        if (p != 0xFF000000u) ++n;
    return n;
}

}  // namespace

TEST_F(CatalogueTest, EveryKeptPictureHasItsSizeFramesAndHandle) {
    const Expected table[] = {
        {"imgBbWalk", tGfx::imgBbWalk, 115, 130, 4, 58, 116},
        {"imgBbRun", tGfx::imgBbRun, 115, 130, 4, 58, 116},
        {"imgBbIdle", tGfx::imgBbIdle, 116, 130, 1, 58, 116},
        {"imgBbPunch01Jab", tGfx::imgBbPunch01Jab, 115, 130, 2, 58, 116},
        {"imgBbPunch02Cross", tGfx::imgBbPunch02Cross, 115, 130, 3, 58, 116},
        {"imgBbPunch03Uppercut", tGfx::imgBbPunch03Uppercut, 115, 130, 3, 58, 116},
        {"imgBbFalling", tGfx::imgBbFalling, 115, 130, 3, 58, 116},
        {"imgBbPunched", tGfx::imgBbPunched, 116, 130, 1, 58, 116},
        {"imgBbRecovering", tGfx::imgBbRecovering, 116, 130, 1, 58, 116},
        {"imgBbBlock", tGfx::imgBbBlock, 116, 130, 1, 58, 116},
        {"imgBbShadow", tGfx::imgBbShadow, 116, 130, 1, 58, 116},
        {"imgBbGrabbingIdle", tGfx::imgBbGrabbingIdle, 116, 130, 1, 58, 116},
        {"imgBbGrabbingWalk", tGfx::imgBbGrabbingWalk, 115, 130, 4, 58, 116},
        {"imgBbJumpKick", tGfx::imgBbJumpKick, 116, 130, 1, 58, 116},
        {"imgBbJump", tGfx::imgBbJump, 116, 130, 1, 58, 116},
        {"imgBbShooting", tGfx::imgBbShooting, 116, 130, 1, 58, 116},
        {"imgBbBlast", tGfx::imgBbBlast, 48, 17, 1, 24, 52},
        {"imgBbBlastGlow", tGfx::imgBbBlastGlow, 48, 17, 1, 24, 52},
        {"imgBbThunderdrop", tGfx::imgBbThunderdrop, 116, 130, 1, 58, 116},
        {"imgDroidIdle", tGfx::imgDroidIdle, 113, 85, 1, 55, 78},
        {"imgDroidPunched", tGfx::imgDroidPunched, 113, 85, 1, 55, 78},
        {"imgDroidPunch01", tGfx::imgDroidPunch01, 112, 84, 2, 55, 78},
        {"imgDroidRecovering", tGfx::imgDroidRecovering, 113, 85, 1, 55, 78},
        {"imgDroidShadow", tGfx::imgDroidShadow, 113, 85, 1, 55, 78},
        {"imgBwIdle", tGfx::imgBwIdle, 129, 70, 1, 64, 59},
        {"imgBwWalk", tGfx::imgBwWalk, 129, 70, 4, 64, 59},
        {"imgBwAttack", tGfx::imgBwAttack, 129, 70, 1, 64, 59},
        {"imgBwBark", tGfx::imgBwBark, 129, 70, 1, 64, 59},
        {"imgBwHit", tGfx::imgBwHit, 129, 70, 1, 64, 59},
        {"imgBwPrep", tGfx::imgBwPrep, 129, 70, 1, 64, 59},
        {"imgBossIdle", tGfx::imgBossIdle, 111, 122, 1, 55, 117},
        {"imgBossHit01", tGfx::imgBossHit01, 111, 122, 1, 55, 117},
        {"imgBossHit02", tGfx::imgBossHit02, 111, 122, 1, 55, 117},
        {"imgBossHit03", tGfx::imgBossHit03, 111, 122, 1, 55, 117},
        {"imgBossWalk", tGfx::imgBossWalk, 111, 122, 2, 55, 117},
        {"imgBossPanic", tGfx::imgBossPanic, 111, 122, 1, 55, 117},
        {"imgSteamSheet", tGfx::imgSteamSheet, 84, 64, 8, 32, 64},
        {"imgBarEmpty", tGfx::imgBarEmpty, 50, 4, 1, 0, 0},
        {"imgBarFull", tGfx::imgBarFull, 50, 4, 1, 0, 0},
        {"imgExitRight", tGfx::imgExitRight, 38, 39, 1, 38, 19},
        {"imgExitLeft", tGfx::imgExitLeft, 38, 39, 1, 0, 19},
        {"imgRebuildScreen", tGfx::imgRebuildScreen, 400, 300, 1, 0, 0},
        {"imgExplosion01", tGfx::imgExplosion01, 32, 32, 16, 16, 16},
        {"imgStrike", tGfx::imgStrike, 38, 38, 6, 19, 19},
        {"imgBlastStrike", tGfx::imgBlastStrike, 38, 38, 6, 19, 19},
        {"imgWhiteScreen", tGfx::imgWhiteScreen, 400, 300, 1, 0, 0},
    };
    for (const Expected& e : table) {
        // ASSERT stops the whole test at the first null member, so the rows after it go unchecked.
        ASSERT_TRUE(e.image) << e.member;
        EXPECT_EQ(e.image->width, e.width) << e.member;
        EXPECT_EQ(e.image->height, e.height) << e.member;
        // Frame count and width together fix the cutting: imgSteamSheet's 8 frames of 84 px need
        // at least 672 px of sheet.
        EXPECT_EQ(e.image->frameCount(), e.frames) << e.member;
        EXPECT_FLOAT_EQ(e.image->handle_x, e.handleX) << e.member;
        EXPECT_FLOAT_EQ(e.image->handle_y, e.handleY) << e.member;
    }
}

TEST_F(CatalogueTest, RoomGettersLoadAFreshPictureOfTheRoomsSize) {
    struct Room { const char* getter; ImagePtr (*load)(); int width; };
    const Room rooms[] = {
        {"roomDrillpod", tGfx::roomDrillpod, 400},
        {"roomDrillpodForeground", tGfx::roomDrillpodForeground, 400},
        {"roomCaves", tGfx::roomCaves, 849},
        {"roomCavesForeground", tGfx::roomCavesForeground, 849},
        {"roomGraveyard", tGfx::roomGraveyard, 400},
        {"roomGraveyardForeground", tGfx::roomGraveyardForeground, 400},
        {"roomGraveyardForeground02", tGfx::roomGraveyardForeground02, 400},
        {"roomTechtree", tGfx::roomTechtree, 400},
        {"roomWastes", tGfx::roomWastes, 1382},
        {"roomMonolith", tGfx::roomMonolith, 400},
        {"roomMonolithForeground", tGfx::roomMonolithForeground, 400},
    };
    for (const Room& room : rooms) {
        ImagePtr first = room.load(), second = room.load();
        // Compares the pointers, not the pictures: two calls must return two distinct objects.
        EXPECT_NE(first, second) << room.getter << " must load a new image per call";
        EXPECT_EQ(first->width, room.width) << room.getter;
        EXPECT_EQ(first->height, 300) << room.getter;
        EXPECT_EQ(first->frameCount(), 1) << room.getter;
        // Only the horizontal handle is checked; handle_y can be anything.
        EXPECT_FLOAT_EQ(first->handle_x, 0) << room.getter;
    }
}

TEST_F(CatalogueTest, SoundsLoopOnlyForTheMusic) {
    const SoundPtr once[] = {Sfx::sndExplosion01, Sfx::sndExplosion02, Sfx::sndExplosion03, Sfx::sndJab,
                             Sfx::sndCross, Sfx::sndUppercut, Sfx::sndRobotBlaf, Sfx::sndOw,
                             Sfx::sndBotShoot, Sfx::sndMetalDoing, Sfx::sndSteam, Sfx::sndBossCounter,
                             Sfx::sndBossPunch, Sfx::sndEmergency, Sfx::sndBossExplosion, Sfx::sndBleep,
                             Sfx::sndThud};
    // The music is checked first and separately, because it is the one sound whose loop flag must
    // be set.
    ASSERT_TRUE(Sfx::sndGameboyRocker);
    EXPECT_TRUE(Sfx::sndGameboyRocker->loops);
    for (const SoundPtr& sound : once) {
        ASSERT_TRUE(sound);
        // On failure, sound->name shows which sound loops, since the array holds no names of its
        // own.
        EXPECT_FALSE(sound->loops) << sound->name;
    }
    EXPECT_TRUE(Sfx::musicChannel);
}

TEST_F(CatalogueTest, AllEightyTwoEmbeddedFilesLoad) {
    const std::vector<std::string> names = embeddedFileNames();
    // 82 must equal the two totals checked below, 63 pictures plus 19 sounds.
    ASSERT_EQ(names.size(), 82u);
    int pictures = 0, sounds = 0;
    for (const std::string& name : names) {
        // Only ".png" marks a picture; every other file, whatever its ending, is loaded as a
        // sound.
        if (name.ends_with(".png")) {
            EXPECT_NO_THROW(LoadImageFile("incbin::" + name, 0)) << name;
            ++pictures;
        } else {
            EXPECT_NO_THROW(LoadSound("incbin::" + name, 0)) << name;
            ++sounds;
        }
    }
    EXPECT_EQ(pictures, 63);
    EXPECT_EQ(sounds, 19);
}

TEST_F(CatalogueTest, StripsAreCutWhereTheGameExpectsTheirFrames) {
    struct Cut { const char* name; const ImagePtr& image; int frame; int sheetX, sheetY; };
    const Cut cuts[] = {
        {"Gfx\\Battlebot\\bbWalk.png", tGfx::imgBbWalk, 3, 345, 0},         // columns 460..462 unused
        {"Gfx\\Effects\\explosion01.png", tGfx::imgExplosion01, 5, 32, 32},  // second cell, second row
        {"Gfx\\Droid\\droidPunch01.png", tGfx::imgDroidPunch01, 1, 112, 0},  // 112-px cells
        {"Gfx\\Boss01\\steamSheet.png", tGfx::imgSteamSheet, 7, 588, 0},
    };
    for (const Cut& cut : cuts) {
        const auto frame = shownFrame(cut.image, cut.frame);
        const auto expected = sheetArea(cut.name, cut.sheetX, cut.sheetY, cut.image->width, cut.image->height);
        // Without this check, a frame drawn blank and a blank region of the sheet would compare
        // equal and pass.
        EXPECT_GT(opaquePixels(frame), 20) << cut.name << " frame " << cut.frame << " shows nothing";
        // Pixel-for-pixel equality: a frame cut one column off in the sheet fails here.
        EXPECT_TRUE(frame == expected) << cut.name << " frame " << cut.frame;
    }
}

// The expected box follows from the idle robot's table row: 116 x 130 with handle (58, 116). At
// scale 2 it spans 2 * 58 to each side and 2 * 116 above the point, which gives the bounds tested
// below.
TEST_F(CatalogueTest, TheRobotIsDrawnAroundItsFeetAndMirroredAboutThem) {
    // At scale 2 the idle robot spans x-116..x+116 and y-232..y+28 around its drawing point.
    for (float sx : {2.0f, -2.0f}) {
        ClearScreen();
        SetDrawScale(sx, 2);
        DrawImageFrame(tGfx::imgBbIdle, 400, 300, 0);
        // The start values lie outside the 800 x 600 screen, so the first drawn pixel replaces
        // them; if nothing is drawn, bottom stays at -1 and the feet check fails.
        int left = 800, right = -1, top = 600, bottom = -1;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (headless::Pixel(x, y) != 0xFF000000u) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        // At scale -2 the picture is mirrored about the drawing point, so the same bounds must
        // hold for both signs.
        EXPECT_GE(left, 400 - 116) << "scale " << sx;
        // Right is the last lit column, which lies one short of 400 + 116.
        EXPECT_LE(right, 400 + 116 - 1) << "scale " << sx;
        EXPECT_GE(top, 300 - 232) << "scale " << sx;
        // The soles fill the handle's own source row, shown as screen rows 300 and 301.
        EXPECT_EQ(bottom, 301) << "the feet stand on the drawing point, scale " << sx;
    }
    // The draw scale stays set after the loop, and the last pass left it at (-2, 2); resetting it
    // keeps drawing that follows this test from being doubled and mirrored.
    SetDrawScale(1, 1);
}
