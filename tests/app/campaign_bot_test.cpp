// The bot plays the campaign through the real panels and the local ad network, from the
// command line and in a test engine: whole runs, mistakes with revives and game overs, the
// demo's pictures, and the faults it must report rather than play past.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/campaign_bot.h"
#include "app/game_app.h"
#include "campaign/campaign_world.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/base/application.h"
#include "platform/sdl/sdl_app.h"
#include "platform/store/sqlite_pref_store.h"
#include "support/recording_analytics.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct ZeduRun {
    int status = 0;
    std::vector<std::string> lines;  // standard output, line by line
    std::string errors;
};

ZeduRun RunZedu(std::vector<std::string> args) {
    args.insert(args.begin(), "zedu");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ZeduRun r;
    r.status = RunApp(static_cast<int>(args.size()), argv.data());
    std::istringstream out(testing::internal::GetCapturedStdout());
    r.errors = testing::internal::GetCapturedStderr();
    for (std::string line; std::getline(out, line);) r.lines.push_back(line);
    return r;
}

int StoredLevelHighest(const std::string& dataDir) {
    auto store = SqlitePrefStore::Open(dataDir);
    if (!store) return -1;
    std::smatch m;
    const std::string doc = store->GetString("DataGame").value_or("");
    return std::regex_search(doc, m, std::regex("\"levelHighest\":(\\d+)")) ? std::stoi(m[1]) : -1;
}

void StoreLevelHighest(const std::string& dataDir, int level) {
    std::filesystem::create_directories(dataDir);
    auto store = SqlitePrefStore::Open(dataDir);
    ASSERT_TRUE(store);
    store->SetString("DataGame", "{\"levelHighest\":" + std::to_string(level) + "}");
}

// The level numbers of the lines that match `pattern` (its first group is the number).
std::vector<int> Levels(const std::vector<std::string>& lines, const std::string& pattern) {
    std::vector<int> out;
    std::regex re(pattern);
    std::smatch m;
    for (const auto& l : lines)
        if (std::regex_match(l, m, re)) out.push_back(std::stoi(m[1]));
    return out;
}

const char* kWon = R"(level (\d+): won, \d+ stages?, (\d+ revives?, )?\d+\.\d s)";
const char* kGameOver = R"(level (\d+): game over at stage \d+ of \d+, \d+\.\d s)";

class CampaignBotTest : public testing::Test {
protected:
    void SetUp() override { test::RegisterBuiltLevels(); }
    test::TempDir dir;
    std::string data = dir / "data";
};

