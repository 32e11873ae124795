// The level checker on small broken documents (tests/campaign/levelcheck/), each with the
// line it must print; and a broken level in the game, which logs that same line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "campaign/game_manager.h"
#include "campaign/level_check.h"
#include "campaign/level_manager.h"
#include "platform/res/prefab.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/res/resources.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

const std::string kDir = "tests/campaign/levelcheck/";

std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Check(const std::string& name) {
    const std::string file = kDir + name + ".json";
    std::vector<std::string> problems;
    LevelCheck::Document(file, "", Read(file), problems);
    return problems;
}

struct Case {
    const char* fixture;
    std::vector<std::string> lines;  // after "<file>: "
};

class LevelCheckTest : public ::testing::TestWithParam<Case> {
protected:
    test::TestEngine t;
};

TEST_F(LevelCheckTest, TheGoodFixtureIsClean) { EXPECT_EQ(Check("good"), std::vector<std::string>{}); }

TEST_P(LevelCheckTest, NamesEachProblemWhereItIs) {
    const Case& c = GetParam();
    std::vector<std::string> expected;
    for (const std::string& l : c.lines) expected.push_back(kDir + c.fixture + ".json: " + l);
    EXPECT_EQ(Check(c.fixture), expected);
}

const std::string kLm = "/components/1";
const std::string kStage = kLm + "/listStageData/0";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelCheckTest,
    ::testing::Values(
        Case{"no_stage", {kLm + "/listStageData: a level needs at least one stage"}},
        Case{"no_choice", {kStage + "/listChoiceData: a stage needs at least one choice"}},
        Case{"two_enable_ui",
             {kStage + "/prepareAsset/markers: a lead-in needs exactly one \"SignalEnableUI\" marker, found 2"}},
        Case{"no_enable_ui",
             {kStage + "/prepareAsset/markers: a lead-in needs exactly one \"SignalEnableUI\" marker, found 0"}},
        Case{"no_result", {kStage + "/listChoiceData/1/choiceAsset/markers: a choice clip needs exactly one result "
                                    "marker (\"SignalNextStage\" or \"SignalGameOver\"), found 0"}},
        Case{"two_results",
             {kStage + "/listChoiceData/0/choiceAsset/markers: a choice clip needs exactly one result marker "
                       "(\"SignalNextStage\" or \"SignalGameOver\"), found 2",
              kStage + "/listChoiceData: no choice leads on: a stage needs a right choice (\"SignalNextStage\")"}},
        Case{"no_right_choice",
             {kStage + "/listChoiceData: no choice leads on: a stage needs a right choice (\"SignalNextStage\")"}},
        Case{"marker_past_end", {kStage + "/prepareAsset/markers/0/time: 3 is past the end of the timeline (2)"}},
        Case{"missing_icon", {kStage + "/listChoiceData/0/iconChoice: no picture \"Campaign/Icons/nothing\""}},
        Case{"unknown_field", {kLm + "/colour: unknown field of LevelManager"}},
        Case{"unknown_timeline_member", {kStage + "/prepareAsset/speed: unknown member"}},
        Case{"missing_skeleton", {"/children/0/components/0/skeletonData: no skeleton \"Skeletons/Nobody\""}},
        Case{"missing_animation", {kStage + "/prepareAsset/tracks/1/clips: \"Zedu\" has no animation \"moonwalk\""}},
        // What the skeleton itself names: the animation it starts with, the ones it keeps.
        Case{"missing_start_animation",
             {"/children/0/components/0/animations/2: skeleton \"Skeletons/Zedu\" has no animation \"tango\"",
              "/children/0/components/0/animationName: skeleton \"Skeletons/Zedu\" has no animation \"moonwalk\""}},
        Case{"missing_object", {kStage + "/prepareAsset/tracks/1/target: no object \"Duzozi\" below \"Level\""}},
        Case{"missing_sound", {kStage + "/prepareAsset/tracks: no sound \"Boing\" in the audio table"}},
        Case{"unknown_marker",
             {kStage + "/prepareAsset/markers: \"SignalDance\" is not a marker the level answers to"}},
        Case{"missing_reference", {kLm + "/endingPoint: no object \"Nowhere\""}},
        // Both stages' timelines are told at once, not only the first problem.
        Case{"two_broken_stages",
             {kStage + "/prepareAsset/duration: must be a number of seconds, 0 or more",
              kLm + "/listStageData/1/listChoiceData/0/choiceAsset/markers/0/time: 5 is past the end of the timeline (1)"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.fixture); });

// The staging check plays each clip on the level's camera: what a caption names and what a
// card offers must be on stage (between the caption strip and the cards) long enough.
std::vector<std::string> CheckStaging(const std::string& name, bool staging) {
    const std::string file = kDir + name + ".json";
    std::vector<std::string> problems;
    LevelCheckOptions options;
    options.staging = staging;
    LevelCheck::Document(file, "", Read(file), problems, options);
    return problems;
}

