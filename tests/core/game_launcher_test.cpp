/*
 * Builds the whole game scene and follows the launcher from start-up through loading, pause and
 * quit. BuildGameScene alone must initialise the records and platform settings; the loading screen
 * joins the UI stack only once a frame has run. Pause and quit call their subscribers before
 * saving, so a change made by a subscriber is part of what is stored. The tests read the stored
 * text to tell a saved value from one that is only in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_parts.h"
#include "screens/ui_home.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_launcher.h"
#include "screens/ui_loading.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

// A missing key gives an empty text, so the searches below fail as ordinary expectations instead
// of reading an empty optional.
std::string Stored(test::TestEngine& t, const char* key) { return t.store().GetString(key).value_or(""); }

TEST(GameLauncher, StartUpStoresDefaultsBeforeAnyFrameAndSetsThePlatform) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    EXPECT_TRUE(GameData::IsInitialized());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::sleepTimeout(), -1);
    EXPECT_NE(Stored(t, "DataGame").find("\"levelHighest\":1"), std::string::npos);
    EXPECT_NE(UIManager::Get<UILoading>(), nullptr);
}

TEST(GameLauncher, LoadingRunsOnceAndLeavesTheStack) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.Step();
    EXPECT_EQ(UIManager::Count(), 1);
    // Three seconds are enough for loading to finish and for its panel to be destroyed.
    t.RunFor(3.0f);
    EXPECT_EQ(UIManager::Get<UILoading>(), nullptr);
    // The start-up callback opened the home screen above it; the loading panel then left.
    ASSERT_EQ(UIManager::Count(), 1);
    EXPECT_EQ(UIManager::Top(), UIManager::Get<UIHome>());
    EXPECT_TRUE(Log::Contains("start-up: loading finished"));
}

TEST(GameLauncher, PauseCallsSubscribersInOrderThenSavesAndResumeSavesNothing) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.Step();
    std::vector<std::string> calls;
    DataGame* game = GameData::Load<DataGame>();
    ASSERT_NE(game, nullptr);
    // The callbacks hold references to locals of this test, so they must not be called after it
    // returns.
    GameLauncher::onApplicationPause().Add(ActionBool([&](bool p) {
        calls.push_back(p ? "first:true" : "first:false");
        game->adCurrency += 5;  // changed by a subscriber: the save afterwards must see it
    }));
    GameLauncher::onApplicationPause().Add(ActionBool([&](bool p) { calls.push_back(p ? "second:true" : "second:false"); }));
    t.engine().Pause(true);
    EXPECT_NE(Stored(t, "DataGame").find("\"adCurrency\":5"), std::string::npos);
    // The first subscriber raises the value to 10 in memory here, which is what makes a save on
    // resume detectable in the last check.
    t.engine().Pause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:true", "second:true", "first:false", "second:false"}));
    EXPECT_NE(Stored(t, "DataGame").find("\"adCurrency\":5,"), std::string::npos);  // not 10: resume saved nothing
}

TEST(GameLauncher, QuitCallsSubscribersFirstAndSavesAfterwards) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.Step();
    GameLauncher::onApplicationQuit().Add(Action([] { GameData::Load<DataGame>()->levelHighest = 9; }));
    t.engine().Quit();
    EXPECT_NE(Stored(t, "DataGame").find("\"levelHighest\":9"), std::string::npos);
}

TEST(GameLauncher, SecondRunOnTheSameStoreCarriesRecordsButNotSubscribers) {
    MemoryPrefStore store;
    {
        test::TestEngine first(&store);
        BuildGameScene(first.scene());
        first.RunFor(3.0f);
        // No save is called for these changes; the Quit below is what carries them to the store.
        GameData::Load<DataGame>()->adCurrency = 150;
        GameData::Load<DataGame>()->listPuzzleData = {12, -1};
        GameLauncher::onApplicationPause().Add(ActionBool([](bool) {}));
        first.engine().Quit();
    }
    EXPECT_FALSE(GameData::IsInitialized());  // the run's statics are gone with it
    test::TestEngine second(&store);
    // Counted before the scene is built, so it shows what the first run left behind and not what
    // building adds.
    std::size_t before = GameLauncher::onApplicationPause().Count();
    BuildGameScene(second.scene());
    DataGame* game = GameData::Load<DataGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->adCurrency, 150);
    EXPECT_EQ(game->listPuzzleData, (std::vector<int>{12, -1}));
    EXPECT_EQ(before, 0u);
    // The scene is built but no frame has run, so no screen is open yet.
    EXPECT_EQ(UIManager::Count(), 0);
    second.Step();
    EXPECT_EQ(UIManager::Count(), 1);  // a fresh loading screen
}

}  // namespace
}  // namespace zedu
