// The command line: where play begins, and one clear line for anything not understood.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/constants.h"
#include "app/utils.h"
#include "options/command_line.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

// With no arguments the parser reports no error and places the start in the drillpod at x 388, y
// 450; EXPECT_FLOAT_EQ lets those coordinates differ by a few units in the last place.
TEST(CommandLineTest, WithoutOptionsANewGameBeginsInTheDrillpod) {
    const CommandLine line = parseCommandLine({});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.start.room, Constants::ROOM_DRILLPOD);
    EXPECT_FLOAT_EQ(line.start.x, 388);
    EXPECT_FLOAT_EQ(line.start.y, 450);
}

// Each case pairs an argument list with the room it must select, covering six room names, the
// joined --start-room=ROOM form and a repeated option. The parsed position is then checked against
// the loaded room, so a start point inside a wall or an exit fails here even when the room is
// right.
TEST(CommandLineTest, StartRoomPutsTheRobotOnFreeFloorOfThatRoom) {
    struct Case { std::vector<std::string> args; int room; };
    const Case cases[] = {
        {{"--start-room", "drillpod"}, Constants::ROOM_DRILLPOD},
        {{"--start-room", "graveyard"}, Constants::ROOM_GRAVEYARD},
        {{"--start-room", "techtree"}, Constants::ROOM_TECHTREE},
        {{"--start-room", "wastes"}, Constants::ROOM_WASTES},
        {{"--start-room", "caves"}, Constants::ROOM_CAVES},
        {{"--start-room", "monolith"}, Constants::ROOM_MONOLITH},
        {{"--start-room=monolith"}, Constants::ROOM_MONOLITH},
        {{"--start-room", "caves", "--start-room", "wastes"}, Constants::ROOM_WASTES},  // the last one counts
    };
    // Declared once, outside the loop, so every case loads its room in the same running program.
    GameFixture game;  // rooms are built in a running program
    for (const Case& c : cases) {
        // The last argument is the room name in every case but the joined one, where it is the
        // whole --start-room=monolith, so each failure shows which case it came from.
        SCOPED_TRACE(c.args.back());
        const CommandLine line = parseCommandLine(c.args);
        // ASSERT returns from the whole test, not just this case, so a parse error stops the
        // checks before loadRoom is handed the room of a failed parse.
        ASSERT_EQ(line.error, "");
        EXPECT_EQ(line.start.room, c.room);

        // A place a player could stand: on the floor, off the walls, outside the exits.
        const auto room = tRoom::loadRoom(line.start.room);
        const float x = line.start.x, y = line.start.y;
        // x must lie strictly between 0 and the room's width; y may equal yThreshold, so that
        // boundary counts as floor, and must stay below the height.
        EXPECT_GT(x, 0);
        EXPECT_LT(x, room->width);
        EXPECT_GE(y, room->yThreshold);
        EXPECT_LT(y, room->height);
        // The unwalkable areas and the exit regions are read as four rectangles each, stored as
        // parallel X1, Y1, X2, Y2 arrays; the point must fall in none of the eight.
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FALSE(isPointInRect(x, y, room->unwalkableAreaX1[i], room->unwalkableAreaY1[i],
                                       room->unwalkableAreaX2[i], room->unwalkableAreaY2[i]));
            EXPECT_FALSE(isPointInRect(x, y, room->exitRegionX1[i], room->exitRegionY1[i], room->exitRegionX2[i],
                                       room->exitRegionY2[i]));
        }
    }
}