TEST_F(CampaignBotTest, AutoplayWinsEveryLevelOfTheCampaignInOrder) {
    ZeduRun r = RunZedu({"--headless", "--autoplay", "--seed", "5", "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<int> expected;
    for (int n = 1; n <= 43; ++n) expected.push_back(n);
    EXPECT_EQ(Levels(r.lines, kWon), expected);
    EXPECT_TRUE(Levels(r.lines, kGameOver).empty());
    EXPECT_EQ(StoredLevelHighest(data), 43);
    ASSERT_GE(r.lines.size(), 2u);
    EXPECT_EQ(r.lines.back().rfind("zedu: autoplay: 43 levels won, 0 game overs, 0 revives", 0), 0u) << r.lines.back();
    // After the last level the bot watches the ending and plays again: level 1, nothing lost.
    const std::string& ending = r.lines[r.lines.size() - 2];
    EXPECT_EQ(ending.rfind("the ending: the Sun Tree and the credits, ", 0), 0u) << ending;
    EXPECT_NE(ending.find("; play again: level 1 behind the home screen, levelHighest 43"), std::string::npos) << ending;
}

// From stored progress to the end, with wrong picks: game overs reload the level, a wrong
// pick at the last stage is revived by the rewarded video, and every level is still won.
TEST_F(CampaignBotTest, MistakesPlayGameOversAndRevivesFromTheStoredProgress) {
    StoreLevelHighest(data, 36);
    ZeduRun r = RunZedu({"--autoplay", "--mistakes", "0.5", "--seed", "11", "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Levels(r.lines, kWon), (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43}));
    EXPECT_FALSE(Levels(r.lines, kGameOver).empty());
    int revived = 0;
    for (const auto& l : r.lines) revived += l.find(" revive") != std::string::npos && l.rfind("level", 0) == 0;
    EXPECT_GT(revived, 0);
    EXPECT_EQ(StoredLevelHighest(data), 43);
}

TEST_F(CampaignBotTest, AutoplayOfNLevelsStopsThereAndKeepsTheProgress) {
    StoreLevelHighest(data, 4);
    ZeduRun r = RunZedu({"--autoplay", "2", "--seed", "1", "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Levels(r.lines, kWon), (std::vector<int>{4, 5}));
    EXPECT_EQ(StoredLevelHighest(data), 6);
    // A second run carries on where the first stopped.
    r = RunZedu({"--autoplay", "1", "--seed", "1", "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Levels(r.lines, kWon), (std::vector<int>{6}));
}

TEST_F(CampaignBotTest, AutoplayOfMoreLevelsThanAreLeftSaysTheCampaignEnded) {
    StoreLevelHighest(data, 43);
    ZeduRun r = RunZedu({"--autoplay", "2", "--seed", "1", "--data-dir", data});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Levels(r.lines, kWon), (std::vector<int>{43}));
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "end of the campaign: level 43 is the last, 1 of 2 levels played"),
              r.lines.end());
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back().rfind("zedu: autoplay: 1 level won", 0), 0u) << r.lines.back();
}

TEST_F(CampaignBotTest, BadAutoplayOptionsAreRefused) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--autoplay", "x"},
                                          {"--autoplay", "-1"},
                                          {"--autoplay", "3", "4"},
                                          {"--autoplay", "--mistakes", "1.5"},
                                          {"--autoplay", "--mistakes", "nan"},
                                          {"--mistakes", "0.5"},
                                          {"--autoplay", "--seconds", "3"}}) {
        std::string joined;
        for (auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        args.insert(args.end(), {"--data-dir", data});
        ZeduRun r = RunZedu(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.errors.find("zedu: "), std::string::npos);
    }
    EXPECT_EQ(StoredLevelHighest(data), -1) << "nothing was written";
}

// Level 1 broken in a way a player would meet: a stage whose every choice loses, and a
// lead-in that never offers its choices. The bot says so and fails instead of playing on.
TEST_F(CampaignBotTest, ALevelThatCannotBeWonIsReportedWithStatusOne) {
    struct Case {
        const char* name;
        std::vector<test::StagePlan> plan;
        bool offer;
        const char* says;
    };
    for (const Case& c : {Case{"no right choice", {{2, 0}, {2, 5}}, true, "level 1: stage 2: no shown choice leads to the next stage"},
                          Case{"no offer", {{2, 0}}, false, "level 1: nothing to tap"}}) {
        SCOPED_TRACE(c.name);
        test::TempDir here;
        const std::vector<test::StagePlan> plan = c.plan;
        const bool offer = c.offer;
        Templates::Register("Campaign/Level1", [plan, offer](Scene& s, Transform* parent) -> GameObject* {
            auto* level = test::BuildLevel<LevelManager>(s, plan, true, parent);
            if (!offer)
                for (auto& stage : level->listStageData) stage.prepareAsset = test::Clip(test::kLeadIn, {});
            return level->gameObject();
        });
        ZeduRun r = RunZedu({"--autoplay", "--seed", "2", "--data-dir", here / "data"});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
        EXPECT_EQ(StoredLevelHighest(here / "data"), 1);
    }
}

// The demo: levels 1 and 2 from wherever the player is, with six pictures on the way.
TEST_F(CampaignBotTest, TheDemoPlaysLevelsOneAndTwoAndLeavesItsPictures) {
    MemoryPrefStore store;
    test::StoreProgress(store, 5);
    Application::SetHeadless(true);
    {
        test::TestEngine t(&store);
        Services::InstallAnalytics(std::make_unique<test::RecordingAnalytics>());
        BuildGameScene(t.scene());
        BotOptions o;
        o.levels = 2;
        o.screenshotDir = dir.str();
        o.makeRenderer = [] { return CreateOffscreenRenderer(270, 480); };
        std::vector<std::string> printed;
        o.print = [&](const std::string& l) { printed.push_back(l); };
        BotResult r = CampaignBot(t.engine(), o).Run();
        ASSERT_EQ(r.exitCode, 0) << r.error;
        EXPECT_EQ(Levels(printed, kWon), (std::vector<int>{1, 2}));
        std::vector<std::string> names;
        for (const auto& s : r.screenshots) {
            names.push_back(std::filesystem::path(s).filename().string());
            EXPECT_GT(std::filesystem::file_size(s), 1000u) << s;
        }
        EXPECT_EQ(names, (std::vector<std::string>{"demo-home.png", "demo-choice.png", "demo-result.png",
                                                   "demo-clip.png", "demo-win.png", "demo-levels.png"}));
        t.Shutdown();
    }
    Services::Reset();
    Application::Reset();
}

}  // namespace
}  // namespace zedu
