// Text from outside, quoted in a message: short enough to read, and nothing in it can cut the
// message or reach the terminal as a control code.

#include <gtest/gtest.h>

#include <string>

#include "platform/system/quoted_text.h"

namespace {

TEST(QuotedText, ShowsAtMostSixtyCharactersAndEveryByteAsSomethingPrintable) {
    const std::string sixty(60, 'a');
    const std::string e = "\xC3\xA9";  // é, two bytes of UTF-8
    std::string sixtyOneE;
    for (int i = 0; i < 61; ++i) sixtyOneE += e;
    struct Case {
        std::string what, text, quoted;
    };
    const Case cases[] = {
        {"plain", "moon", "\"moon\""},
        {"empty", "", "\"\""},
        {"exactly sixty", sixty, "\"" + sixty + "\""},
        {"one more is cut", sixty + "b", "\"" + sixty + "...\""},
        {"a hundred thousand", std::string(100000, 'z'), "\"" + std::string(60, 'z') + "...\""},
        {"cut between characters, not inside one", sixtyOneE, std::string("\"").append(sixtyOneE, 0, 120).append("...\"")},
        {"a NUL byte", std::string("a\0b", 3), "\"a\\x00b\""},
        {"control codes", "\x1b[31m\r\n\x7f", "\"\\x1b[31m\\x0d\\x0a\\x7f\""},
        {"quotes and backslashes", "say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::QuotedText(c.text), c.quoted) << c.what;
}

}  // namespace
