// Random play: a player pressing keys at random through every room, at logic steps of 1 to
// 100 ms, while everything that must always hold of the world is checked after every step
// (support/world_watch.h). A failure names the step and the actor and leaves the game's
// recording next to the tests, to be replayed with `quendravox --replay FILE --headless`.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "support/random_game.h"
#include "support/world_watch.h"

namespace {

// Half an hour in all, in both builds: a few seconds in the ordinary one, some ten under the
// sanitizers. `make soak` plays for hours.
constexpr int64_t kMinutesEach = 10;
constexpr int64_t kSeeds[] = {11, 23, 37};

std::string keepRecording(int64_t seed, const std::string& text) {
    const std::string path = "random-play-" + std::to_string(seed) + ".qvr";
    std::ofstream(path) << text;
    return path;
}

TEST(RandomPlay, HalfAnHourThroughEveryRoomKeepsTheWorldSound) {
    std::set<std::string> rooms;
    int robotsLost = 0;
    bool holeTaken = false;
    int64_t playMs = 0;
    const auto wallStart = std::chrono::steady_clock::now();

    for (int64_t seed : kSeeds) {
        // A won game ends; the next one carries on with the seed's remaining minutes.
        int64_t left = kMinutesEach * 60 * 1000;
        for (int64_t game = 0; left > 0; ++game) {
            std::string text;
            RandomPlay play;
            play.seed = seed + 1000 * game;
            play.playMs = left;
            const RandomPlayReport report = playRandomly(play, [&](std::string_view lines) { text += lines; });
            if (!report.finding.empty()) {
                ADD_FAILURE() << "seed " << play.seed << ": " << report.finding << "\n  replay: quendravox --replay "
                              << keepRecording(play.seed, text) << " --headless";
                break;
            }
            ASSERT_TRUE(report.won || report.playMs >= left) << "seed " << play.seed << " ended early";
            ASSERT_GT(report.playMs, 0);
            rooms.insert(report.rooms.begin(), report.rooms.end());
            for (std::size_t i = 1; i < report.rooms.size(); ++i)
                holeTaken = holeTaken || (report.rooms[i - 1] == "Graveyard" && report.rooms[i] == "Drillpod");
            robotsLost += report.robotsUsed - 1;
            playMs += report.playMs;
            left -= report.playMs;
            EXPECT_LE(report.strayRooms + report.strayActors, WorldWatch::kMostStrayObjects) << "seed " << play.seed;
        }
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("random play: %.1f min of play in %.1f s, %d robots lost, %zu rooms\n", playMs / 60000.0, wall,
                robotsLost, rooms.size());
    // The player must get about and get hurt, or the half hour proves little.
    EXPECT_EQ(rooms, (std::set<std::string>{"Drillpod", "Graveyard", "Technology Tree", "The Wastes", "Caves",
                                            "Monolith"}));
    EXPECT_TRUE(holeTaken) << "never down the Graveyard's hole";
    EXPECT_GE(robotsLost, 3);
}

}  // namespace
