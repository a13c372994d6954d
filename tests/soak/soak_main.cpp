// Random play for as long as asked, for `make soak`:
//   quendravox_soak --seed N --minutes M --replays DIR [--keep]
// plays games of random play (tests/support/random_game.h) from seed N until M minutes of
// play have passed, a won game making way for the next. Each game is recorded into DIR as it
// goes; a game in which something that must always hold did not keeps its recording, and its
// path is printed with the finding. A clean game's recording is deleted. A recording left
// behind without a finding printed is that of a game that crashed: it replays up to the crash.
// --keep keeps every game's recording.
// Exit status 0 when nothing was found, 1 when something was, 2 for a bad command line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "support/random_game.h"

namespace {

struct Options {
    long long seed = 1;
    double minutes = 10;
    std::string replays = ".";
    bool keep = false;  // keep every recording, not only those with findings
};

// Resident memory in MB, from /proc/self/statm.
double residentMb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--keep") {
            o.keep = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (option == "--seed") o.seed = std::atoll(value);
        else if (option == "--minutes") o.minutes = std::atof(value);
        else if (option == "--replays") o.replays = value;
        else return false;
    }
    return o.minutes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: quendravox_soak --seed N --minutes M --replays DIR [--keep]\n");
        return 2;
    }
    std::filesystem::create_directories(options.replays);
    const auto wallStart = std::chrono::steady_clock::now();
    int64_t left = static_cast<int64_t>(options.minutes * 60 * 1000);
    int64_t played = 0, steps = 0;
    int findings = 0, robotsLost = 0, won = 0, games = 0;
    double firstGameMb = 0;  // resident memory once the first game has warmed everything up

    while (left > 0) {
        RandomPlay play;
        play.seed = options.seed + 1000LL * games++;
        play.playMs = left;
        const std::string path = options.replays + "/soak-" + std::to_string(play.seed) + ".qvr";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            std::fprintf(stderr, "soak: cannot write %s\n", path.c_str());
            return 2;
        }
        const RandomPlayReport report = playRandomly(play, [file](std::string_view lines) {
            std::fwrite(lines.data(), 1, lines.size(), file);
            std::fflush(file);
        });
        std::fclose(file);

        played += report.playMs;
        steps += report.steps;
        robotsLost += report.robotsUsed - 1;
        won += report.won ? 1 : 0;
        left -= report.playMs;
        if (report.finding.empty()) {
            if (!options.keep) std::filesystem::remove(path);
        } else {
            ++findings;
            std::printf("soak: seed %lld: FINDING: %s\n  replay: quendravox --replay %s --headless\n", static_cast<long long>(play.seed),
                        report.finding.c_str(), path.c_str());
        }
        if (games == 1) firstGameMb = residentMb();
        if (report.playMs <= 0) break;  // a game that cannot start would loop for ever
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("soak: seed %lld: %.1f min of play (%lld logic steps, %d games, %d won, %d robots lost) in %.1f s, "
                "%d finding(s); resident memory %.0f MB after the first game, %.0f MB at the end\n",
                options.seed, played / 60000.0, static_cast<long long>(steps), games, won, robotsLost, wall, findings,
                firstGameMb, residentMb());
    return findings == 0 ? 0 : 1;
}
