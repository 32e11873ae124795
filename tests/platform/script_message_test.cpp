// What a broken scenario line says about itself: one readable line, whatever the line holds.
#include <string>

#include <gtest/gtest.h>

#include "platform/base/message_text.h"
#include "platform/headless/script.h"

namespace zedu {
namespace {

bool AllPrintable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

TEST(ScriptMessageTest, ControlBytesLongLinesAndNulsAreQuotedInTheError) {
    struct Case { std::string line; std::string expectedFragment; };
    const Case cases[] = {
        {"jump \x1b[2J\x1b]0;owned\x07", "\"jump \\x1b[2J\\x1b]0;owned\\x07\""},
        {std::string("wait 1\0 then more", 17), "\"wait 1\\0 then more\": expected seconds"},
        {"tap " + std::string(1 << 20, 'A'), "…\""},
        {"wait \xc2\x9b" "31m", "\\xc2\\x9b31m"},  // a C1 escape, as UTF-8
    };
    for (const Case& c : cases) {
        ScriptParseResult r = ParseScript(c.line + "\n", "s.txt");
        // A tap with a path is good; make the long one fail on a second line that quotes it.
        if (r.ok()) r = ParseScript(c.line.substr(4) + "\n", "s.txt");
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(AllPrintable(r.error)) << r.error.substr(0, 200);
        EXPECT_NE(r.error.find(c.expectedFragment), std::string::npos) << r.error.substr(0, 200);
        EXPECT_LT(r.error.size(), 400u);
    }
}

TEST(ScriptMessageTest, QuotedKeepsPrintableTextAndCutsByCharacters) {
    EXPECT_EQ(Quoted("Zedu \"and\" Duzozi \\ é"), "\"Zedu \\\"and\\\" Duzozi \\\\ é\"");
    EXPECT_EQ(Quoted("ééé", 2), "\"éé…\"");
    EXPECT_EQ(Quoted("\xff\xfe"), "\"\\xff\\xfe\"");
    EXPECT_EQ(Quoted(std::string("a\0b", 3)), "\"a\\0b\"");
    EXPECT_EQ(Printable("line\nbreak"), "line\\nbreak");
}

}  // namespace
}  // namespace zedu
