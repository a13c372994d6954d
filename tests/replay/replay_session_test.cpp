/*
 * Records scripted games with recordScripted or recordInto, replays the text with replayText, and
 * checks the ReplayOutcome. The result is AGREED when every periodic check and the end checksum
 * match, and DIVERGED at the first step whose checksum, poll count or end differs. It is CUT_OFF
 * when the text stops without an end line, after all checks up to there agreed. The first-fight
 * recording is made once and shared. The helpers split it into lines, join edited lines back, and
 * find its checks, so a test can change one line and predict the step where replay must notice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/constants.h"
#include "replay/replay_file.h"
#include "replay/replay_session.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/scripted_game.h"

namespace {

using Result = ReplayOutcome::Result;

// A function-local static, so the script is recorded with seed 42 on the first call and the same
// text is reused by every later call.
const std::string& firstFightRecording() {
    static const std::string text = recordScripted(firstFight(), 42);
    return text;
}

// getline drops each newline, and a last line without one still comes back.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Ends every line with a newline, the last included, so the joined text is never read as cut short
// in the middle of a line.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// CHECK entries in file order, which is rising place order because parseRecording refuses places
// that go back.
std::vector<tape::Entry> checksOf(const Recording& r) {
    std::vector<tape::Entry> checks;
    for (const tape::Entry& e : r.entries)
        if (e.kind == tape::Kind::CHECK) checks.push_back(e);
    return checks;
}

// The first check at or after the given step, which is where replay can first see a change made at
// that step. Returns -1 if no check follows.
int64_t firstCheckStepFrom(const Recording& r, int64_t step) {
    for (const tape::Entry& check : checksOf(r))
        if (check.at.step >= step) return check.at.step;
    return -1;
}

// The step is the text before the first space. stoll throws on a line that does not begin with a
// number, such as the header.
int64_t stepOfLine(const std::string& line) { return std::stoll(line.substr(0, line.find(' '))); }

TEST(ReplaySession, ARecordedGameReplaysWithEveryChecksumAgreeing) {
    const Recording r = parseRecording(firstFightRecording(), "test.qvr");
    ASSERT_TRUE(r.ended);
    const auto checks = checksOf(r);
    // Checks fall on every multiple of kChecksumInterval after step 0, so a game ending at step S
    // holds S / kChecksumInterval of them. Were the interval 20 and the end 130, that is 6, at 20
    // through 120.
    EXPECT_EQ(static_cast<int64_t>(checks.size()), r.end.step / kChecksumInterval);
    for (const tape::Entry& check : checks) EXPECT_EQ(check.at.step % kChecksumInterval, 0) << check.at.step;

    const ReplayOutcome o = replayText(firstFightRecording());
    EXPECT_EQ(o.result, Result::AGREED) << o.message;
    EXPECT_EQ(o.step, r.end.step);
    // The end checksum counts as one more agreed check.
    EXPECT_EQ(o.checksAgreed, static_cast<int64_t>(checks.size()) + 1) << "and the end";
    EXPECT_EQ(o.message, "agreed with the recording: " + std::to_string(r.end.step) + " logic steps, " +
                             std::to_string(checks.size() + 1) + " checksums");
}

// Each case changes one thing in the recording's lines. Replay must then report DIVERGED at the
// first check that can see the change, with a message beginning as given.
TEST(ReplaySession, AChangedRecordingDivergesAtTheFirstCheckThatSeesIt) {
    const Recording r = parseRecording(firstFightRecording(), "test.qvr");
    const auto checks = checksOf(r);
    ASSERT_GE(checks.size(), 5u);
    const std::vector<std::string> original = linesOf(firstFightRecording());
    const auto findLine = [&](const std::string& ending) {
        for (std::size_t i = 0; i < original.size(); ++i)
            if (original[i].size() > ending.size() && original[i].ends_with(ending)) return i;
        return std::size_t{0};
    };
    // The first line ending in " down 39", the press the cases call Right. Index 0 is the header,
    // so a result of 0 means no such line.
    const std::size_t rightPress = findLine(" down 39");
    ASSERT_GT(rightPress, 0u);
    // The third check's place followed by " check ": a prefix that picks out its line, whose last
    // 7 characters are " check ".
    const std::string thirdCheck = std::to_string(checks[2].at.step) + " " + std::to_string(checks[2].at.poll) + " check ";

    struct Case {
        const char* change;
        std::function<void(std::vector<std::string>&)> apply;
        int64_t step;         // where the divergence shows; -1: anywhere
        std::string message;  // the start of the message
    };
    const std::vector<Case> cases = {
        {"a checksum altered",
         [&](auto& lines) {
             // Flips the last hex digit between 0 and 1 (any other digit becomes 0), so the line
             // is still a valid checksum but a different one.
             for (auto& line : lines)
                 if (line.starts_with(thirdCheck)) line.back() = line.back() == '0' ? '1' : '0';
         },
         checks[2].at.step, "diverged at step " + std::to_string(checks[2].at.step) + ": world checksum "},
        {"the press of Right left out", [&](auto& lines) { lines.erase(lines.begin() + rightPress); },
         firstCheckStepFrom(r, stepOfLine(original[rightPress])), "diverged at step "},
        {"the clock 30 ms ahead from step 100 on",
         [&](auto& lines) {
             // Adds 30 to each clock reading from step 100 on. Readings keep rising, so the text
             // still parses and only replay can catch it.
             for (auto& line : lines) {
                 auto at = line.find(" clock ");
                 if (at != std::string::npos && stepOfLine(line) >= 100)
                     line = line.substr(0, at + 7) + std::to_string(std::stoll(line.substr(at + 7)) + 30);
             }
         },
         firstCheckStepFrom(r, 100), "diverged at step "},
        {"another seed", [](auto& lines) { lines[1] = "seed 43"; }, -1, "diverged at step "},
        {"a check's poll miscounted",
         [&](auto& lines) {
             // Rewrites the place with poll + 1 and keeps the rest from thirdCheck.size() - 7, the
             // space before "check", so the checksum digits stay as they were.
             for (auto& line : lines)
                 if (line.starts_with(thirdCheck))
                     line = std::to_string(checks[2].at.step) + " " + std::to_string(checks[2].at.poll + 1) +
                            line.substr(thirdCheck.size() - 7);
         },
         checks[2].at.step,
         "diverged at step " + std::to_string(checks[2].at.step) + ": the game polled " +
             std::to_string(checks[2].at.poll) + " times in it, the recording " + std::to_string(checks[2].at.poll + 1)},
        {"the end a step later",
         [&](auto& lines) {
             // Puts step + 1 before the end line's first space and keeps its poll and checksum.
             lines.back() = std::to_string(r.end.step + 1) + lines.back().substr(lines.back().find(' '));
         },
         r.end.step, "diverged: the game ended at step " + std::to_string(r.end.step)},
        {"the end's checksum altered",
         [](auto& lines) { lines.back().back() = lines.back().back() == '0' ? '1' : '0'; }, r.end.step,
         "diverged at the end, step " + std::to_string(r.end.step)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = original;
        c.apply(lines);
        // Stops the test if an edit matched no line, rather than replaying the unchanged
        // recording.
        ASSERT_NE(lines, original) << c.change;
        const ReplayOutcome o = replayText(joined(lines));
        EXPECT_EQ(o.result, Result::DIVERGED) << c.change << ": " << o.message;
        if (c.step >= 0) {
            EXPECT_EQ(o.step, c.step) << c.change << ": " << o.message;
        }
        EXPECT_TRUE(o.message.starts_with(c.message)) << c.change << ": " << o.message;
    }
}

// A game begun at a StartPoint in ROOM_MONOLITH must replay as recorded. It must diverge when its
// start line is dropped or names another room or place, so replay starts exactly where the line
// says.
TEST(ReplaySession, AGameBegunInAnotherRoomReplaysFromThereAndNowhereElse) {
    // Play in the Monolith: a step towards the boss and a few jabs, then Escape.
    std::vector<KeyAt> script = {{100, Keys::Z, true},  {150, Keys::Z, false}, {200, Keys::S, true},
                                 {250, Keys::S, false}, {400, Keys::X, true},  {450, Keys::X, false},
                                 {700, Keys::RIGHT, true}, {1500, Keys::RIGHT, false}};
    for (int64_t t = 1600; t < 4000; t += 300) {
        script.push_back({t, Keys::Z, true});
        script.push_back({t + 80, Keys::Z, false});
    }
    script.push_back({4500, Keys::ESCAPE, true});
    const StartPoint monolith{Constants::ROOM_MONOLITH, 30, 500};
    const std::string text = recordScripted(script, 8, monolith);
    ASSERT_NE(text.find("\nstart 5 30 500\n"), std::string::npos) << text.substr(0, 100);
    const ReplayOutcome asRecorded = replayText(text);
    EXPECT_EQ(asRecorded.result, Result::AGREED) << asRecorded.message;

    struct Case {
        const char* where;
        std::string startLine;
    };
    const Case elsewhere[] = {
        {"a new game's place", ""},
        {"the Caves", "start 2 30 500\n"},
        {"another place in the Monolith", "start 5 200 500\n"},
    };
    for (const Case& c : elsewhere) {
        std::string moved = text;
        // 15 is the length of "start 5 30 500\n". The empty replacement drops the line, so replay
        // starts where a new game does.
        moved.replace(moved.find("start 5 30 500\n"), 15, c.startLine);
        const ReplayOutcome o = replayText(moved);
        EXPECT_EQ(o.result, Result::DIVERGED) << c.where << ": " << o.message;
    }
}

// Keeps every line up to and including the fifth check and drops all after, the end line too.
// Replay then stops at that check's place with 5 agreed and reports CUT_OFF.
TEST(ReplaySession, ARecordingCutOffAfterACheckReplaysUpToItAndSaysSo) {
    const std::vector<std::string> lines = linesOf(firstFightRecording());
    const Recording whole = parseRecording(firstFightRecording(), "test.qvr");
    const tape::Entry fifth = checksOf(whole)[4];
    std::vector<std::string> cut;
    for (const std::string& line : lines) {
        cut.push_back(line);
        // Matching " check " as well as the step avoids breaking on another entry at the same
        // step.
        if (line.find(" check ") != std::string::npos && stepOfLine(line) == fifth.at.step) break;
    }
    const ReplayOutcome o = replayText(joined(cut));
    EXPECT_EQ(o.result, Result::CUT_OFF) << o.message;
    EXPECT_EQ(o.step, fifth.at.step);
    EXPECT_EQ(o.checksAgreed, 5);
    EXPECT_EQ(o.message, "the recording was cut off at step " + std::to_string(fifth.at.step) + ", poll " +
                             std::to_string(fifth.at.poll) + " (no end line); all 5 checksums up to there agreed");
}

// headless::At throws from inside the game 9000 ms in, and the throw passes out of recordInto. The
// text written before it must parse without an end line and replay as CUT_OFF at its last place,
// with every check agreed.
TEST(ReplaySession, AGameThatCrashesLeavesARecordingThatReplaysToItsLastLine) {
    std::string text;
    EXPECT_THROW(recordInto(text, firstFight(), 42,
                            [] {
                                headless::At(9000, [] { throw std::runtime_error("crash"); });
                                return startGame();
                            }),
                 std::runtime_error);
    const Recording r = parseRecording(text, "crash.qvr");
    EXPECT_FALSE(r.ended);
    EXPECT_GE(checksOf(r).size(), 4u) << "9 s into the game";

    const ReplayOutcome o = replayText(text);
    EXPECT_EQ(o.result, Result::CUT_OFF) << o.message;
    EXPECT_EQ(o.step, r.end.step);
    EXPECT_EQ(o.checksAgreed, static_cast<int64_t>(checksOf(r).size()));
}

// Ten minutes of a player hitting the game's keys at random (never Escape), recorded and
// replayed: nothing in the game may depend on anything but the seed, the clock and the keys.
TEST(ReplaySession, TenMinutesOfRandomPlayReplayWithEveryChecksumAgreeing) {
    // Every 20 to 400 ms one of the seven keys is picked and toggled, so each key alternates press
    // and release. The fixed generator seed gives the same script on every run.
    constexpr int64_t kTenMinutesMs = 10 * 60 * 1000;
    std::mt19937 rng(20240611);
    const int keys[] = {Keys::LEFT, Keys::RIGHT, Keys::UP, Keys::DOWN, Keys::Z, Keys::X, Keys::S};
    bool held[std::size(keys)] = {};
    std::vector<KeyAt> script;
    for (int64_t t = 100; t < kTenMinutesMs;) {
        t += std::uniform_int_distribution<int>(20, 400)(rng);
        const int i = std::uniform_int_distribution<int>(0, std::size(keys) - 1)(rng);
        held[i] = !held[i];
        script.push_back({t, keys[i], held[i]});
    }
    // Escape comes only at the very end, so the game runs the whole ten minutes.
    script.push_back({kTenMinutesMs, Keys::ESCAPE, true});
    const std::string text = recordScripted(script, 1234567);

    const Recording r = parseRecording(text, "ten-minutes.qvr");
    const int64_t checks = static_cast<int64_t>(checksOf(r).size());
    const ReplayOutcome o = replayText(text);
    EXPECT_EQ(o.result, Result::AGREED) << o.message;
    // One more than the checks, for the end checksum.
    EXPECT_EQ(o.checksAgreed, checks + 1);
    // A logic step is at most 100 ms of play, so ten minutes hold at least 6000 of them.
    EXPECT_GE(o.step, kTenMinutesMs / 100);
    std::printf("ten minutes of play: %lld logic steps, %lld checksums agreed, %zu bytes of recording\n",
                static_cast<long long>(o.step), static_cast<long long>(o.checksAgreed), text.size());
}

}  // namespace
