/*
 * Checks the reminder that brings a player back: pausing the game schedules one notification for a
 * coming midnight, and returning cancels it. GameNotification::Init registers the channel and
 * subscribes to the launcher's pause event, so tests call it first and then invoke that event by
 * hand. The notification service keeps channels and schedules as JSON in the preference store,
 * which lets the later tests write documents there directly and see what it accepts. Time comes
 * from a replaced wall clock, so moving the fixture's own value is enough to make hours or days
 * pass.
 */
#include <gtest/gtest.h>

#include "audio/game_notification.h"
#include "core/game_launcher.h"
#include "platform/base/log.h"
#include "platform/base/wall_clock.h"
#include "platform/services/notification_service.h"
#include "platform/store/pref_store.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

class GameNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = WallClock::MakeLocal(2026, 12, 23, 20, 0, 0);
        // The source reads the member on each call, so assigning to it moves the clock. It
        // captures this fixture, so TearDown must remove it before the fixture is destroyed.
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
    // Uses the same id as the real channel with other texts, so finding one channel with the new
    // name shows that Init replaced it rather than added a second.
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
    EXPECT_EQ(GameLauncher::onApplicationPause().Count(), 1u);
}

struct FireCase {
    int pauseHour, pauseMin;
    // Engine time passed before the pause, added to the pause time to choose the midnight. For
    // 23:55 and 600 seconds the sum is 00:05 on the 24th, so the next midnight is that of the
    // 25th.
    double runSeconds;
    int fireDay;  // day of December 2026 whose midnight it fires at
};

class FireTimeTest : public GameNotificationTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTimeTest, FiresAtTheFirstMidnightAfterNowPlusRunningTime) {
    const FireCase& fc = GetParam();
    GameNotification::Init();
    RunFor(fc.runSeconds);
    // RunFor advances the engine but not the wall clock, so the hour of the pause is set
    // separately.
    now = WallClock::MakeLocal(2026, 12, 23, fc.pauseHour, fc.pauseMin, 0);
    GameLauncher::onApplicationPause().Invoke(true);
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
    GameLauncher::onApplicationPause().Invoke(true);
    GameLauncher::onApplicationPause().Invoke(false);
    EXPECT_TRUE(service.Pending().empty());
    now = WallClock::MakeLocal(2026, 12, 25, 9, 0, 0);
    GameLauncher::onApplicationPause().Invoke(true);
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    // RunFor is not called here, so a pause at 09:00 on the 25th leads to the very next midnight.
    EXPECT_EQ(WallClock::Format(pending[0].notification.fireTime), "2026-12-26 00:00:00");
    // It fires while the player is away, and is removed when they come back.
    now = WallClock::MakeLocal(2026, 12, 26, 8, 0, 0);
    // Moving the clock past the fire time is enough to turn a pending notification into a shown
    // one; no engine step is needed.
    EXPECT_EQ(service.Shown().size(), 1u);
    GameLauncher::onApplicationPause().Invoke(false);
    EXPECT_TRUE(service.Shown().empty());
}

TEST_F(GameNotificationTest, ScheduleSurvivesARestartOnTheSameStore) {
    // Declared outside the block so that it outlives the first engine, which writes its schedule
    // here.
    MemoryPrefStore store;
    {
        test::TestEngine first(&store);
        GameNotification::Init();
        GameLauncher::onApplicationPause().Invoke(true);
    }
    Prefs::SetStore(&store);
    // Init is not called again before this, because it would cancel the very entry being counted.
    EXPECT_EQ(NotificationServices::Get().Pending().size(), 1u);
    // The local store dies with this test body while the fixture's engine lives on, so the
    // preferences must point back to the engine's own store.
    Prefs::SetStore(&t.store());
}

// Stored documents are outside input: a number out of its field's range drops that entry
// (with one log line) instead of reaching a cast or an overflowing increment.
TEST_F(GameNotificationTest, StoredEntriesWithNumbersOutOfRangeAreDropped) {
    GameNotification::Init();
    const std::string good = R"({"id":4,"channel":"channel01","title":"good","fireTime":1900000000})";
    // Each entry breaks one number and keeps the rest usable, so a drop can be blamed on that
    // field alone.
    const std::string bad[] = {
        R"({"id":5,"channel":"channel01","title":"after 2262","fireTime":1e13})",
        R"({"id":6,"channel":"channel01","title":"colour","fireTime":1900000000,"color":4e301})",
        R"({"id":7,"channel":"channel01","title":"number","fireTime":1900000000,"number":-1e20})",
        R"({"id":8,"channel":"channel01","title":"negative time","fireTime":-5})",
        R"({"id":1e300,"channel":"channel01","title":"id","fireTime":1900000000})",
        R"({"id":9,"channel":"channel01","title":"repeat","fireTime":1900000000,"repeatInterval":1e19})",
    };
    std::string doc = "[" + good;
    for (const auto& b : bad) doc += "," + b;
    doc += "]";
    Prefs::SetString("notifications.scheduled", doc);
    // The drops are logged when Pending reads the document, so the log is cleared just before.
    Log::Clear();
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].notification.title, "good");
    int dropped = 0;
    // The comparison adds 1 for each line that mentions a drop: six bad entries, six lines.
    for (const auto& line : Log::Lines()) dropped += line.find("dropped") != std::string::npos;
    EXPECT_EQ(dropped, 6);

    // A channel whose importance is far off its scale is dropped the same way.
    Prefs::SetString("notifications.channels",
                     R"([{"id":"channel01","importance":3},{"id":"x","importance":1e40},{"id":"y","lockScreenVisibility":-1e30}])");
    // Of the three stored channels, x and y each have one number out of range. The first stays
    // although it gives only an id and an importance.
    auto channels = service.Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channel01");
}

TEST_F(GameNotificationTest, TheLargestIdDoesNotOverflowIntoTheNextOne) {
    GameNotification::Init();
    // 2147483647 is the largest 32-bit signed integer, so taking the highest stored id plus one
    // would overflow.
    Prefs::SetString("notifications.scheduled",
                     R"([{"id":2147483647,"channel":"channel01","title":"last","fireTime":1900000000}])");
    Notification next{"next", "next"};
    // Later than the fixture's clock, so the new notification still counts as pending below.
    next.fireTime = WallClock::MakeLocal(2027, 1, 1);
    int id = service.SendNotification(next, "channel01");
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 2147483647);
    auto pending = service.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(pending[0].id, pending[1].id);
}

}  // namespace
}  // namespace zedu
