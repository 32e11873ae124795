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
    // Good by every check, the staging's included.
    const std::string good = "tests/campaign/levelcheck/staging_good.json";
    const std::string bad = "tests/campaign/levelcheck/no_choice.json";
    Outcome o = RunLevelCheck({good, bad, "tests/campaign/levelcheck/none.json"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, bad + ": /components/1/listStageData/0/listChoiceData: a stage needs at least one choice\n"
                           "tests/campaign/levelcheck/none.json: /: cannot be read\n");
    Outcome clean = RunLevelCheck({good});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "levelcheck: 1 level, no problems\n");
}

// For authors staging a level: only what the clips fail to show, not the other checks.
TEST(LevelCheckCommand, StagingPrintsOnlyTheStagingProblems) {
    const std::string dir = "tests/campaign/levelcheck/";
    Outcome o = RunLevelCheck({"--staging", dir + "staging_absent_owl.json", dir + "no_right_choice.json"});
    EXPECT_EQ(o.status, 1);
    // The second breaks the stage contract, which is not told here; its clips show nothing.
    const std::string choices = dir + "no_right_choice.json: /components/1/listStageData/0/listChoiceData/";
    EXPECT_EQ(o.out, dir + "staging_absent_owl.json: /components/1/listStageData/0/prepareAsset/tracks/0/clips/0: "
                           "caption names \"owl\" but no owl is on stage\n" +
                         choices + "0/choiceAsset: choice clip does not show its card's item \"ladder\"\n" +
                         choices + "1/choiceAsset: choice clip does not show its card's item \"trumpet\"\n");
    // The tally goes to the error stream, so the problems stay one a line on the output.
    EXPECT_EQ(o.err, "levelcheck: staging: 1 of 2 captions show what they name, 2 of 4 choice clips show their card's item\n");
    Outcome good = RunLevelCheck({"--staging", dir + "staging_good.json"});
    EXPECT_EQ(good.status, 0);
    EXPECT_NE(good.err.find("2 of 2 captions show what they name, 2 of 2 choice clips"), std::string::npos) << good.err;
    Outcome plain = RunLevelCheck({dir + "staging_absent_owl.json"});
    EXPECT_EQ(plain.status, kLevelCheckStagingByDefault ? 1 : 0) << plain.out;
}

TEST(LevelCheckCommand, AnOptionIsWrongUse) {
    Outcome o = RunLevelCheck({"--fast"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("unknown option --fast"), std::string::npos);
}

}  // namespace
}  // namespace zedu
