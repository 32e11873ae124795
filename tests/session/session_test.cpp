/*
 * Checks that state reached through static accessors lasts for one engine run. The first test
 * changes values held by several classes under one TestEngine, lets that engine go out of scope,
 * then starts a second and expects the defaults back. The second test covers the time when no
 * engine exists.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/advertisement.h"
#include "campaign/game_manager.h"
#include "core/game_data.h"
#include "core/game_launcher.h"
#include "screens/ui_manager.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

TEST(Session, OneRunHasOneSessionAndTheNextRunStartsFromNothing) {
    // Declared outside the inner scope because both engines are given its address, so it has to
    // outlive them.
    MemoryPrefStore store;
    {
        test::TestEngine first(&store);
        Session* session = &Session::Current();
        EXPECT_EQ(&Session::Current(), session);
        GameManager::currentData() = 7;
        GameManager::onLevelWon().Add(Callback<void(MainCharacter, bool)>([](MainCharacter, bool) {}));
        GameLauncher::onApplicationPause().Add(ActionBool([](bool) {}));
        Extension::Advertisement::ignoreInterstitial() = true;
        UIManager::listBehaviourEnable().push_back(nullptr);  // counted only: no panel is touched
        GameData::Init();
        // Has to hold here, or the last check, that the records are uninitialized, would prove
        // nothing.
        ASSERT_TRUE(GameData::IsInitialized());
    }
    test::TestEngine second(&store);
    EXPECT_EQ(GameManager::currentData(), 1);
    EXPECT_TRUE(GameManager::onLevelWon().Empty());
    EXPECT_TRUE(GameLauncher::onApplicationPause().Empty());
    EXPECT_FALSE(Extension::Advertisement::ignoreInterstitial());
    EXPECT_EQ(UIManager::Count(), 0);
    EXPECT_FALSE(GameData::IsInitialized());
}

TEST(Session, WithNoRunThereIsNoSessionAndNoRecords) {
    EXPECT_THROW(Session::Current(), std::logic_error);
    EXPECT_FALSE(GameData::IsInitialized());
    EXPECT_EQ(GameData::Load<DataSave>(), nullptr);
}

}  // namespace
}  // namespace zedu
