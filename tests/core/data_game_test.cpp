/*
 * Checks the player record against its JSON form in both directions: a fresh record writes one
 * fixed line, a record full of edge values comes back as the same text, and a table of partial or
 * damaged documents shows what reading keeps and what it repairs. A single parameterised test runs
 * the table; it lays a row's expected members over the fresh line and compares the whole record,
 * so a stray change in another member fails too. The repair count must equal the number of logged
 * lines, which is why the log is cleared before the read.
 */
#include "core/data_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/res/record_json.h"

namespace zedu {
namespace {

// The neighbouring literals join into one line without breaks. The comparison is on text, so
// member order counts as well as the values: a new, renamed or moved member, or a changed default,
// has to be entered here too.
const char* const kFreshDataGame =
    R"({"rateUs":false,"firstOpen":true,"audioEnable":true,"vibrateEnable":true,"adCurrency":0,)"
    R"("levelHighest":1,"skinHead":"skin.head.01","skinShirt":"skin.shirt.01","skinPant":"skin.pant.01",)"
    R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01"],"listPuzzleData":[],)"
    R"("musicVolume":100,"soundVolume":100,"fullscreen":false})";

TEST(DataGame, FreshRecordIsTheDocumentedLine) {
    EXPECT_EQ(WriteRecordJson(DataGame{}), kFreshDataGame);
    // The same line has to come out by way of the JSON tree, so the direct writer and the tree
    // dump cannot drift apart in order or formatting.
    EXPECT_EQ(DumpJsonLine(RecordToJson(DataGame{})), kFreshDataGame);  // the analytics rule's view of it
}

TEST(DataGame, EveryMemberSurvivesReadAndWrite) {
    // Edge values of every field's range, and strings that need escaping.
    const std::string text =
        R"({"rateUs":true,"firstOpen":false,"audioEnable":false,"vibrateEnable":false,"adCurrency":2147483647,)"
        R"("levelHighest":43,"skinHead":"skin.head.07","skinShirt":"a \"quoted\" \\ back/slash \n\u0001 é✓",)"
        R"("skinPant":"","skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.07",)"
        R"("a \"quoted\" \\ back/slash \n\u0001 é✓",""],"listPuzzleData":[-1,0,2147483647],)"
        R"("musicVolume":0,"soundVolume":100,"fullscreen":true})";
    Json doc;
    std::string error;
    ASSERT_TRUE(ParseJsonObject(text, doc, error)) << error;
    DataGame g;
    // No repairs are expected only because the document is consistent: the three worn outfits, odd
    // strings included, are listed as owned, and so are the three default ones. Leaving one out
    // would trigger a repair.
    EXPECT_EQ(ReadRecordJson(g, doc, "DataGame"), 0);
    EXPECT_EQ(g.levelHighest, 43);
    EXPECT_EQ(g.adCurrency, INT32_MAX);
    EXPECT_EQ(g.skinShirt, "a \"quoted\" \\ back/slash \n\x01 é✓");
    // Only text in the writer's own form can match, so the document above keeps the member order
    // and escapes that the writer produces.
    EXPECT_EQ(WriteRecordJson(g), text);
}

// One row of the table. `loaded` names only what differs from a fresh record, so {} means that all
// defaults remain; a list given there is the complete list after reading. With several repairs,
// `line` needs to match only one of them.
struct ReadCase {
    const char* doc;
    const char* loaded;  // members that differ from a fresh record after reading
    int repairs;         // lines logged: members refused, numbers clamped, elements dropped, ...
    const char* line;    // part of a logged line, or nullptr when nothing is repaired
};

// GoogleTest finds this through the argument's type, so it must stay in the same namespace as
// ReadCase. A failing row then prints its document instead of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.doc; }

class DataGameRead : public ::testing::TestWithParam<ReadCase> {};