// Each case lists words the single-line error must contain. An unknown or wrongly capitalised room
// is quoted and the message names a real room, so valid choices are offered; an empty value is
// quoted as two quote marks, a missing value names the option, and a stray word or unknown flag is
// quoted as given.
TEST(CommandLineTest, AnythingNotUnderstoodIsOneLineNamingIt) {
    struct Case { std::vector<std::string> args; std::vector<std::string> mentions; };
    const Case cases[] = {
        {{"--start-room", "moon"}, {"\"moon\"", "monolith"}},
        {{"--start-room", "Monolith"}, {"\"Monolith\"", "monolith"}},
        {{"--start-room="}, {"\"\"", "drillpod"}},
        {{"--start-room"}, {"--start-room", "caves"}},
        {{"--loud"}, {"\"--loud\""}},
        {{"--window-scale"}, {"--window-scale", "1 to 8"}},
        {{"--window-scale", "0"}, {"--window-scale", "\"0\""}},
        {{"--window-scale", "9"}, {"\"9\""}},
        {{"--window-scale=2x"}, {"\"2x\""}},
        {{"--window-scale", "-3"}, {"\"-3\""}},
        {{"monolith"}, {"\"monolith\""}},
        {{"--start-room", "monolith", "--loud"}, {"\"--loud\""}},
        {{"--timing-log"}, {"--timing-log", "file"}},
        {{"--timing-log="}, {"--timing-log", "file"}},
        {{"--replay"}, {"--replay needs a file name"}},
        {{"--replay="}, {"--replay needs a file name"}},
        {{"--record", "--headless"}, {"--record needs a file name"}},
        {{"--record", ""}, {"--record needs a file name"}},
        {{"--record=--replay=x"}, {"--record needs a file name"}},
        {{"--replay", "a.qvr", "--replay=b.qvr"}, {"--replay is given twice"}},
        {{"--fast"}, {"unknown option \"--fast\""}},
        {{"a.qvr"}, {"unknown option \"a.qvr\""}},
        // What is quoted is cut short: an argument may be as long as the system allows.
        {{"--start-room", std::string(128 * 1024, 'x')}, {"\"" + std::string(60, 'x') + "...\""}},
        {{std::string(128 * 1024, '-')}, {"unknown option \"" + std::string(60, '-') + "...\""}},
    };
    // For every case the error must be non-empty, free of newlines and under 300 bytes whatever
    // the input length; the 128 KiB arguments above can meet this only because they are quoted as
    // their first 60 characters and an ellipsis.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_NE(line.error, "");
        EXPECT_EQ(line.error.find('\n'), std::string::npos);
        EXPECT_LT(line.error.size(), 300u);
        // Streaming the whole error into the failure message shows what was actually said when an
        // expected word is missing.
        for (const std::string& word : c.mentions) EXPECT_NE(line.error.find(word), std::string::npos) << line.error;
    }
}

// The spaced and the joined forms both set the file name. Only the first '=' separates option from
// value, so with=equals.qvr stays whole, and --headless appears here only beside --replay.
TEST(CommandLineTest, RecordAndReplayTakeTheirFileEitherWay) {
    struct Case {
        std::vector<std::string> args;
        std::string record, replay;
        bool headless;
    };
    const Case cases[] = {
        {{"--record", "a.qvr"}, "a.qvr", "", false},
        {{"--record=a.qvr"}, "a.qvr", "", false},
        {{"--replay", "b.qvr"}, "", "b.qvr", false},
        {{"--headless", "--replay=b.qvr"}, "", "b.qvr", true},
        {{"--replay=with=equals.qvr", "--headless"}, "", "with=equals.qvr", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.error, "");
        EXPECT_EQ(line.recordTo, c.record);
        EXPECT_EQ(line.replayFrom, c.replay);
        EXPECT_EQ(line.headless, c.headless);
    }
}

// The same five options given spaced and given joined must parse to identical seed, step, room and
// scale.
TEST(CommandLineTest, EveryOptionThatTakesAValueTakesItAfterAnEqualsSign) {
    const std::vector<std::string> spaced = {"--autopilot", "--seed", "7", "--step", "5", "--start-room", "caves",
                                             "--window-scale", "3"};
    const std::vector<std::string> joined = {"--autopilot", "--seed=7", "--step=5", "--start-room=caves",
                                             "--window-scale=3"};
    // The braced list holds the two argument lists, so the checks run once for each form.
    for (const auto& args : {spaced, joined}) {
        const CommandLine line = parseCommandLine(args);
        ASSERT_EQ(line.error, "");
        EXPECT_EQ(line.seed, 7);
        EXPECT_EQ(line.stepMs, 5);
        EXPECT_EQ(line.start.room, Constants::ROOM_CAVES);
        EXPECT_EQ(line.windowScale, 3);
    }
    // Every option the usage lists with a value.
    const std::string usage = usageText();
    // Usage entries start after a newline and two spaces and run to the next double space, so a
    // line such as "  --seed N    text" gives the entry "--seed N". An entry without a space is a
    // flag and is skipped; for the rest, OPTION=x may fail on its value but must not be called an
    // unknown option, which keeps the parser in step with the usage text.
    for (std::size_t at = usage.find("\n  --"); at != std::string::npos; at = usage.find("\n  --", at + 1)) {
        // at points at the newline, so at + 3 skips it and the two spaces; the length is the
        // distance from there to the double space.
        const std::string entry = usage.substr(at + 3, usage.find("  ", at + 3) - at - 3);
        const auto space = entry.find(' ');
        if (space == std::string::npos) continue;
        SCOPED_TRACE(entry);
        const CommandLine line = parseCommandLine({entry.substr(0, space) + "=x"});
        EXPECT_EQ(line.error.find("unknown option"), std::string::npos) << line.error;
    }
}

