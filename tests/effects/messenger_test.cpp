// On-screen messages: six slots, 3000 ms in full view, a half-second fade, packing, bleeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "assets/sfx.h"
#include "effects/messenger.h"
#include "effects_support.h"
#include "support/game_fixture.h"

namespace {

// Every test starts in the Drillpod with no messages on screen, and counts bleeps relative to
// those made before the test began.
class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startInDrillpod();
        // The Drillpod greets the player with a hint; start from an empty screen.
        for (std::string& text : messenger().messages) text.clear();
        // Only the texts were cleared, so the slots are reordered before any test adds a message.
        messenger().reorderArray();
        // The greeting hint has already bleeped, so later counts subtract this number.
        bleepsBefore = startsOf(Sfx::sndBleep).size();
    }

    tMessenger& messenger() { return *program->messages; }
    // Returns the non-empty texts in slot order. Slot 0 is the lowest line on screen.
    std::vector<std::string> shown() {
        std::vector<std::string> texts;
        for (const std::string& text : messenger().messages)
            if (!text.empty()) texts.push_back(text);
        return texts;
    }
    // Steps of 10 ms until the clock reads `ms`.
    void runUntil(int64_t ms) { game.runFor(ms - game.now(), 10); }

    GameFixture game;
    size_t bleepsBefore = 0;
};

TEST_F(MessengerTest, SitsInTheLowerLeftCorner) {
    EXPECT_FLOAT_EQ(messenger().x, 32);
    EXPECT_FLOAT_EQ(messenger().y, 568);
    EXPECT_EQ(messenger().txtHeight, 16);
    EXPECT_EQ(messenger().offset, 5);
    EXPECT_EQ(messenger().messageDelay, 3000);
}

TEST_F(MessengerTest, SeventhMessagePushesOutTheOldestAndEveryMessageBleeps) {
    // Seven messages go into six slots: the first one is pushed out, yet it still made its bleep,
    // so seven bleeps are expected.
    for (int i = 1; i <= 7; ++i) messenger().addMessage("message " + std::to_string(i));
    const std::vector<std::string> expected = {"message 2", "message 3", "message 4",
                                               "message 5", "message 6", "message 7"};
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(messenger().messages[0], "message 2");  // the lowest line
    for (int i = 0; i < tMessenger::kSlots; ++i) EXPECT_FLOAT_EQ(messenger().messageAlpha[i], 1.0f);
    EXPECT_EQ(startsOf(Sfx::sndBleep).size() - bleepsBefore, 7u);
}

TEST_F(MessengerTest, OlderMessageFadesFirstAndTheNewerMovesDown) {
    messenger().addMessage("first");
    runUntil(1000);
    messenger().addMessage("second");
    // The timers hold absolute expiry times: 0 + 3000 for the first message and 1000 + 3000 = 4000
    // for the second.
    EXPECT_EQ(messenger().messageTimer[0], 3000);
    EXPECT_EQ(messenger().messageTimer[1], 4000);

    runUntil(2990);
    EXPECT_FLOAT_EQ(messenger().messageAlpha[0], 1.0f) << "fully visible for 3000 ms";
    runUntil(3250);
    // The fade starts at expiry and lasts about 500 ms, so 250 ms in, the alpha is about 0.5.
    EXPECT_NEAR(messenger().messageAlpha[0], 0.5f, 0.03f) << "half faded after a quarter second";
    EXPECT_FLOAT_EQ(messenger().messageAlpha[1], 1.0f);
    runUntil(3450);
    // At 3450 ms the first message is still fading. By 3600 ms it is gone, and the second message
    // has been packed down into slot 0 with its timer and alpha.
    EXPECT_EQ(shown(), (std::vector<std::string>{"first", "second"}));
    runUntil(3600);
    EXPECT_EQ(shown(), std::vector<std::string>{"second"});
    EXPECT_EQ(messenger().messages[0], "second");
    EXPECT_FLOAT_EQ(messenger().messageAlpha[0], 1.0f);
    EXPECT_EQ(messenger().messageTimer[1], 0) << "freed slots are cleared";
    EXPECT_FLOAT_EQ(messenger().messageAlpha[1], 0.0f);

    // The second message expires at 4000 ms, so it is still shown at 4450 ms and gone at 4600 ms.
    runUntil(4450);
    EXPECT_EQ(shown(), std::vector<std::string>{"second"});
    runUntil(4600);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MessengerTest, MessageThatMovesDownSkipsOneFadeStep) {
    messenger().addMessage("first");
    messenger().addMessage("second");  // both expire together
    runUntil(3000);
    float secondAlpha = messenger().messageAlpha[1];
    // Remembers the second message's alpha on the step before it moves down. The ASSERT stops the
    // loop if the move never happens.
    while (messenger().messages[0] == "first") {
        secondAlpha = messenger().messageAlpha[1];
        game.step(10);
        ASSERT_LT(game.now(), 4000);
    }
    EXPECT_EQ(messenger().messages[0], "second");
    // On the step the message moves, its alpha is carried over unchanged, and it only drops on the
    // next step.
    EXPECT_FLOAT_EQ(messenger().messageAlpha[0], secondAlpha);
    game.step(10);
    EXPECT_LT(messenger().messageAlpha[0], secondAlpha);
}

TEST_F(MessengerTest, NewestLineStacksAboveTheOlderAtDoubleSize) {
    struct Case { int messages; int topLine; };
    // Line i is drawn 32 px tall at y = 568 - 21 i.
    for (const Case& c : {Case{1, 568}, Case{2, 547}, Case{3, 526}}) {
        for (std::string& text : messenger().messages) text.clear();
        for (int i = 0; i < c.messages; ++i) messenger().addMessage("MMMM");
        ClearScreen();
        SetColor(255, 255, 255);
        messenger().showMessages();
        const LitBox box = litBox(64);  // the letters, not their dark outline
        ASSERT_FALSE(box.empty());
        const LitBox ringed = litBox();
        EXPECT_EQ(ringed.left, box.left - 2) << "a dark outline one font pixel wide";
        // The outline's bottom edge is clipped at screen row 599.
        EXPECT_EQ(ringed.bottom, std::min(599, box.bottom + 2));
        EXPECT_GE(box.top, c.topLine) << c.messages << " lines";
        EXPECT_LE(box.top, c.topLine + 15) << c.messages << " lines";
        EXPECT_LE(box.bottom, 568 + 31);
        EXPECT_GE(box.left, 32);
        EXPECT_LT(box.left, 32 + 8);
        // Four letters × 8 px × 2 = 64 px wide, less one letter's width as slack.
        EXPECT_GE(box.right - box.left + 1, 4 * 8 * 2 - 8) << "drawn at double width";
    }
}

}  // namespace
