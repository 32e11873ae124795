/*
 * Tests the play statistics record on a clock that the tests move by hand. Pausing stamps the time
 * of play and saves; resuming compares the clock with the stored times to count sessions and login
 * days. The counting methods fire milestone events that depend on the current session and day, and
 * the tests collect these from a recording analytics client. The handlers read the clock when they
 * run, so a test sets the time first and signals the pause or resume after it.
 */
#include <gtest/gtest.h>

#include "analytics/data_analytics.h"
#include "core/game_data.h"
#include "core/game_launcher.h"
#include "platform/base/log.h"
#include "support/ads_scene.h"

namespace zedu {
namespace {

// A run of the game on a clock the test moves: records, tracker, recording analytics.
class DataAnalyticsTest : public ::testing::Test {
protected:
    // The source captures this fixture, so the destructor has to take it out again before a later
    // test asks for the time.
    DataAnalyticsTest() { WallClock::SetSource([this] { return now; }); }
    ~DataAnalyticsTest() override { WallClock::SetSource(nullptr); }

    void At(int day, int hour, int minute) { now = WallClock::MakeLocal(2026, 3, day, hour, minute, 0); }
    // Starts one run of the game on the shared store; calling it again after the first scene is
    // gone acts as a relaunch. Take drops the events of the start-up, so a test sees only those it
    // causes itself.
    std::unique_ptr<test::AdsScene> Run() {
        auto w = std::make_unique<test::AdsScene>(&store);
        w->analytics->Take();
        return w;
    }
    // Looks the record up afresh, because a new run loads its own copy from the store. A reference
    // kept from here is good only within one run.
    static DataAnalytics& Stats() { return *GameData::Load<DataAnalytics>(); }
    // What the launcher does when the application goes away or comes back.
    void Pause(test::AdsScene&, bool pause) {
        GameLauncher::onApplicationPause().Invoke(pause);
        // Saving comes after the handlers, so the stored text already holds the time they have
        // just stamped.
        if (pause) GameData::SaveAllDataToLocalDevice();
    }

