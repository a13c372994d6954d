// The title, intro and ending, driven as a player would: key presses and typed characters at
// chosen moments of virtual time.

#include <gtest/gtest.h>

#include <vector>

#include "app/controls_panel.h"
#include "app/globals.h"
#include "app/sequences.h"
#include "app/startup.h"
#include "support/game_fixture.h"

namespace {

using Frame = std::vector<uint32_t>;

// Clears the screen and draws the named embedded picture at twice its size and full alpha, leaving
// that scale and alpha set; inside a running intro it also paints over what the game showed.
Frame pictureAsShown(const char* name) {
    ClearScreen();
    SetDrawScale(2, 2);
    SetAlpha(1);
    DrawImageFrame(LoadImageFile(std::string("incbin::") + name, 0), 0, 0, 0);
    return headless::Framebuffer();
}

// The systems check shows its picture with the keys of the CONTROLS panel over it.
Frame systemsCheckAsShown() {
    // The first frame is dropped: the panel is drawn onto it and the framebuffer is read again.
    pictureAsShown("Gfx\\Intro\\systemsCheck.png");
    drawControlsPanel(loadKeyCaps());
    return headless::Framebuffer();
}

int yellowPixels() {
    int n = 0;
    for (uint32_t p : headless::Framebuffer())
        if ((p & 0xFFFFFF) == 0xFFFF00) ++n;
    return n;
}

class SequenceTest : public ::testing::Test {
protected:
    // The action writes through a reference, so the Frame must outlive playIntro; each test
    // declares it first and reads it after.
    void captureAt(int64_t ms, Frame& into) {
        headless::At(ms, [&into] { into = headless::Framebuffer(); });
    }
    GameFixture game;
};

}  // namespace

// Z at 100 ms leaves the title, 'a' at 500 ms leaves the intro text, the frame at 1000 ms catches
// the systems check, and Z at 1100 ms ends the intro, so the clock stops at 1100.
TEST_F(SequenceTest, ATypedCharacterLeavesTheIntroTextAtOnce) {
    const Frame systemsCheck = systemsCheckAsShown();
    Frame shown;
    headless::At(100, [] { headless::PressKey(Keys::Z); });  // past the title
    headless::At(500, [] { headless::TypeChar('a'); });
    captureAt(1000, shown);
    headless::At(1100, [] { headless::PressKey(Keys::Z); });  // past the systems check

    playIntro();

    EXPECT_EQ(headless::NowMs(), 1100);
    EXPECT_TRUE(shown == systemsCheck) << "half a second after the typed character the systems check shows";
}

// LEFT carries no character, so the intro text stays up past 15000 ms; only the 'a' at 20000 ms
// moves on.
TEST_F(SequenceTest, AnArrowKeyTypesNothingAndLeavesTheIntroTextUp) {
    const Frame systemsCheck = systemsCheckAsShown();
    Frame shown;
    headless::At(100, [] { headless::PressKey(Keys::Z); });
    headless::At(500, [] { headless::PressKey(Keys::LEFT); });
    captureAt(15000, shown);  // long after the fader has left the screen
    headless::At(20000, [] { headless::TypeChar('a'); });
    headless::At(20100, [] { headless::PressKey(Keys::Z); });

    playIntro();

    EXPECT_FALSE(shown == systemsCheck);
    EXPECT_EQ(headless::NowMs(), 20100);
    ASSERT_FALSE(headless::SoundLog().empty());
    EXPECT_EQ(headless::SoundLog().front().name, "Music/titleJingle.ogg");
}

