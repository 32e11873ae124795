#include "app/level_check_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zedu {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunLevelCheck(std::vector<std::string> files) {
    std::ostringstream out, err;
    int status = RunLevelCheckCommand(files, out, err);
    return {status, out.str(), err.str()};
}

// Every level the game ships, Level1 to Level43, keeps the contract and names only what exists.
TEST(LevelCheckCommand, TheShippedLevelsAreClean) {
    Outcome o = RunLevelCheck({});
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out, "levelcheck: 43 levels, no problems\n");
}

TEST(LevelCheckCommand, ABrokenFileIsOneLineAndStatusOne) {
    const std::string good = "tests/campaign/levelcheck/good.json";
    const std::string bad = "tests/campaign/levelcheck/no_choice.json";
    Outcome o = RunLevelCheck({good, bad, "tests/campaign/levelcheck/none.json"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, bad + ": /components/1/listStageData/0/listChoiceData: a stage needs at least one choice\n"
                           "tests/campaign/levelcheck/none.json: /: cannot be read\n");
    Outcome clean = RunLevelCheck({good});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "levelcheck: 1 level, no problems\n");
}

TEST(LevelCheckCommand, AnOptionIsWrongUse) {
    Outcome o = RunLevelCheck({"--fast"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("unknown option --fast"), std::string::npos);
}

}  // namespace
}  // namespace zedu
