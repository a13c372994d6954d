// The web page's address: its parameters become the command line's own options, and the same
// parser checks them, so the page starts a game exactly as the program started that way does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/constants.h"
#include "options/command_line.h"
#include "options/page_address.h"

namespace {

using Args = std::vector<std::string>;

TEST(PageAddressTest, EachParameterThePageTakesBecomesItsOption) {
    struct Case {
        const char* query;
        Args args;
    };
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?demo", {"--demo"}},
        {"?demo&loop", {"--demo", "--loop"}},
        {"demo&&loop", {"--demo", "--loop"}},                   // no '?', an empty part
        {"?start-room=monolith", {"--start-room", "monolith"}},
        {"?demo=&start-room=%63aves", {"--demo", "--start-room", "caves"}},  // %-encoded, empty flag value
        {"?start-room=monolith#top", {"--start-room", "monolith"}},           // the fragment is no parameter
        {"?start-room=", {"--start-room", ""}},
        {"?start-room=a+b%2", {"--start-room", "a b%2"}},       // '+' a space, a broken escape kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const PageArguments page = argumentsOfQuery(c.query);
        EXPECT_EQ(page.error, "");
        EXPECT_EQ(page.args, c.args);
    }
}

TEST(PageAddressTest, AParameterThePageDoesNotTakeIsOneLineNamingIt) {
    struct Case {
        const char* query;
        const char* error;
    };
    const Case cases[] = {
        {"?demo&record=game.qvr", "the page takes start-room, demo and loop, not \"record\""},
        {"?autopilot", "the page takes start-room, demo and loop, not \"autopilot\""},
        {"?--demo", "the page takes start-room, demo and loop, not \"--demo\""},
        {"?demo=yes", "demo takes no value, not \"yes\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(argumentsOfQuery(c.query).error, c.error);
    }
}

TEST(PageAddressTest, TheCommandLineParserJudgesWhatTheAddressAsks) {
    const CommandLine demo = parseCommandLine(argumentsOfQuery("?demo&loop&start-room=monolith").args);
    EXPECT_EQ(demo.error, "");
    EXPECT_TRUE(demo.demo);
    EXPECT_TRUE(demo.loop);
    EXPECT_EQ(demo.start.room, Constants::ROOM_MONOLITH);

    EXPECT_EQ(parseCommandLine(argumentsOfQuery("?loop").args).error, "--loop goes with --demo");
    EXPECT_EQ(parseCommandLine(argumentsOfQuery("?start-room=moon").args).error.rfind("no room called \"moon\"", 0), 0u);
    EXPECT_EQ(parseCommandLine(argumentsOfQuery("?start-room=").args).error.rfind("no room called \"\"", 0), 0u);
}

}  // namespace