// Parsing has to succeed first: the rows hold well-formed JSON whose contents are wrong, not
// broken text. Assigning a member replaces it whole, so a row's list is not merged with the
// default one.
TEST_P(DataGameRead, KeepsAllTheStoredProgressItCanAndSaysWhatItRepaired) {
    const ReadCase& c = GetParam();
    Json doc;
    std::string error;
    ASSERT_TRUE(ParseJsonObject(c.doc, doc, error)) << error;
    // Earlier rows leave their lines in the log, so without this the line count below would
    // include them.
    Log::Clear();
    DataGame g;
    int repairs = ReadRecordJson(g, doc, "DataGame");

    Json expected = Json::parse(kFreshDataGame);
    Json loaded = Json::parse(c.loaded);
    for (auto& [k, v] : loaded.items()) expected[k] = v;
    EXPECT_EQ(WriteRecordJson(g), DumpJsonLine(expected));
    EXPECT_EQ(repairs, c.repairs);
    EXPECT_EQ(static_cast<int>(Log::Lines().size()), c.repairs);  // one line each
    if (c.line) {
        EXPECT_TRUE(Log::Contains(c.line)) << c.doc;
    }
}

// The three default outfits as the inside of a JSON list, without brackets, so a row can put
// elements before or after them. It is a raw literal of its own: rows close theirs, name the macro
// and open a new one, and the compiler joins the pieces. Rows need it because a list lacking a
// default counts as a repair.
#define OWNED R"("skin.head.01","skin.shirt.01","skin.pant.01")"