TEST_F(SequenceTest, TheIntroSaysWhatToPressOnceItsTextIsUncovered) {
    // The prompt's yellow, counted on its line at the foot of the page.
    auto promptPixels = [] {
        // Prompt-yellow pixels in rows 552 to 585 across the full width.
        int n = 0;
        for (int y = 552; y < 586; ++y)
            for (int x = 0; x < 800; ++x) n += (headless::Pixel(x, y) & 0xFFFFFF) == 0xFFD800;
        return n;
    };
    int revealing = -1, uncovered = -1, redrawn = -1;
    headless::At(100, [] { headless::PressKey(Keys::Z); });
    headless::At(8000, [&] { revealing = promptPixels(); });  // the fader is on the last lines
    headless::At(11000, [&] { uncovered = promptPixels(); });
    // The bare page wipes the prompt; matching the earlier count afterwards shows the sequence
    // redraws it on a window change.
    headless::At(12000, [] {
        pictureAsShown("Gfx\\Intro\\introText.png");  // the window lost its picture...
        headless::ChangeWindow();                          // ...and asks for it again
    });
    headless::At(12500, [&] { redrawn = promptPixels(); });
    headless::At(13000, [] { headless::PressKey(Keys::S); });
    headless::At(13100, [] { headless::PressKey(Keys::Z); });

    EXPECT_TRUE(playIntro());

    EXPECT_EQ(revealing, 0);
    EXPECT_GT(uncovered, 100);
    EXPECT_EQ(redrawn, uncovered);
}

// The close must end the intro within 100 ms of virtual time.
TEST_F(SequenceTest, ClosingTheWindowOnTheTitleEndsTheIntroPromptly) {
    headless::At(100, [] { headless::RequestClose(); });
    playIntro();
    EXPECT_TRUE(QuitPending());
    EXPECT_LT(headless::NowMs(), 200);
}

// The typed 'x' at 1000 ms cuts the reveal short, and 50 ms later the robots line's yellow is
// already counted.
TEST_F(SequenceTest, ATypedCharacterDuringTheEndRevealGoesStraightToTheRobotsLine) {
    robotsUsed = 4;
    int yellowBefore = -1;
    headless::At(1000, [] { headless::TypeChar('x'); });
    headless::At(1050, [&] { yellowBefore = yellowPixels(); });
    headless::At(1100, [] { headless::PressKey(Keys::Z); });

    playEnding();  // a missing key would make the headless backend throw: nothing left to wait for

    EXPECT_EQ(headless::NowMs(), 1100);
    EXPECT_GT(yellowBefore, 100) << "the robots line is on screen before the last key";
}

// Unprompted, no yellow shows at 9000 ms; the first Z at 15000 ms brings the robots line, the
// second ends the ending.
TEST_F(SequenceTest, AFullRevealNeedsOneMoreKeyBeforeTheRobotsLine) {
    int yellowDuringReveal = -1, yellowAfterKey = -1;
    headless::At(9000, [&] { yellowDuringReveal = yellowPixels(); });
    headless::At(15000, [] { headless::PressKey(Keys::Z); });
    headless::At(15050, [&] { yellowAfterKey = yellowPixels(); });
    headless::At(15100, [] { headless::PressKey(Keys::Z); });

    playEnding();

    EXPECT_EQ(headless::NowMs(), 15100);
    EXPECT_EQ(yellowDuringReveal, 0);
    EXPECT_GT(yellowAfterKey, 100);
}

// Case holds the count as a uint8_t, so a wrapped count arrives as 0, which reads in the singular
// like 1.
TEST(RobotsUsedLine, ReadsRightForOneManyAndAWrappedCount) {
    struct Case { uint8_t robots; const char* line; };
    for (const Case& c : {Case{1, "1 robot was used in the making of peace."},
                          Case{4, "4 robots were used in the making of peace."},
                          Case{2, "2 robots were used in the making of peace."},
                          Case{0, "0 robot was used in the making of peace."}})
        EXPECT_EQ(robotsUsedLine(c.robots), c.line);
}

// Z, S and X carry the player through title, intro text and systems check, and Escape at 600 ms
// quits play with status 0; resetting the global program keeps it from later tests.
TEST(StartGame, APlayerCanGoFromTheTitleIntoPlayAndQuitWithEscape) {
    headless::Use();
    headless::SetMsPerPoll(1);
    headless::At(100, [] { headless::PressKey(Keys::Z); });     // title
    headless::At(200, [] { headless::PressKey(Keys::S); });     // types 's': intro text
    headless::At(300, [] { headless::PressKey(Keys::X); });     // systems check
    headless::At(600, [] { headless::PressKey(Keys::ESCAPE); });

    EXPECT_EQ(startGame(), 0);
    EXPECT_EQ(headless::WindowTitle(), "Quendravox");
    EXPECT_GE(headless::NowMs(), 600);
    program.reset();
}
