#include "core/data_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/res/record_json.h"

namespace zedu {
namespace {

const char* const kFreshDataGame =
    R"({"rateUs":false,"firstOpen":true,"audioEnable":true,"vibrateEnable":true,"adCurrency":0,)"
    R"("levelHighest":1,"skinHead":"skin.head.01","skinShirt":"skin.shirt.01","skinPant":"skin.pant.01",)"
    R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01"],"listPuzzleData":[]})";

TEST(DataGame, FreshRecordIsTheDocumentedLine) {
    EXPECT_EQ(WriteRecordJson(DataGame{}), kFreshDataGame);
    EXPECT_EQ(DumpJsonLine(RecordToJson(DataGame{})), kFreshDataGame);  // the analytics rule's view of it
}

TEST(DataGame, EveryMemberSurvivesReadAndWrite) {
    // Edge values of every field kind, and strings that need escaping.
    const std::string text =
        R"({"rateUs":true,"firstOpen":false,"audioEnable":false,"vibrateEnable":false,"adCurrency":-2147483648,)"
        R"("levelHighest":255,"skinHead":"skin.head.07","skinShirt":"a \"quoted\" \\ back/slash \n\u0001 é✓",)"
        R"("skinPant":"","skinUnlocked":[],"listPuzzleData":[-1,0,2147483647]})";
    Json doc;
    std::string error;
    ASSERT_TRUE(ParseJsonObject(text, doc, error)) << error;
    DataGame g;
    EXPECT_EQ(ReadRecordJson(g, doc, "DataGame"), 0);
    EXPECT_EQ(g.levelHighest, 255);
    EXPECT_EQ(g.adCurrency, INT32_MIN);
    EXPECT_EQ(g.skinShirt, "a \"quoted\" \\ back/slash \n\x01 é✓");
    EXPECT_EQ(WriteRecordJson(g), text);
}

struct ReadCase {
    const char* doc;
    const char* loaded;    // members that differ from a fresh record after reading
    const char* refused;   // the member named in the log, or nullptr when all load
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.doc; }

class DataGameRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DataGameRead, LoadsWhatFitsAndKeepsDefaultsForTheRest) {
    const ReadCase& c = GetParam();
    Json doc;
    std::string error;
    ASSERT_TRUE(ParseJsonObject(c.doc, doc, error)) << error;
    Log::Clear();
    DataGame g;
    int refused = ReadRecordJson(g, doc, "DataGame");

    Json expected = Json::parse(kFreshDataGame);
    Json loaded = Json::parse(c.loaded);
    for (auto& [k, v] : loaded.items()) expected[k] = v;
    EXPECT_EQ(WriteRecordJson(g), DumpJsonLine(expected));
    EXPECT_EQ(refused, c.refused ? 1 : 0);
    if (c.refused) {
        EXPECT_TRUE(Log::Contains(std::string("DataGame.") + c.refused + ": ")) << c.doc;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, DataGameRead,
    ::testing::Values(
        ReadCase{R"({})", R"({})", nullptr},
        ReadCase{R"({"levelHighest":5,"adCurrency":10})", R"({"levelHighest":5,"adCurrency":10})", nullptr},
        ReadCase{R"({"extra":1,"nested":{"a":[1]},"rateUs":true})", R"({"rateUs":true})", nullptr},
        ReadCase{R"({"levelHighest":0,"listPuzzleData":[-1,0,12]})", R"({"levelHighest":0,"listPuzzleData":[-1,0,12]})",
                 nullptr},
        ReadCase{R"({"adCurrency":2147483647})", R"({"adCurrency":2147483647})", nullptr},
        ReadCase{R"({"levelHighest":300,"adCurrency":7})", R"({"adCurrency":7})", "levelHighest"},
        ReadCase{R"({"levelHighest":-1,"skinHead":"skin.head.02"})", R"({"skinHead":"skin.head.02"})", "levelHighest"},
        ReadCase{R"({"levelHighest":2.0})", R"({})", "levelHighest"},
        ReadCase{R"({"adCurrency":2147483648})", R"({})", "adCurrency"},
        ReadCase{R"({"adCurrency":-2147483649})", R"({})", "adCurrency"},
        ReadCase{R"({"adCurrency":"5"})", R"({})", "adCurrency"},
        ReadCase{R"({"adCurrency":1e30})", R"({})", "adCurrency"},
        ReadCase{R"({"rateUs":1,"audioEnable":false})", R"({"audioEnable":false})", "rateUs"},
        ReadCase{R"({"vibrateEnable":null})", R"({})", "vibrateEnable"},
        ReadCase{R"({"skinHead":5})", R"({})", "skinHead"},
        ReadCase{R"({"skinUnlocked":"skin.head.01"})", R"({})", "skinUnlocked"},
        ReadCase{R"({"skinUnlocked":["skin.head.02",3]})", R"({})", "skinUnlocked"},
        ReadCase{R"({"listPuzzleData":[1,"2"],"levelHighest":3})", R"({"levelHighest":3})", "listPuzzleData"},
        ReadCase{R"({"listPuzzleData":[1,2.5]})", R"({})", "listPuzzleData"},
        ReadCase{R"({"listPuzzleData":[-1,3000000000]})", R"({})", "listPuzzleData"}));

}  // namespace
}  // namespace zedu
