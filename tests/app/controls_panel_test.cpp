// The systems check's CONTROLS panel, told by its pixels: the caps show the keys the player has
// bound, the pause key among them, and nothing is drawn outside the panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls_panel.h"
#include "settings/player_settings.h"
#include "settings/settings.h"
#include "support/game_fixture.h"

namespace {

using Frame = std::vector<uint32_t>;

// An area of the screen in art pixels (each 2 x 2 screen pixels).
struct ArtRect {
    int x, y, width, height;
};

// Where the panel's picture puts things: a cap is 14 rows high, a one-letter cap 15 wide.
constexpr ArtRect kPanel{8, 194, 384, 77};
constexpr ArtRect kColumnGap{201, 200, 10, 66};  // between the left column's lines and the right's
constexpr ArtRect kMoveRow{18, 203, 110, 14};
constexpr ArtRect kPunchCap{18, 235, 15, 14};
constexpr ArtRect kBlockCap{18, 251, 15, 14};
constexpr ArtRect kJumpCap{212, 203, 15, 14};
constexpr ArtRect kQuitCap{212, 251, 15, 14};

class ControlsPanelTest : public ::testing::Test {
protected:
    ~ControlsPanelTest() override { platform::UseSettings(platform::Settings(), ""); }

    static Frame systemsCheck(const std::string& settings, bool withPanel = true) {
        std::vector<platform::SettingsWarning> warnings;
        platform::UseSettings(platform::ParseSettings(settings, warnings), "");
        EXPECT_TRUE(warnings.empty()) << settings;
        ClearScreen();
        SetDrawScale(2, 2);
        SetAlpha(1);
        DrawImageFrame(LoadImageFile("incbin::Gfx\\Intro\\systemsCheck.png", 0), 0, 0, 0);
        if (withPanel) drawControlsPanel(loadKeyCaps());
        return headless::Framebuffer();
    }

    static Frame area(const Frame& frame, ArtRect r) {
        Frame part;
        for (int y = 2 * r.y; y < 2 * (r.y + r.height); ++y)
            for (int x = 2 * r.x; x < 2 * (r.x + r.width); ++x) part.push_back(frame[y * 800 + x]);
        return part;
    }

    static int changedOutside(const Frame& a, const Frame& b, ArtRect r) {
        int changed = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const bool inside = x >= 2 * r.x && x < 2 * (r.x + r.width) && y >= 2 * r.y && y < 2 * (r.y + r.height);
                if (!inside && a[y * 800 + x] != b[y * 800 + x]) ++changed;
            }
        return changed;
    }

    GameFixture game;
};

}  // namespace

TEST(KeyCapCaption, ShortensLongNamesAndLeavesArrowsToTheirPicture) {
    struct Case {
        const char* name;
        const char* caption;
    };
    for (const Case& c : {Case{"Z", "Z"}, Case{"Escape", "ESC"}, Case{"Space", "SPC"}, Case{"F11", "F11"},
                          Case{"Alt", "ALT"}, Case{"Backspace", "BS"}, Case{"Comma", ","}, Case{"Left", ""},
                          Case{"Down", ""}, Case{"", "?"}})
        EXPECT_EQ(keyCapCaption(c.name), c.caption) << c.name;
}

TEST_F(ControlsPanelTest, TheCapsShowTheKeysBound) {
    const Frame defaults = systemsCheck("");
    // Punch moved to A frees Z for the jump; the quit key and the block key go to Q in turn.
    const Frame rebound = systemsCheck("key_punch = A\nkey_jump = Z\nkey_quit = Q\n");
    const Frame blockOnQ = systemsCheck("key_block = Q\n");

    EXPECT_EQ(area(rebound, kJumpCap), area(defaults, kPunchCap)) << "the jump's cap now reads Z";
    EXPECT_NE(area(rebound, kPunchCap), area(defaults, kPunchCap)) << "the punch's cap no longer does";
    EXPECT_EQ(area(rebound, kQuitCap), area(blockOnQ, kBlockCap)) << "the quit's cap reads Q";
    EXPECT_EQ(area(rebound, kMoveRow), area(defaults, kMoveRow)) << "the arrows did not move";
}

TEST_F(ControlsPanelTest, ThePauseKeyHasItsCapBesideTheQuitKey) {
    constexpr ArtRect kPauseCap{291, 251, 15, 14};  // after "ESC QUIT"
    const Frame bare = systemsCheck("", false);
    const Frame defaults = systemsCheck("");
    const Frame pauseOnF5 = systemsCheck("key_pause = F5\n");
    EXPECT_NE(area(defaults, kPauseCap), area(bare, kPauseCap));
    EXPECT_NE(area(pauseOnF5, kPauseCap), area(defaults, kPauseCap));
}

TEST_F(ControlsPanelTest, EveryBindingIsDrawnInsideThePanel) {
    const Frame bare = systemsCheck("", false);
    for (const char* settings :
         {"", "key_left = A\nkey_right = D\nkey_up = W\nkey_down = S\nkey_jump = Space\n",
          "key_left = Home\nkey_right = End\nkey_punch = Backspace\nkey_quit = PageDown\nkey_pause = CapsLock\n",
          "key_up = F11\nkey_down = F12\nkey_block = Insert\nkey_jump = Delete\n"}) {
        SCOPED_TRACE(settings);
        const Frame shown = systemsCheck(settings);
        EXPECT_NE(area(shown, kPanel), area(bare, kPanel));
        EXPECT_EQ(changedOutside(shown, bare, kPanel), 0);
        EXPECT_EQ(area(shown, kColumnGap), area(bare, kColumnGap)) << "the columns keep apart";
    }
}
