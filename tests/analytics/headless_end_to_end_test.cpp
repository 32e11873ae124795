// The whole game scene, headless, on the real local services: the simulated ad network, the
// remote configuration client reading a file and the analytics client writing its file.
#include <fstream>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/advertisement.h"
#include "ads/remote_config_control.h"
#include "analytics/data_analytics.h"
#include "app/scene_parts.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/base/application.h"
#include "platform/services/services.h"
#include "platform/time/time.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Plays one rewarded video and one interstitial, then checks the result three times: in the live
// objects, in the preference store after shutdown and in the analytics file. Store and counters
// are declared outside the inner block because they are read after the scene has ended.
TEST(HeadlessEndToEnd, RealServicesWriteTheExpectedEvents) {
    test::TempDir dir;
    std::ofstream(dir / "remote.json") << R"({"remote_ad_spacing":4,"remote_ad_ignore":"5, 9"})";
    Application::SetPersistentDataPath(dir.str());
    // A reference to the process-wide settings. They are filled in before the scene is built,
    // since its services are configured from here.
    ServiceSettings& settings = Services::settings();
    settings.remoteConfig.url = dir / "remote.json";
    std::string error;
    // Short simulated ads: the video's 2 seconds fit into the 3 run below, the interstitial's 1
    // second into 2.
    ASSERT_TRUE(ParseAdSettings("latency=0.2,interstitial_seconds=1,rewarded_seconds=2", settings.ads, error)) << error;

    MemoryPrefStore store;
    int videoDone = 0, interstitialDone = 0;
    {
        test::TestEngine t(&store);
        BuildGameScene(t.scene());
        // Start-up: loading screen, the analytics check, the remote fetch, the first loads.
        for (int i = 0; i < 240; ++i) {
            t.Step();
            // These accessors do not create a service, so in the early frames they may give null.
            // Waiting for the background work in each frame ties start-up to the number of frames
            // and not to the speed of the disk.
            if (auto* url = dynamic_cast<UrlRemoteConfigService*>(Services::RemoteConfigIfMade())) url->WaitForTransfer();
            if (auto* file = dynamic_cast<FileAnalyticsService*>(Services::AnalyticsIfMade())) file->Flush();
        }
        RemoteConfigControl* remote = RemoteConfigControl::instance().Get();
        ASSERT_NE(remote, nullptr);
        ASSERT_TRUE(remote->isDataFetched);
        EXPECT_EQ(remote->remote_ad_spacing, 4);
        // The blank after the comma in "5, 9" is accepted here; the list is later stored without
        // it, as "5,9".
        EXPECT_EQ(remote->remote_ad_ignore, (std::vector<std::int32_t>{5, 9}));

        Advertisement::ShowRewardedVideo([&] { ++videoDone; }, "Help");
        t.RunFor(3);
        EXPECT_EQ(videoDone, 1);
        // Five seconds exceed the configured spacing of 4, so the interstitial is allowed to show.
        t.RunFor(5);  // the spacing, counted from the video
        Advertisement::ShowInterstitial([&] { ++interstitialDone; }, "GameOver");
        t.RunFor(2);
        EXPECT_EQ(interstitialDone, 1);
        // The game must be running at normal speed again once the ad has closed.
        EXPECT_EQ(Time::timeScale(), 1);
        t.RunFor(4);  // the reward panel closes

        EXPECT_EQ(GameData::Load<DataGame>()->adCurrency, 200);
        EXPECT_EQ(GameData::Load<DataAnalytics>()->interstitial, 1);
        EXPECT_EQ(GameData::Load<DataAnalytics>()->rewardedVideo, 1);
        t.engine().Quit();
        t.Shutdown();  // the analytics client writes what it still holds
    }
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"adCurrency\":200"), std::string::npos);
    EXPECT_EQ(store.GetInt("remote_ad_spacing"), 4);
    EXPECT_EQ(store.GetString("remote_ad_ignore"), "5,9");

    std::vector<std::string> got;
    // Read only after the shutdown above, because until then the client may still hold entries.
    std::ifstream in(dir / "analytics.jsonl");
    // This test runs on the real clock, so only the shape of the time is checked: date, time and a
    // numeric offset such as +01:00.
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
    for (std::string line; std::getline(in, line);) {
        // The ordered variant keeps the names as they stand in the file. The plain json type would
        // sort them, and the comparison would no longer notice a changed parameter order.
        auto j = nlohmann::ordered_json::parse(line);
        EXPECT_TRUE(std::regex_match(j["time"].get<std::string>(), iso)) << line;
        // Flattens a line to its kind, its name and its name=value pairs, such as "user_property
        // unlock_level value=1". The time is left out because it differs from run to run.
        std::string entry = j["kind"].get<std::string>() + " " + j["name"].get<std::string>();
        for (auto& [k, v] : j["params"].items()) entry += " " + k + "=" + v.get<std::string>();
        got.push_back(entry);
    }
    const std::string impression = "event ad_impression ad_platform=LocalAds ad_source=LocalAdNetwork ";
    // Compared as a whole, so an extra, missing or reordered entry fails too. For both full-screen
    // ads the impression comes before the status that reports success.
    const std::vector<std::string> expected = {
        impression + "ad_unit_name=banner ad_format=Banner Default currency=USD value=0.0004",
        "event ad_impressionbanner",
        "user_property unlock_level value=1",  // the first level loaded on a first run
        impression + "ad_unit_name=rewardedvideo ad_format=Rewarded Video Default currency=USD value=0.025",
        "event ad_impressionrewardedvideo",
        "event ad_status action_name=_ads_reward status_Ad_position=Help status_result=_succeed status_internet=_yes",
        impression + "ad_unit_name=interstitial ad_format=Interstitial Default currency=USD value=0.0125",
        "event ad_impressioninterstitial",
        "event ad_status action_name=_force_ads status_Ad_position=GameOver status_result=_succeed status_internet=_yes",
    };
    EXPECT_EQ(got, expected);
    // Settings and data path are shared by the process and are put back for later tests.
    Services::settings() = ServiceSettings{};
    Application::SetPersistentDataPath("");
}

}  // namespace
}  // namespace zedu