// Conflicting options give one exact sentence and never the full usage. The option named first
// does not follow argument order: --replay F --timing-log t still names --timing-log first, and
// --headless alone leaves off the ", not ..." part.
TEST(CommandLineTest, OptionsThatDoNotGoTogetherSaySoInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--demo", "--autopilot"}, "--demo and --autopilot do not go together"},
        {{"--autopilot", "--replay", "F"}, "--autopilot and --replay do not go together"},
        {{"--demo", "--record", "F"}, "--demo and --record do not go together"},
        {{"--record", "a.qvr", "--replay", "b.qvr"}, "--record and --replay do not go together"},
        {{"--headless", "--demo"}, "--headless goes with --replay FILE, not --demo"},
        {{"--headless"}, "--headless goes with --replay FILE"},
        {{"--record", "a.qvr", "--headless"}, "--headless goes with --replay FILE, not --record"},
        {{"--loop", "--autopilot"}, "--loop goes with --demo, not --autopilot"},
        {{"--step", "5", "--seed", "2"}, "--step goes with --autopilot"},
        {{"--seed", "2", "--replay", "F"}, "--seed goes with --autopilot, not --replay"},
        // The timing log measures the window's frames: the autopilot has none, and a recording or
        // replay measures nothing.
        {{"--autopilot", "--timing-log", "t"}, "--timing-log and --autopilot do not go together"},
        {{"--timing-log=t", "--record", "F"}, "--timing-log and --record do not go together"},
        {{"--replay", "F", "--timing-log", "t"}, "--timing-log and --replay do not go together"},
        // A replay begins where its recording did.
        {{"--replay=F", "--start-room=caves"}, "--start-room and --replay do not go together"},
        {{"--start-room", "caves", "--replay", "F", "--headless"}, "--start-room and --replay do not go together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.error, c.error);
        EXPECT_FALSE(line.showUsage);
    }
}

// Only an argument the parser cannot place at all, including a single-dash flag or a bare word,
// asks for the full usage; a known option with a bad value gets its one line alone.
TEST(CommandLineTest, OnlyOptionsTheGameDoesNotKnowShowTheWholeUsage) {
    struct Case { std::vector<std::string> args; bool showUsage; };
    const Case cases[] = {
        {{"--loud"}, true},
        {{"-x"}, true},
        {{"monolith"}, true},
        {{"--start-room", "moon"}, false},
        {{"--window-scale", "12"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(parseCommandLine(c.args).showUsage, c.showUsage);
    }
}

// unpaced defaults to false so most rows can leave it out, and a scale of 0 is expected whenever
// --window-scale is absent. These flags combine with --demo, --record and --replay without error.
TEST(CommandLineTest, WindowOptionsHelpAndVersionAreReadWithTheOthers) {
    struct Case {
        std::vector<std::string> args;
        bool fullscreen, help, version;
        int scale;
        int room;
        bool unpaced = false;
    };
    const Case cases[] = {
        {{}, false, false, false, 0, Constants::ROOM_DRILLPOD},
        {{"--fullscreen"}, true, false, false, 0, Constants::ROOM_DRILLPOD},
        {{"--unpaced"}, false, false, false, 0, Constants::ROOM_DRILLPOD, true},
        {{"--unpaced", "--demo", "--start-room", "caves"}, false, false, false, 0, Constants::ROOM_CAVES, true},
        {{"--record", "game.qvr", "--unpaced"}, false, false, false, 0, Constants::ROOM_DRILLPOD, true},
        {{"--window-scale", "3"}, false, false, false, 3, Constants::ROOM_DRILLPOD},
        {{"--window-scale=1", "--start-room", "caves"}, false, false, false, 1, Constants::ROOM_CAVES},
        {{"--window-scale", "8", "--fullscreen"}, true, false, false, 8, Constants::ROOM_DRILLPOD},
        {{"--help"}, false, true, false, 0, Constants::ROOM_DRILLPOD},
        {{"-h"}, false, true, false, 0, Constants::ROOM_DRILLPOD},
        {{"--version"}, false, false, true, 0, Constants::ROOM_DRILLPOD},
        {{"--record", "game.qvr", "--fullscreen"}, true, false, false, 0, Constants::ROOM_DRILLPOD},
        {{"--start-room", "monolith", "--record", "game.qvr"}, false, false, false, 0, Constants::ROOM_MONOLITH},
        {{"--replay", "game.qvr", "--headless"}, false, false, false, 0, Constants::ROOM_DRILLPOD},
        {{"--replay=game.qvr", "--window-scale=3"}, false, false, false, 3, Constants::ROOM_DRILLPOD},
    };
    for (const Case& c : cases) {
        // front() is not valid on an empty vector, so the no-argument case is traced as (none).
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.front());
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.error, "");
        EXPECT_EQ(line.fullscreen, c.fullscreen);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.windowScale, c.scale);
        EXPECT_EQ(line.start.room, c.room);
        EXPECT_EQ(line.unpaced, c.unpaced);
    }
}

