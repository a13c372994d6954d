// The recordings under tests/replays/ must keep replaying exactly, and nothing random play
// watches for (support/world_watch.h) may go wrong in them. Any change to how the game plays
// changes their checksums: when the change is meant, record them again with
//   QV_SOURCE_DIR=$PWD build/quendravox_tests --gtest_also_run_disabled_tests
//     --gtest_filter='ReplayFixtures.DISABLED_*'          (one command line)
// which plays the scripts and the games of random play below again; a recording made by hand
// (quendravox --record) is made again the same way it was first made.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/constants.h"
#include "replay/replay_file.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "support/random_game.h"
#include "support/scripted_game.h"
#include "support/watched_replay.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kBossEndingLastBeatMs = 23000;  // the boss explodes at about 22 s, the ending at 24.5 s
constexpr int64_t kBossEndingSkipMs = 30000;  // the ending read for five seconds

void tap(std::vector<KeyAt>& keys, int64_t ms, int key) {
    keys.push_back({ms, key, true});
    keys.push_back({ms + 80, key, false});
}

// Up the jump pad into the Graveyard and into the Technology Tree, where the robot stands and
// takes the droid's blows until it is destroyed (about 17 s) and a new one drops in.
std::vector<KeyAt> fallAndRebuild() {
    std::vector<KeyAt> keys = firstFight();
    keys.resize(14);  // up to the walk into the Technology Tree
    keys.push_back({24000, Keys::ESCAPE, true});
    return keys;
}

// Up the jump pad, then back down the Graveyard's hole into the Drillpod; a run, and the
// electroblast fired both ways (Left, Right, Z and Right, Left, Z).
std::vector<KeyAt> holeRunAndBlast() {
    std::vector<KeyAt> keys = firstFight();
    keys.resize(10);  // standing in the Graveyard
    keys.push_back({4000, Keys::UP, true});
    keys.push_back({4150, Keys::UP, false});
    tap(keys, 4500, Keys::S);
    tap(keys, 8000, Keys::RIGHT);
    keys.push_back({8200, Keys::RIGHT, true});
    keys.push_back({9000, Keys::RIGHT, false});
    tap(keys, 10000, Keys::LEFT);
    tap(keys, 10150, Keys::RIGHT);
    tap(keys, 10300, Keys::Z);
    tap(keys, 12000, Keys::RIGHT);
    tap(keys, 12150, Keys::LEFT);
    tap(keys, 12300, Keys::Z);
    keys.push_back({14000, Keys::ESCAPE, true});
    return keys;
}

// Begun in the Monolith: through the title, the intro and the systems check, the robot turns
// to the boss and keeps the rhythm that beats it (two jabs a quarter of a second apart, then
// hands off for a second) until it explodes; the ending is read for a while, a key skips to
// its robots line, and another ends the game.
std::vector<KeyAt> bossEnding() {
    std::vector<KeyAt> keys = {{300, Keys::Z, true}, {350, Keys::Z, false}, {700, Keys::S, true},
                               {750, Keys::S, false}, {1100, Keys::X, true}, {1150, Keys::X, false},
                               {1400, Keys::RIGHT, true}, {1440, Keys::RIGHT, false}};
    for (int64_t beat = 1700; beat < kBossEndingLastBeatMs; beat += 1250) {
        tap(keys, beat, Keys::Z);
        tap(keys, beat + 250, Keys::Z);
    }
    tap(keys, kBossEndingSkipMs, Keys::Z);
    tap(keys, kBossEndingSkipMs + 5000, Keys::Z);  // and its robots line for five
    keys.push_back({60000, Keys::ESCAPE, true});  // should the boss still stand
    return keys;
}

struct Scripted {
    const char* file;
    int64_t seed;
    std::vector<KeyAt> (*script)();
    const char* story;
    StartPoint start = {};
};

