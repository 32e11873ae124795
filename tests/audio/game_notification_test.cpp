#include <gtest/gtest.h>

#include "audio/game_notification.h"
#include "core/game_launcher.h"
#include "platform/base/wall_clock.h"
#include "platform/services/notification_service.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

class GameNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = WallClock::MakeLocal(2026, 12, 23, 20, 0, 0);
        WallClock::SetSource([this] { return now; });
    }
    void TearDown() override { WallClock::SetSource(nullptr); }
    // The game has been running `seconds` of real time.
    void RunFor(double seconds) { t.Step(static_cast<float>(seconds)); }

    test::TestEngine t;
    WallTime now;
    INotificationService& service = NotificationServices::Get();
};

TEST_F(GameNotificationTest, InitRegistersTheChannelAndCancelsWhatWasPending) {
    NotificationChannel old{"channel01", "x", "y"};
    service.RegisterChannel(old);
    service.SendNotification({"old", "old"}, "channel01");
    GameNotification::Init();
    EXPECT_TRUE(service.Pending().empty());
    auto channels = service.Channels();
    ASSERT_EQ(channels.size(), 1u);
    const NotificationChannel& c = channels[0];
    EXPECT_EQ(c.id, "channel01");
    EXPECT_EQ(c.name, "retention_channel");
    EXPECT_EQ(c.description, "generic_notify");
    EXPECT_EQ(c.importance, 3);
    EXPECT_FALSE(c.canBypassDnd || c.canShowBadge || c.enableLights || c.enableVibration);
    EXPECT_TRUE(c.vibrationPattern.empty());
    EXPECT_EQ(c.lockScreenVisibility, 0);
    EXPECT_EQ(GameLauncher::onApplicationPause.Count(), 1u);
}

struct FireCase {
    int pauseHour, pauseMin;
    double runSeconds;
    int fireDay;  // day of December 2026 whose midnight it fires at
};

class FireTimeTest : public GameNotificationTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTimeTest, FiresAtTheFirstMidnightAfterNowPlusRunningTime) {
    const FireCase& fc = GetParam();
    GameNotification::Init();
    RunFor(fc.runSeconds);
    now = WallClock::MakeLocal(2026, 12, 23, fc.pauseHour, fc.pauseMin, 0);
    GameLauncher::onApplicationPause.Invoke(true);
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    const Notification& n = pending[0].notification;
    EXPECT_EQ(pending[0].channelId, "channel01");
    EXPECT_EQ(n.title, "Mysteries Await...");
    EXPECT_EQ(n.text, "Comeback to continue the journey and discover new stories!");
    EXPECT_EQ(n.largeIcon, "icon_01");
    EXPECT_EQ(n.smallIcon, "");
    EXPECT_EQ(WallClock::Format(n.fireTime), WallClock::Format(WallClock::MakeLocal(2026, 12, fc.fireDay)));
}

INSTANTIATE_TEST_SUITE_P(Examples, FireTimeTest,
                         ::testing::Values(FireCase{21, 0, 3600, 24},        // t = 22:00: the same night
                                           FireCase{23, 30, 3.5 * 3600, 25},  // t = 03:00 next day
                                           FireCase{23, 55, 600, 25}));       // minutes before midnight, carried past it

TEST_F(GameNotificationTest, ComingBackCancelsSoOnlyTheLastPauseIsPending) {
    GameNotification::Init();
    GameLauncher::onApplicationPause.Invoke(true);
    GameLauncher::onApplicationPause.Invoke(false);
    EXPECT_TRUE(service.Pending().empty());
    now = WallClock::MakeLocal(2026, 12, 25, 9, 0, 0);
    GameLauncher::onApplicationPause.Invoke(true);
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(WallClock::Format(pending[0].notification.fireTime), "2026-12-26 00:00:00");
    // It fires while the player is away, and is removed when they come back.
    now = WallClock::MakeLocal(2026, 12, 26, 8, 0, 0);
    EXPECT_EQ(service.Shown().size(), 1u);
    GameLauncher::onApplicationPause.Invoke(false);
    EXPECT_TRUE(service.Shown().empty());
}

TEST_F(GameNotificationTest, ScheduleSurvivesARestartOnTheSameStore) {
    MemoryPrefStore store;
    {
        test::TestEngine first(&store);
        GameNotification::Init();
        GameLauncher::onApplicationPause.Invoke(true);
    }
    Prefs::SetStore(&store);
    EXPECT_EQ(NotificationServices::Get().Pending().size(), 1u);
    Prefs::SetStore(&t.store());
}

}  // namespace
}  // namespace zedu