// A whole number written as 2.0 is accepted, 12.5 is refused. Numbers out of range are clamped, so
// 256 gives 43 and keeps the progress. The two lists treat a bad element differently: an outfit is
// dropped, but a puzzle result becomes -1, since removing it would shift the later results to
// other levels. Two repeated ids make one log line, whereas two unreadable outfits make two. In
// the last row the missing defaults go in front of the stored ids, which keep their order.
INSTANTIATE_TEST_SUITE_P(
    Members, DataGameRead,
    ::testing::Values(
        ReadCase{R"({})", R"({})", 0, nullptr},
        ReadCase{R"({"levelHighest":5,"adCurrency":10})", R"({"levelHighest":5,"adCurrency":10})", 0, nullptr},
        ReadCase{R"({"extra":1,"nested":{"a":[1]},"rateUs":true})", R"({"rateUs":true})", 0, nullptr},
        ReadCase{R"({"adCurrency":2147483647})", R"({"adCurrency":2147483647})", 0, nullptr},
        // The volumes came later: a document without them plays at full volume ({} above);
        // one out of range is clamped into 0..100.
        ReadCase{R"({"musicVolume":40,"soundVolume":0})", R"({"musicVolume":40,"soundVolume":0})", 0, nullptr},
        ReadCase{R"({"musicVolume":150,"soundVolume":-5})", R"({"musicVolume":100,"soundVolume":0})", 2,
                 "DataGame.musicVolume: 150 is outside 0..100; kept 100"},
        ReadCase{R"({"levelHighest":2.0})", R"({"levelHighest":2})", 0, nullptr},
        // Out of range: the nearest value in range, never the default when that keeps more.
        ReadCase{R"({"levelHighest":255})", R"({"levelHighest":43})", 1,
                 "DataGame.levelHighest: 255 is outside 1..43; kept 43"},
        ReadCase{R"({"levelHighest":256,"adCurrency":7})", R"({"levelHighest":43,"adCurrency":7})", 1,
                 "DataGame.levelHighest: 256 is outside 1..43; kept 43"},
        ReadCase{R"({"levelHighest":1e30})", R"({"levelHighest":43})", 1, "kept 43"},
        ReadCase{R"({"levelHighest":0,"listPuzzleData":[-1,0,12]})", R"({"levelHighest":1,"listPuzzleData":[-1,0,12]})",
                 1, "DataGame.levelHighest: 0 is outside 1..43; kept 1"},
        ReadCase{R"({"levelHighest":-1})", R"({})", 1, "DataGame.levelHighest: -1 is outside 1..43; kept 1"},
        ReadCase{R"({"adCurrency":2147483648})", R"({"adCurrency":2147483647})", 1,
                 "DataGame.adCurrency: 2147483648 is outside 0..2147483647; kept 2147483647"},
        ReadCase{R"({"adCurrency":18446744073709551615})", R"({"adCurrency":2147483647})", 1, "kept 2147483647"},
        ReadCase{R"({"adCurrency":-1})", R"({})", 1, "DataGame.adCurrency: -1 is outside 0..2147483647; kept 0"},
        ReadCase{R"({"adCurrency":-2147483648})", R"({})", 1, "DataGame.adCurrency: -2147483648 is outside"},
        ReadCase{R"({"adCurrency":-1e300})", R"({})", 1, "kept 0"},
        // Of the wrong kind: the default.
        ReadCase{R"({"levelHighest":12.5})", R"({})", 1, "DataGame.levelHighest: expected an integer, found 12.5"},
        ReadCase{R"({"adCurrency":"5"})", R"({})", 1, "DataGame.adCurrency: expected an integer"},
        ReadCase{R"({"rateUs":1,"audioEnable":false})", R"({"audioEnable":false})", 1, "DataGame.rateUs: "},
        ReadCase{R"({"vibrateEnable":null})", R"({})", 1, "DataGame.vibrateEnable: "},
        ReadCase{R"({"skinHead":5})", R"({})", 1, "DataGame.skinHead: expected a string"},
        ReadCase{R"({"skinUnlocked":"skin.head.01"})", R"({})", 1, "DataGame.skinUnlocked: expected a list"},
        // Lists keep their good elements.
        ReadCase{R"({"skinUnlocked":[)" OWNED R"(,"skin.head.02","skin.shirt.03",null],"skinHead":"skin.head.02"})",
                 R"({"skinUnlocked":[)" OWNED R"(,"skin.head.02","skin.shirt.03"],"skinHead":"skin.head.02"})", 1,
                 "DataGame.skinUnlocked: at /5: expected a string, found null; dropped the element"},
        ReadCase{R"({"skinUnlocked":[3,)" OWNED R"(,{}]})", R"({})", 2, "DataGame.skinUnlocked: at /0: "},
        // ... and a puzzle result keeps its level: what cannot be read is "no entry yet".
        ReadCase{R"({"listPuzzleData":[5,7,12,"x",-1]})", R"({"listPuzzleData":[5,7,12,-1,-1]})", 1,
                 R"(DataGame.listPuzzleData: at /3: expected an integer, found "x"; kept -1 in its place)"},
        ReadCase{R"({"listPuzzleData":[1,2.5,9]})", R"({"listPuzzleData":[1,-1,9]})", 1, "at /1: "},
        ReadCase{R"({"listPuzzleData":[-7,3000000000]})", R"({"listPuzzleData":[-1,2147483647]})", 2,
                 "DataGame.listPuzzleData: at /1: 3000000000 is outside -1..2147483647; kept 2147483647"},
        // Owned and worn outfits agree.
        ReadCase{R"({"skinHead":"skin.head.02"})", R"({})", 1,
                 R"(DataGame.skinHead: "skin.head.02" is not owned; wearing skin.head.01)"},
        ReadCase{R"({"skinPant":"skin.pant.04","skinShirt":"x","skinUnlocked":[)" OWNED R"(,"skin.pant.04"]})",
                 R"({"skinPant":"skin.pant.04","skinUnlocked":[)" OWNED R"(,"skin.pant.04"]})", 1,
                 R"(DataGame.skinShirt: "x" is not owned; wearing skin.shirt.01)"},
        ReadCase{R"({"skinUnlocked":[)" OWNED R"(,"skin.pant.02","skin.head.01","skin.pant.02"]})",
                 R"({"skinUnlocked":[)" OWNED R"(,"skin.pant.02"]})", 1,
                 "DataGame.skinUnlocked: 2 repeated ids; kept each id once"},
        ReadCase{R"({"skinUnlocked":["skin.pant.02","skin.shirt.01"]})",
                 R"({"skinUnlocked":["skin.head.01","skin.pant.01","skin.pant.02","skin.shirt.01"]})", 1,
                 "DataGame.skinUnlocked: lacked the default outfits skin.head.01, skin.pant.01; owned again"}));

#undef OWNED

}  // namespace
}  // namespace zedu