class StagingCheckTest : public ::testing::TestWithParam<Case> {
protected:
    test::TestEngine t;
};

TEST_P(StagingCheckTest, TellsWhatIsNotOnStage) {
    const Case& c = GetParam();
    std::vector<std::string> expected;
    for (const std::string& l : c.lines) expected.push_back(kDir + c.fixture + ".json: " + l);
    EXPECT_EQ(CheckStaging(c.fixture, true), expected);
    // A category of its own: the other checks find nothing wrong with these levels.
    EXPECT_EQ(CheckStaging(c.fixture, false), std::vector<std::string>{});
}

const std::string kLead = kStage + "/prepareAsset";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, StagingCheckTest,
    ::testing::Values(
        Case{"staging_good", {}},
        // Named by two words ("owl", "owls"), told once.
        Case{"staging_absent_owl", {kLead + "/tracks/0/clips/0: caption names \"owl\" but no owl is on stage"}},
        Case{"staging_under_strip", {kLead + "/tracks/0/clips/0: caption names \"owl\" but no owl is on stage"}},
        // Out from 1.4 s of a caption sampled at 0, 0.1 ... 2 s: 7 of 21 looks.
        Case{"staging_partial",
             {kLead + "/tracks/0/clips/0: caption names \"owl\" but the owl is on stage for only 33% of it"}},
        Case{"staging_no_item",
             {kStage + "/listChoiceData/1/choiceAsset: choice clip does not show its card's item \"trumpet\""}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.fixture); });

TEST_F(LevelCheckTest, TextThatIsNotJsonIsOneProblem) {
    std::vector<std::string> problems = Check("not_json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(kDir + "not_json.json: not valid JSON", 0), 0u) << problems[0];
}

// The game loads a broken level, logs the checker's very line, and plays on without it.
TEST_F(LevelCheckTest, ABrokenLevelInTheGameIsLoggedWithTheSameLine) {
    test::TempDir content;
    std::filesystem::create_directories(content.path() / "Campaign");
    std::filesystem::copy_file(kDir + "unknown_field.json", content / "Campaign/Level1.json");
    const std::string previous = Application::contentPath();
    Application::SetContentPath(content.str());
    Resources::ClearCache();
    std::vector<std::string> problems;
    LevelCheck::Document("content/Campaign/Level1.json", "Campaign/Level1", Read(content / "Campaign/Level1.json"),
                         problems);
    Log::Clear();
    GameManager::currentData() = 1;
    GameManager::LoadLevel();
    t.Steps(3);
    Application::SetContentPath(previous);
    Resources::ClearCache();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "content/Campaign/Level1.json: /components/1/colour: unknown field of LevelManager");
    EXPECT_TRUE(Log::Contains(problems[0]));
    EXPECT_FALSE(GameManager::levelManager());
}

// What a level names and lacks, met in play, is logged in the checker's very words, once
// however often the level plays: a clip's animation, the skeleton's own, a skeleton.
TEST_F(LevelCheckTest, TheGameLogsWhatTheCheckerSaysOnce) {
    for (const char* fixture : {"missing_animation", "missing_start_animation", "missing_skeleton"}) {
        SCOPED_TRACE(fixture);
        const std::vector<std::string> problems = Check(fixture);
        ASSERT_FALSE(problems.empty());
        const std::string file = kDir + fixture + ".json";
        std::string error;
        PrefabPtr prefab = Prefab::FromFile(file, Read(file), error);
        ASSERT_TRUE(prefab) << error;
        Log::Clear();
        for (int play = 0; play < 2; ++play) {  // the level again, as after a game over
            GameObject* root = prefab->Instantiate(nullptr);
            ASSERT_NE(root, nullptr);
            root->GetComponent<LevelManager>()->Init();
            t.Steps(30);
            t.scene().Destroy(root);
            t.Step();
        }
        const std::vector<std::string> lines = Log::Lines();
        for (const std::string& p : problems)
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(p) != std::string::npos; }), 1)
                << p;
    }
}

// A level that loads but breaks the stage contract says so, in the checker's words, when it starts.
TEST_F(LevelCheckTest, ALevelThatBreaksTheContractSaysSoWhenItStarts) {
    const std::string file = kDir + "two_enable_ui.json";
    std::string error;
    PrefabPtr prefab = Prefab::FromFile(file, Read(file), error);
    ASSERT_TRUE(prefab) << error;
    GameObject* root = prefab->Instantiate(nullptr);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> problems = Check("two_enable_ui");
    ASSERT_EQ(problems.size(), 1u);
    Log::Clear();
    root->GetComponent<LevelManager>()->Init();
    t.Steps(3);
    EXPECT_TRUE(Log::Contains(problems[0])) << problems[0];
}

}  // namespace
}  // namespace zedu
