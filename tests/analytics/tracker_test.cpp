/*
 * Checks what the game's tracking calls become once they reach an analytics service. The
 * WireFormatTest cases hold the clock still and compare the JSON lines the file service writes,
 * while the other tests read short text forms from a recording service. Events pass through a
 * TrackerController, which lets ordinary ones through only after its dependency check has
 * succeeded. Tests therefore use a scene that is already ready or step the engine by hand, and
 * they install services and settings before the objects that use them.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "analytics/tracker.h"
#include "analytics/tracking.h"
#include "platform/base/log.h"
#include "support/ads_scene.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

using namespace Analytics;

// A file that cannot be opened gives an empty list, so a log that does not exist yet counts as
// zero lines. The final newline adds no empty entry.
std::vector<std::string> TrackerReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The real file sink, with the clock held still so every line can be written out in full.
class WireFormatTest : public ::testing::Test {
protected:
    // The clock source captures this fixture, and this body runs before the members are destroyed,
    // so the clock has let go of them by then.
    ~WireFormatTest() override { WallClock::SetSource(nullptr); }

    // Flushes first, so that lines still buffered in the service are in the file when it is read.
    // If the cast gives null, the file is read as it stands.
    std::vector<std::string> Written() {
        if (auto* file = dynamic_cast<FileAnalyticsService*>(Services::AnalyticsIfMade())) file->Flush();
        return TrackerReadLines(dir / "analytics.jsonl");
    }
    // The params text is pasted in unescaped, so callers write their own quotes and commas; an
    // empty string gives an empty object. The order of the members is part of what is compared.
    std::string Line(const std::string& kind, const std::string& name, const std::string& params) {
        return R"({"time":")" + WallClock::FormatIso8601(now) + R"(","kind":")" + kind + R"(","name":")" + name +
               R"(","params":{)" + params + "}}";
    }

    // The bool result lets this initialise a member and so run between its neighbours. The clock
    // reads now at each call, so it and Line share one time.
    bool Configure() {
        WallClock::SetSource([this] { return now; });
        Services::settings().analytics.logFile = dir / "analytics.jsonl";
        return true;
    }

    // Members are built in this order and destroyed in reverse: the time and folder exist before
    // Configure uses them, and the scene goes before the folder.
    WallTime now = WallClock::MakeLocal(2026, 12, 23, 15, 4, 5);
    test::TempDir dir;
    bool configured = Configure();  // before the scene is made
    test::AdsScene world{nullptr, {.scriptedAds = true, .recordingAnalytics = false}};
};

TEST_F(WireFormatTest, EveryEventOfTheGameToTheLetter) {
    ASSERT_TRUE(world.tracker()->analyticsIsReady);
    const std::size_t before = Written().size();  // whatever start-up logged

    // The two flags are the result and the internet state, in that order: false, true gives _fail
    // and _yes. The second call reverses both, so swapped arguments would show.
    Tracking::Ad(Feature_AD_STATUS::ACTION_NAME::_force_ads, "NextStage", false, true);
    Tracking::Ad(Feature_AD_STATUS::ACTION_NAME::_ads_reward, "Help", true, false);
    Tracking::Level(Feature_LEVEL_STATUS::ACTION_NAME::_start, 12, 0);
    Tracking::Level(Feature_LEVEL_STATUS::ACTION_NAME::_finish, 12, 95);
    Tracking::Process(Feature_LEVEL_PROCESS::ACTION_NAME::_start, 3, 1, false);
    Tracking::Process(Feature_LEVEL_PROCESS::ACTION_NAME::_finish, 3, 4, true);
    Tracking::Outfits(Feature_GAME_OUTFITS::ACTION_NAME::_interactive, "");
    Tracking::Outfits(Feature_GAME_OUTFITS::ACTION_NAME::_unlock, "skin.head.04");
    Tracking::Puzzle(Feature_GAME_PUZZLE::ACTION_NAME::_interactive, 0, 0, 0);
    Tracking::Puzzle(Feature_GAME_PUZZLE::ACTION_NAME::_finish, 2, 31, 64);
    Tracking::Properties(USER_PROPERTIES_TYPE::unlock_level, "7");
    Tracking::Properties(USER_PROPERTIES_TYPE::time_play, "1234");
    Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_8_d0);
    // Each impression writes two lines, one with the details and one without parameters, named
    // ad_impression plus the unit. The 15 calls therefore make 17 lines. The second impression has
    // no revenue and still writes a value, as an empty string.
    world.ads->onImpressionSuccess.Invoke({"LocalAdNetwork", "interstitial", "Interstitial Default", 0.0125});
    world.ads->onImpressionSuccess.Invoke({"LocalAdNetwork", "rewardedvideo", "Rewarded Video Default", {}});

    std::vector<std::string> lines = Written();
    std::vector<std::string> got(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    const std::vector<std::string> expected = {
        Line("event", "ad_status",
             R"("action_name":"_force_ads","status_Ad_position":"NextStage","status_result":"_fail","status_internet":"_yes")"),
        Line("event", "ad_status",
             R"("action_name":"_ads_reward","status_Ad_position":"Help","status_result":"_succeed","status_internet":"_no")"),
        Line("event", "level_status", R"("action_name":"_start","level":"12","duration":"0")"),
        Line("event", "level_status", R"("action_name":"_finish","level":"12","duration":"95")"),
        Line("event", "level_process", R"("action_name":"_start","use_help":"_no","level":"3","stage":"1")"),
        Line("event", "level_process", R"("action_name":"_finish","use_help":"_yes","level":"3","stage":"4")"),
        Line("event", "game_outfits", R"("action_name":"_interactive","outfit_name":"")"),
        Line("event", "game_outfits", R"("action_name":"_unlock","outfit_name":"skin.head.04")"),
        Line("event", "game_puzzle", R"("action_name":"_interactive","level":"0","highscore":"0","duration":"0")"),
        Line("event", "game_puzzle", R"("action_name":"_finish","level":"2","highscore":"31","duration":"64")"),
        Line("user_property", "unlock_level", R"("value":"7")"),
        Line("user_property", "time_play", R"("value":"1234")"),
        Line("event", "fs_level_up_8_d0", ""),
        Line("event", "ad_impression",
             R"("ad_platform":"TestMediation","ad_source":"LocalAdNetwork","ad_unit_name":"interstitial",)"
             R"("ad_format":"Interstitial Default","currency":"USD","value":"0.0125")"),
        Line("event", "ad_impressioninterstitial", ""),
        Line("event", "ad_impression",
             R"("ad_platform":"TestMediation","ad_source":"LocalAdNetwork","ad_unit_name":"rewardedvideo",)"
             R"("ad_format":"Rewarded Video Default","currency":"USD","value":"")"),
        Line("event", "ad_impressionrewardedvideo", ""),
    };
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << i;
}

TEST_F(WireFormatTest, RevenueHasFifteenSignificantDigits) {
    const std::size_t before = Written().size();
    // The sixteenth digit rounds the fifteenth up, so the value ends in 346 and not 345, and
    // 12345.0 is written without a decimal point.
    world.ads->onImpressionSuccess.Invoke({"N", "banner", "B", 0.1234567890123456789});
    world.ads->onImpressionSuccess.Invoke({"N", "banner", "B", 12345.0});
    auto lines = Written();
    // Two impressions make four lines, so the detailed ones are at before and before + 2.
    ASSERT_EQ(lines.size(), before + 4);
    EXPECT_NE(lines[before].find(R"("value":"0.123456789012346")"), std::string::npos) << lines[before];
    EXPECT_NE(lines[before + 2].find(R"("value":"12345")"), std::string::npos) << lines[before + 2];
}

TEST(TrackerControllerTest, NoneAndAbsentValuesAreLeftOut) {
    test::AdsScene world;
    // Take hands over what was recorded and empties the list, which clears the start-up events
    // here.
    world.analytics->Take();
    // NONE drops the action name, but the zero duration stays: a zero is a value, not an absence.
    Tracking::Level(Feature_LEVEL_STATUS::ACTION_NAME::NONE, 3, 0);
    Feature_AD_STATUS partial;  // every enumeration NONE, the placement absent
    Tracker::LogEvent(partial);
    Feature_GAME_OUTFITS empty;
    empty.outfit_name = std::string();  // an empty text is a value
    Tracker::LogEvent(empty);
    Tracker::LogEvent(Feature_APP_REMOVE{});
    EXPECT_EQ(world.analytics->Take(), (std::vector<std::string>{"level_status(level=3,duration=0)", "ad_status()",
                                                                  "game_outfits(outfit_name=)", "app_remove()"}));
}

TEST(TrackerControllerTest, BeforeTheCheckOnlyMilestonesGetThrough) {
    test::TestEngine engine;
    auto rec = std::make_unique<test::RecordingAnalytics>();
    // The raw pointer is taken before the move; Services then owns the recorder, and the test only
    // looks at it.
    test::RecordingAnalytics* analytics = rec.get();
    Services::InstallAnalytics(std::move(rec));
    engine.scene().CreateGameObject("TrackerController")->AddComponent<TrackerController>();
    // The level event and the property are dropped, not queued: after the step, Take returns only
    // the new level event.
    Tracking::Level(Feature_LEVEL_STATUS::ACTION_NAME::_start, 1, 0);
    Tracking::Properties(USER_PROPERTIES_TYPE::unlock_level, "1");
    Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_8_d0);
    EXPECT_EQ(analytics->Take(), (std::vector<std::string>{"fs_level_up_8_d0()"}));
    engine.Step();  // the check answers
    Tracking::Level(Feature_LEVEL_STATUS::ACTION_NAME::_start, 1, 0);
    EXPECT_EQ(analytics->Take(), (std::vector<std::string>{"level_status(action_name=_start,level=1,duration=0)"}));
}

TEST(TrackerControllerTest, FailedCheckLeavesAnalyticsAndRemoteConfigurationOff) {
    // The log outlives a single test, so lines left by an earlier one could upset the Contains
    // checks below.
    Log::Clear();
    test::TestEngine engine;
    auto rec = std::make_unique<test::RecordingAnalytics>();
    // Set before the tracker exists, so that its check gets this answer.
    rec->status = DependencyStatus::UnavailablePermission;
    test::RecordingAnalytics* analytics = rec.get();
    Services::InstallAnalytics(std::move(rec));
    auto* remote = engine.scene().CreateGameObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
    auto* tracker = engine.scene().CreateGameObject("TrackerController")->AddComponent<TrackerController>();
    engine.Steps(3);
    EXPECT_FALSE(tracker->analyticsIsReady);
    EXPECT_TRUE(Log::Contains("UnavailablePermission"));
    EXPECT_FALSE(Log::Contains("RemoteConfig configured and ready!"));
    // Remote configuration depends on the tracker's check, so after a failure its service is not
    // even made and the spacing stays at 30.
    EXPECT_EQ(Services::RemoteConfigIfMade(), nullptr);
    EXPECT_EQ(remote->remote_ad_spacing, 30);
    Tracking::Outfits(Feature_GAME_OUTFITS::ACTION_NAME::_interactive, "");
    EXPECT_TRUE(analytics->Take().empty());
    EXPECT_EQ(AdManager::instance().Get(), nullptr);  // not even asked for
}

TEST(TrackerControllerTest, ReadyTrackerStartsRemoteConfigAndReportsImpressions) {
    Log::Clear();
    test::AdsScene world;
    EXPECT_TRUE(world.tracker()->analyticsIsReady);
    EXPECT_TRUE(Log::Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(world.remote()->isDataFetched);  // from content/remote_config.json
    world.analytics->Take();
    world.ads->onImpressionSuccess.Invoke({"Net", "banner", "Banner Default", 0.5});
    EXPECT_EQ(world.analytics->Take(),
              (std::vector<std::string>{"ad_impression(ad_platform=TestMediation,ad_source=Net,ad_unit_name=banner,"
                                        "ad_format=Banner Default,currency=USD,value=0.5)",
                                        "ad_impressionbanner()"}));
}

TEST(TrackerControllerTest, ASecondTrackerRemovesItselfAndTheUserIdIsSetOnce) {
    test::AdsScene world;
    TrackerController* first = world.tracker();
    world.scene().CreateGameObject("Tracker2")->AddComponent<TrackerController>();
    // Gives the second tracker frames in which to start and remove itself; the counts below show
    // that it neither ran a check nor set the user id.
    world.engine.Steps(2);
    EXPECT_EQ(world.scene().FindPath("Tracker2"), nullptr);
    EXPECT_EQ(TrackerController::Instance(), first);
    EXPECT_EQ(world.analytics->userIdSets, 1);
    EXPECT_EQ(world.analytics->checks, 1);
    EXPECT_EQ(world.analytics->userId, Application::deviceUniqueIdentifier());
    // One impression, one pair of events: the duplicate did not subscribe.
    world.analytics->Take();
    world.ads->onImpressionSuccess.Invoke({"Net", "banner", "B", 1.0});
    // Two listening trackers would give four.
    EXPECT_EQ(world.analytics->Take().size(), 2u);
}

}  // namespace
}  // namespace zedu