const Scripted kScripted[] = {
    {"first-fight.qvr", 42, firstFight,
     "Up the jump pad, into the Technology Tree, and punches until its droid is destroyed."},
    {"fall-and-rebuild.qvr", 5, fallAndRebuild,
     "The robot stands and takes the Technology Tree droid's blows until it is rebuilt."},
    {"hole-run-and-blast.qvr", 9, holeRunAndBlast,
     "Down the Graveyard's hole into the Drillpod, a run, and the electroblast both ways."},
    {"boss-ending.qvr", 3, bossEnding,
     "Begun in the Monolith: the boss beaten in rhythm, the ending skipped to its robots line, the game over.",
     {Constants::ROOM_MONOLITH, 30, 500}},
};

// Games of random play that once broke a rule of the world (the seed, and the play kept: up to
// just past the step where the rule broke or, where the mend made the game go another way,
// some twenty seconds past the first step it did).
struct FromRandomPlay {
    const char* file;
    int64_t seed;
    int64_t playMs;
    const char* story;
};

const FromRandomPlay kFromRandomPlay[] = {
    {"soak-207975.qvr", 207975, 386000,
     "A running jump kick across The Wastes' right exit: the robot leaves for the Caves in mid-air."},
    {"soak-169299.qvr", 169299, 229000,
     "The Wastes: a droid and a dog walk in from beyond the fight's right edge, past a brawler there."},
    {"soak-346517.qvr", 346517, 271000,
     "The Wastes: a droid walks back in from beyond the fight's right edge, past a brawler there."},
    {"soak-484140.qvr", 484140, 165000,
     "The Wastes: a droid beyond the fight's right edge waits out a rebuild, then walks back in past a brawler."},
    {"soak-63352.qvr", 63352, 243000,
     "The Wastes: a droid thrown beyond the fight's right edge and struck there walks back in past a brawler."},
    {"soak-508816.qvr", 508816, 97000,
     "The Wastes: a droid thrown beyond the left edge, kept out there by the robot's blows and a rebuild."},
    {"soak-330760.qvr", 330760, 290000,
     "The Wastes: a droid thrown beyond the fight's right edge, kept out there by blows, dies out there."},
};

std::string withStory(std::string text, const char* story) {
    const std::size_t afterSeed = text.find('\n', text.find("\nseed ") + 1) + 1;
    text.insert(afterSeed, std::string("# ") + story + "\n");
    return text;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    std::printf("recorded %s: %zu bytes\n", path.c_str(), text.size());
}

fs::path replaysFolder() {
    const char* root = std::getenv("QV_SOURCE_DIR");
    return root ? fs::path(root) / "tests" / "replays" : fs::path();
}

TEST(ReplayFixtures, EveryRecordingKeptWithTheTestsReplaysExactly) {
    const fs::path folder = replaysFolder();
    ASSERT_FALSE(folder.empty()) << "run through ctest, which sets QV_SOURCE_DIR";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".qvr") files.push_back(entry.path());
    EXPECT_GE(files.size(), std::size(kScripted) + std::size(kFromRandomPlay));

    for (const fs::path& file : files) {
        const Recording recording = readRecordingFile(file.string());
        EXPECT_TRUE(recording.ended) << file;
        const WatchedReplay r = replayWatched(recording);
        EXPECT_EQ(r.outcome.result, ReplayOutcome::Result::AGREED)
            << file.filename() << ": " << r.outcome.message << "\n(if the game was meant to change, record it again: "
            << "see tests/replay/replay_fixtures_test.cpp)";
        EXPECT_EQ(r.finding, "") << file.filename();
    }
}

TEST(ReplayFixtures, DISABLED_RecordTheScriptedOnesAndRandomPlayAgain) {
    const fs::path folder = replaysFolder();
    ASSERT_FALSE(folder.empty()) << "set QV_SOURCE_DIR to the source tree";
    for (const Scripted& s : kScripted)
        writeFile(folder / s.file, withStory(recordScripted(s.script(), s.seed, s.start), s.story));
    for (const FromRandomPlay& r : kFromRandomPlay) {
        std::string text;
        RandomPlay play;
        play.seed = r.seed;
        play.playMs = r.playMs;
        const RandomPlayReport report = playRandomly(play, [&](std::string_view lines) { text += lines; });
        ASSERT_EQ(report.finding, "") << r.file;
        writeFile(folder / r.file, withStory(text, r.story));
    }
}

}  // namespace