// A timing log is accepted with plain play and with --demo; as with --start-room, a repeated
// --timing-log keeps its last file.
TEST(CommandLineTest, TheTimingLogGoesWithAnyWayOfPlayingInTheWindow) {
    struct Case { std::vector<std::string> args; std::string file; bool demo; };
    const Case cases[] = {
        {{}, "", false},
        {{"--timing-log", "times.txt"}, "times.txt", false},
        {{"--timing-log=/tmp/t", "--demo", "--start-room", "caves"}, "/tmp/t", true},
        {{"--demo", "--timing-log", "a", "--timing-log", "b"}, "b", true},  // the last one counts
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.error, "");
        EXPECT_EQ(line.timingLog, c.file);
        EXPECT_EQ(line.demo, c.demo);
    }
}

// Each option must start a line after two spaces, with its placeholder word when it takes a value;
// the usage must end in a newline, and the version text must begin with the program's name and a
// space, rfind at position 0 being a starts-with test.
TEST(CommandLineTest, TheUsageListsEveryOptionOnItsOwnLine) {
    const std::string usage = usageText();
    for (const char* option : {"--start-room ROOM", "--fullscreen", "--window-scale N", "--unpaced", "--record FILE",
                               "--replay FILE", "--headless", "--demo", "--loop", "--autopilot", "--seed N", "--step MS",
                               "--timing-log FILE", "--help", "--version"})
        EXPECT_NE(usage.find(std::string("\n  ") + option), std::string::npos) << option;
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_EQ(versionText().rfind("Quendravox ", 0), 0u);
}

// Without --seed or --step both the demo and the autopilot use seed 1 and a 16 ms step; option
// order does not matter, seed 0 is accepted, and steps 1 and 100 sit at the edges of the allowed
// range.
TEST(CommandLineTest, TheAutopilotPlaysHeadlessWithItsSeedAndStepOrInTheWindowAsADemo) {
    struct Case { std::vector<std::string> args; bool demo, loop, autopilot; int seed, stepMs, room; };
    const Case cases[] = {
        {{"--demo"}, true, false, false, 1, 16, Constants::ROOM_DRILLPOD},
        {{"--autopilot"}, false, false, true, 1, 16, Constants::ROOM_DRILLPOD},
        {{"--autopilot", "--seed", "3", "--step", "33"}, false, false, true, 3, 33, Constants::ROOM_DRILLPOD},
        {{"--step=1", "--seed=0", "--autopilot"}, false, false, true, 0, 1, Constants::ROOM_DRILLPOD},
        {{"--autopilot", "--step", "100", "--start-room", "monolith"}, false, false, true, 1, 100,
         Constants::ROOM_MONOLITH},
        {{"--start-room=caves", "--demo"}, true, false, false, 1, 16, Constants::ROOM_CAVES},
        {{"--demo", "--loop"}, true, true, false, 1, 16, Constants::ROOM_DRILLPOD},
        {{"--loop", "--start-room", "monolith", "--demo"}, true, true, false, 1, 16, Constants::ROOM_MONOLITH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_EQ(line.error, "");
        EXPECT_EQ(line.demo, c.demo);
        EXPECT_EQ(line.loop, c.loop);
        EXPECT_EQ(line.autopilot, c.autopilot);
        EXPECT_EQ(line.seed, c.seed);
        EXPECT_EQ(line.stepMs, c.stepMs);
        EXPECT_EQ(line.start.room, c.room);
    }
}

// Step values must be whole numbers from 1 to 100, so 0, 101 and 16ms are rejected and quoted; a
// negative seed is rejected, a missing one is asked for as a number, and --seed, --step and --loop
// outside their mode name the mode they need.
TEST(CommandLineTest, AutopilotNumbersOutOfPlaceOrRangeAreOneLineNamingThem) {
    struct Case { std::vector<std::string> args; std::vector<std::string> mentions; };
    const Case cases[] = {
        {{"--seed", "2"}, {"--autopilot"}},
        {{"--demo", "--step", "5"}, {"--autopilot"}},
        {{"--autopilot", "--step", "0"}, {"\"0\"", "1 to 100"}},
        {{"--autopilot", "--step", "101"}, {"\"101\""}},
        {{"--autopilot", "--step", "16ms"}, {"\"16ms\""}},
        {{"--autopilot", "--seed", "-1"}, {"\"-1\""}},
        {{"--autopilot", "--seed"}, {"--seed", "number"}},
        {{"--demo", "--autopilot"}, {"--demo", "--autopilot"}},
        {{"--loop"}, {"--loop", "--demo"}},
        {{"--loop", "--autopilot"}, {"--loop", "--demo"}},
        {{"--loop", "--start-room", "monolith"}, {"--loop", "--demo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const CommandLine line = parseCommandLine(c.args);
        ASSERT_NE(line.error, "");
        EXPECT_EQ(line.error.find('\n'), std::string::npos);
        for (const std::string& word : c.mentions) EXPECT_NE(line.error.find(word), std::string::npos) << line.error;
    }
}

}  // namespace