    WallTime now = WallClock::MakeLocal(2026, 3, 10, 15, 0, 0);
    // Lives in the fixture and so outlasts each scene, which lets what one run saves reach the
    // next.
    MemoryPrefStore store;
};

TEST_F(DataAnalyticsTest, FirstRunStartsTheFirstDay) {
    auto w = Run();
    DataAnalytics& s = Stats();
    // The login time is cut down to midnight because it stands for a day; the play time keeps its
    // hours and minutes.
    EXPECT_EQ(s.lastTimeLogin, "2026-03-10 00:00:00");
    EXPECT_EQ(s.lastTimePlay, "2026-03-10 15:00:00");
    EXPECT_EQ(s.sessionInDay, 1);
    EXPECT_EQ(s.dayLogin, 0);
    // The test has neither paused nor saved, so starting up alone must have written the record.
    EXPECT_EQ(store.GetString("DataAnalytics"),
              R"({"lastTimeLogin":"2026-03-10 00:00:00","lastTimePlay":"2026-03-10 15:00:00","sessionInDay":1,)"
              R"("dayLogin":0,"interstitial":0,"rewardedVideo":0,"startPuzzle":0})");
    EXPECT_EQ(GameLauncher::onApplicationPause().Count(), 1u);  // one record, one subscription
}

TEST_F(DataAnalyticsTest, SessionsAndLoginDaysFollowTheWallClock) {
    auto w = Run();
    DataAnalytics& s = Stats();
    At(10, 15, 10);
    Pause(*w, true);
    EXPECT_EQ(s.lastTimePlay, "2026-03-10 15:10:00");
    EXPECT_NE(store.GetString("DataAnalytics").value_or("").find("15:10:00"), std::string::npos);  // saved on pause
    At(10, 15, 30);
    Pause(*w, false);
    EXPECT_EQ(s.sessionInDay, 1);  // 20 minutes away: the same session
    // Pausing again at 15:30 stamps a new play time, so the next absence is 30 minutes and not the
    // 50 since 15:10.
    Pause(*w, true);
    At(10, 16, 0);
    Pause(*w, false);
    EXPECT_EQ(s.sessionInDay, 2);  // 30 minutes away: a new one

    At(10, 23, 50);
    Pause(*w, true);
    At(11, 0, 10);
    Pause(*w, false);
    EXPECT_EQ(s.dayLogin, 1);  // only 20 minutes, but another day
    // A new day starts its sessions over: the 2 reached the day before goes back to 1.
    EXPECT_EQ(s.sessionInDay, 1);
    EXPECT_EQ(s.lastTimeLogin, "2026-03-11 00:00:00");

    Pause(*w, true);
    At(14, 9, 0);
    Pause(*w, false);
    EXPECT_EQ(s.dayLogin, 2);  // three days away count once
}

TEST_F(DataAnalyticsTest, StoredCountersCarryOverAndAColdStartCountsNothing) {
    {
        auto w = Run();
        Stats().interstitial = 5;
        GameData::SaveAllDataToLocalDevice();  // as on quit
    }
    // Two days after the saved run, so the first resume finds another day and counts it once.
    At(12, 8, 0);
    auto w = Run();
    EXPECT_EQ(Stats().interstitial, 5);
    EXPECT_EQ(Stats().dayLogin, 0);  // the platform has not said "resumed" yet
    Pause(*w, false);
    EXPECT_EQ(Stats().dayLogin, 1);
}

TEST_F(DataAnalyticsTest, StoredCountersBelowTheirRangeAreClampedIntoIt) {
    // Four counters lie below their range, one of them at the lowest 32-bit value, and startPuzzle
    // is valid. The valid one must come through untouched.
    const std::string text =
        R"({"lastTimeLogin":"2026-03-10 00:00:00","lastTimePlay":"2026-03-10 14:50:00","sessionInDay":-3,)"
        R"("dayLogin":-1,"interstitial":-100,"rewardedVideo":-2147483648,"startPuzzle":7})";
    // Has to be in the store before the run starts, since that is when the record is loaded.
    store.SetString("DataAnalytics", text);
    Log::Clear();
    auto w = Run();
    // A session count starts at 1, so its lower bound is 1 where the other counters have 0.
    EXPECT_EQ(Stats().sessionInDay, 1);
    EXPECT_EQ(Stats().dayLogin, 0);
    EXPECT_EQ(Stats().interstitial, 0);
    EXPECT_EQ(Stats().rewardedVideo, 0);
    EXPECT_EQ(Stats().startPuzzle, 7);
    EXPECT_TRUE(Log::Contains("DataAnalytics.interstitial: -100 is outside 0..2147483647; kept 0"));
    EXPECT_TRUE(Log::Contains("DataAnalytics.sessionInDay: -3 is outside 1..2147483647; kept 1"));
    // The original text is kept whole under a second key, so clamping does not destroy what was
    // stored.
    EXPECT_EQ(store.GetString("DataAnalytics.repaired"), text);
}

TEST_F(DataAnalyticsTest, UnreadableLoginDateIsRepairedAndCountingGoesOn) {
    store.SetString("DataAnalytics", R"({"lastTimeLogin":"yesterday-ish","lastTimePlay":"2026-03-10 14:00:00"})");
    auto w = Run();
    // Cleared after the start-up, so the message found below must come from the resume and not
    // from loading.
    Log::Clear();
    Pause(*w, false);
    EXPECT_EQ(Stats().lastTimeLogin, "2026-03-10 00:00:00");
    EXPECT_TRUE(Log::Contains("lastTimeLogin \"yesterday-ish\" is unreadable"));
    // The stored text has no session count, so it starts at 1; from 14:00 to 15:00 is longer than
    // a session break and makes it 2.
    EXPECT_EQ(Stats().sessionInDay, 2);  // went on to the session rule: an hour since the last play
    Pause(*w, true);
    At(11, 9, 0);
    Pause(*w, false);
    // The repaired date works as a base again: the 10th to the 11th counts one day, and the repair
    // itself has counted none.
    EXPECT_EQ(Stats().dayLogin, 1);
}

// Dates past what the clock can hold (it counts nanoseconds: to 2262) are unreadable, not
// overflowed into some other date.
TEST_F(DataAnalyticsTest, StoredDatesBeyondTheClockAreUnreadable) {
    for (const char* date : {"2300-01-01 00:00:00", "9999-12-31 00:00:00"}) {
        store.SetString("DataAnalytics", std::string(R"({"lastTimeLogin":")") + date + R"(","lastTimePlay":")" +
                                             date + R"("})");
        auto w = Run();
        Log::Clear();
        Pause(*w, false);
        EXPECT_EQ(Stats().lastTimeLogin, "2026-03-10 00:00:00") << date;
        EXPECT_TRUE(Log::Contains("is unreadable")) << date;
    }
    // Parse stops well before the clock's own limit: the last second of 2200 is read and the very
    // next one is refused.
    EXPECT_FALSE(WallClock::Parse("2201-01-01 00:00:00"));
    EXPECT_TRUE(WallClock::Parse("2200-12-31 23:59:59"));
}

// Every counter value from 1 to 30 in the first session, a later session of the first day,
// and the second day: which milestones fire, in order.
TEST_F(DataAnalyticsTest, MilestoneTable) {
    auto w = Run();
    DataAnalytics& s = Stats();
    struct Phase { int session, day; };
    // Puts the record into the given phase, clears the three counters kept in it and calls op with
    // 1 to 30. Take empties the recorder, so each result holds the events of its own pass only.
    auto fired = [&](Phase p, auto op) {
        s.sessionInDay = p.session;
        s.dayLogin = p.day;
        s.interstitial = s.rewardedVideo = s.startPuzzle = 0;
        for (int n = 1; n <= 30; ++n) op(n);
        return w->analytics->Take();
    };
    // The first two and the puzzle counter count by themselves and ignore the argument; levels and
    // outfits are told the value reached.
    auto ads = [&](int) { s.AddInterstitial(); };
    auto videos = [&](int) { s.AddRewardedVideo(); };
    auto levels = [&](int n) { s.LevelUp(n); };
    auto puzzles = [&](int) { s.StartPuzzle(); };
    auto outfits = [&](int n) { s.UnlockOutfits(n); };
    using V = std::vector<std::string>;

    // Events ending in d0 need day 0 in any session, those ending in s1 need session 1 as well.
    // nextDay is also a first session and yet fires nothing, so the session alone is not enough.
    const Phase first{1, 0}, later{2, 0}, nextDay{1, 1};
    // Where both kinds fall on one count, as at 17, the d0 event comes first.
    EXPECT_EQ(fired(first, ads), (V{"fs_force_ad_success_8_s1()", "fs_force_ad_success_9_s1()",
                                    "fs_force_ad_success_13_s1()", "fs_force_ad_success_14_s1()",
                                    "fs_force_ad_success_17_d0()", "fs_force_ad_success_17_s1()",
                                    "fs_force_ad_success_19_s1()", "fs_force_ad_success_20_d0()",
                                    "fs_force_ad_success_25_s1()", "fs_force_ad_success_27_d0()"}));
    EXPECT_EQ(fired(later, ads),
              (V{"fs_force_ad_success_17_d0()", "fs_force_ad_success_20_d0()", "fs_force_ad_success_27_d0()"}));
    EXPECT_TRUE(fired(nextDay, ads).empty());
    EXPECT_EQ(s.interstitial, 30);  // counted all the same

    EXPECT_EQ(fired(first, videos), (V{"fs_reward_ad_success_3_d0()", "fs_reward_ad_success_3_s1()"}));
    EXPECT_EQ(fired(later, videos), (V{"fs_reward_ad_success_3_d0()"}));
    EXPECT_TRUE(fired(nextDay, videos).empty());

    EXPECT_EQ(fired(first, levels), (V{"fs_level_up_8_d0()", "fs_level_up_8_s1()", "fs_level_up_9_s1()",
                                       "fs_level_up_10_s1()", "fs_level_up_13_d0()", "fs_level_up_16_s1()",
                                       "fs_level_up_17_d0()"}));
    EXPECT_EQ(fired(later, levels), (V{"fs_level_up_8_d0()", "fs_level_up_13_d0()", "fs_level_up_17_d0()"}));
    EXPECT_TRUE(fired(nextDay, levels).empty());

    EXPECT_EQ(fired(first, puzzles), (V{"fs_game_puzzle_start_4_d0()"}));
    EXPECT_EQ(fired(later, puzzles), (V{"fs_game_puzzle_start_4_d0()"}));
    EXPECT_TRUE(fired(nextDay, puzzles).empty());

    EXPECT_EQ(fired(first, outfits), (V{"fs_outfits_unlock_4_d0()", "fs_outfits_unlock_4_s1()"}));
    EXPECT_EQ(fired(later, outfits), (V{"fs_outfits_unlock_4_d0()"}));
    EXPECT_TRUE(fired(nextDay, outfits).empty());
}

TEST_F(DataAnalyticsTest, ARecordThatGoesAwayTakesItsPauseHandlerWithIt) {
    test::TestEngine engine;
    {
        // Constructing a record is enough to subscribe it; no loading through GameData is
        // involved.
        DataAnalytics loose;
        EXPECT_EQ(GameLauncher::onApplicationPause().Count(), 1u);
    }
    EXPECT_EQ(GameLauncher::onApplicationPause().Count(), 0u);
    GameLauncher::onApplicationPause().Invoke(true);  // nothing dangling to call
}

}  // namespace
}  // namespace zedu
