/*
 * Checks the rules that Advertisement puts on top of the ad manager: when an interstitial may
 * show, when the caller's flow goes on, what is reported and what the player earns. Most tests use
 * a scripted ad service, where an ad ends only when the test plays it, so the state before and
 * after can be compared. The last test runs the local network instead, to see how real ad time and
 * the game clock meet.
 */
#include <gtest/gtest.h>

#include "ads/advertisement.h"
#include "analytics/data_analytics.h"
#include "core/data_game.h"
#include "platform/services/local_ad_service.h"
#include "platform/time/time.h"
#include "support/ads_scene.h"

namespace zedu {
namespace {

constexpr float kAdvertisementDt = 0.1f;


// Builds the text of one expected analytics event; it is compared whole, so the order of the
// parameters matters as much as their values.
std::string AdStatus(const std::string& action, const std::string& placement, bool result, bool internet) {
    return "ad_status(action_name=" + action + ",status_Ad_position=" + placement +
           ",status_result=" + (result ? "_succeed" : "_fail") + ",status_internet=" + (internet ? "_yes" : "_no") + ")";
}

class AdvertisementTest : public ::testing::Test {
protected:
    // Fixes the spacing at 30 s, on which the clock times in the tests rest, and discards what was
    // logged while the scene was being set up.
    AdvertisementTest() {
        world.remote()->remote_ad_spacing = 30;
        world.analytics->Take();
    }
    // The time scale is set through a static call and an ad changes it, so it is put back for
    // whatever runs next.
    ~AdvertisementTest() override { Time::SetTimeScale(1); }
    // Runs until the game clock reads at least `seconds`.
    void RunUntil(float seconds) {
        while (Time::time() < seconds) world.engine.Step(kAdvertisementDt);
    }
    // Takes the log as it reads it, so a second call sees only newer events; events of other kinds
    // are dropped on the way.
    std::vector<std::string> AdEvents() {
        std::vector<std::string> out;
        for (auto& l : world.analytics->Take())
            if (l.rfind("ad_status", 0) == 0) out.push_back(l);
        return out;
    }
    int Balance() { return GameData::Load<DataGame>()->adCurrency; }

    test::AdsScene world;
    // Bound to the scene's own service, so world has to be declared before it.
    test::ScriptedAdService& ads = *world.ads;
    int done = 0;
    Action onDone = [this] { ++done; };
};

TEST_F(AdvertisementTest, PacingAllowsAnInterstitialOnceTheSpacingHasPassed) {
    ads.interstitialReady = true;
    RunUntil(20);
    EXPECT_FALSE(Advertisement::CanInterstitialDisplay());
    Advertisement::ShowInterstitial(onDone, "NextStage");
    // At 20 s the spacing of 30 s has not passed: the caller goes on without an ad, and the
    // skipped ad is not reported as a failure.
    EXPECT_EQ(done, 1);  // at once
    EXPECT_EQ(ads.interstitialShows, 0);
    EXPECT_TRUE(AdEvents().empty());

    RunUntil(30);
    EXPECT_TRUE(Advertisement::CanInterstitialDisplay());
    Advertisement::ShowInterstitial(onDone, "NextStage");
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(done, 1);  // waits for the ad
    ads.PlayInterstitial();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{AdStatus("_force_ads", "NextStage", true, true)}));
}

TEST_F(AdvertisementTest, IgnoredLevelsSkipCampaignInterstitialsButNotPuzzleAds) {
    ads.interstitialReady = true;
    RunUntil(31);
    // The clock is already past the spacing, so only this flag can hold back the campaign
    // interstitial below.
    Advertisement::ignoreInterstitial() = true;
    Advertisement::ShowInterstitial(onDone, "GameOver");
    EXPECT_EQ(ads.interstitialShows, 0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AdEvents().empty());
    Advertisement::ShowPuzzleFullAd(onDone, "PuzzleReset");
    EXPECT_EQ(ads.interstitialShows, 1);
    Advertisement::ignoreInterstitial() = false;
}

TEST_F(AdvertisementTest, EveryOutcomeIsReportedAsThePolicySays) {
    RunUntil(31);
    // Allowed, nothing ready: the flow goes on and the failure is reported, offline too.
    Advertisement::ShowInterstitial(onDone, "GameOver");
    // Changes only the internet part of the next reports; the outcome is a failure either way, as
    // no ad is ready.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Advertisement::ShowPuzzleFullAd(onDone, "PuzzleReset");
    EXPECT_EQ(done, 2);
    // A rewarded video that is not there: reported, and the flow does not go on.
    Advertisement::ShowRewardedVideo(onDone, "Help");
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrier);
    Advertisement::ShowRewardedVideo(onDone, "PuzzleUnlocked");
    EXPECT_EQ(done, 2);
    // Shown and earned.
    ads.interstitialReady = ads.rewardedAvailable = true;
    // The clock still reads about 31 s, so this ad could not show if the failed attempts above had
    // restarted the 30 s spacing.
    Advertisement::ShowInterstitial(onDone, "LevelCompleted");
    ads.PlayInterstitial();
    Advertisement::ShowRewardedVideo(onDone, "Help");
    ads.PlayRewardedVideo(true);
    // Shown but not earned: nothing.
    Advertisement::ShowRewardedVideo(onDone, "Help");
    ads.PlayRewardedVideo(false);
    // Two interstitials that were not ready, one that played and one earned video make 4; the two
    // missing videos and the unearned one add nothing.
    EXPECT_EQ(done, 4);
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{
                              AdStatus("_force_ads", "GameOver", false, true),
                              AdStatus("_force_ads", "PuzzleReset", false, false),
                              AdStatus("_ads_reward", "Help", false, false),
                              AdStatus("_ads_reward", "PuzzleUnlocked", false, true),
                              AdStatus("_force_ads", "LevelCompleted", true, true),
                              AdStatus("_ads_reward", "Help", true, true),
                          }));
}

TEST_F(AdvertisementTest, MissingVideoTellsThePlayerWhy) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Advertisement::ShowRewardedVideo(onDone, "Help");
    EXPECT_EQ(world.toast()->cacheMessage, "No internet connection.");
    world.engine.RunFor(2.5f, kAdvertisementDt);  // the toast goes
    // Wi-Fi counts as online just as the carrier does in the test above, so the message now blames
    // the missing video and not the connection.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
    Advertisement::ShowRewardedVideo(onDone, "Help");
    EXPECT_EQ(world.toast()->cacheMessage, "Sorry, no available video at the moment.");
    EXPECT_EQ(done, 0);
}

TEST_F(AdvertisementTest, SuccessGrantsCountsAndRestartsTheSpacing) {
    ads.interstitialReady = ads.rewardedAvailable = true;
    auto* stats = GameData::Load<DataAnalytics>();
    RunUntil(100);
    bool panelOpenFirst = false;
    // The panel is read inside the callback, because a look after the video had ended could not
    // tell which of the two came first.
    Advertisement::ShowRewardedVideo([&] { panelOpenFirst = world.rewardPanel()->isTweening; ++done; }, "Help");
    ads.PlayRewardedVideo(true);
    EXPECT_TRUE(panelOpenFirst);  // the reward starts before the caller's flow goes on
    EXPECT_EQ(Balance(), 150);
    EXPECT_EQ(stats->rewardedVideo, 1);
    // A rewarded video restarts the interstitial spacing too: from 100 s on, 120 s is too early
    // and 131 s is late enough.
    EXPECT_FLOAT_EQ(Advertisement::lastInterstitialTime(), Time::time());

    RunUntil(120);  // 20 s after the video: too soon for an interstitial
    Advertisement::ShowInterstitial(onDone, "NextStage");
    EXPECT_EQ(ads.interstitialShows, 0);
    RunUntil(131);
    // A puzzle ad without onDone still grants its 50 (credited at once even while the
    // first reward's coins are still flying).
    Advertisement::ShowPuzzleFullAd(nullptr, "PuzzleCompleted");
    ads.PlayInterstitial();
    // 150 from the video and 50 from the puzzle ad.
    EXPECT_EQ(Balance(), 200);
    EXPECT_EQ(stats->interstitial, 1);
    // Looks at the stored text as well, since the balance in memory would be right even if nothing
    // had been saved.
    EXPECT_EQ(Prefs::GetString("DataGame").find("\"adCurrency\":200") != std::string::npos, true);
}

TEST_F(AdvertisementTest, ReadyInterstitialThatNeverOpensLetsTheFlowGoOn) {
    ads.interstitialReady = true;
    RunUntil(31);
    Advertisement::ShowInterstitial(onDone, "GameOver");
    EXPECT_EQ(done, 0);
    // Half a second beyond the time-out, so that the manager has given up on the ad by the time of
    // the checks.
    world.engine.RunFor(world.adManager()->interstitialShowTimeout + 0.5f, kAdvertisementDt);
    EXPECT_EQ(done, 1);
    // An ad that was ready but never opened is reported as failed, and it earns no coins although
    // the flow goes on.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{AdStatus("_force_ads", "GameOver", false, true)}));
    EXPECT_EQ(Balance(), 0);
}

// The local network for real: the ad's own time does not count toward the spacing, since the
// game stands still under it.
TEST(AdvertisementWithLocalNetwork, AdTimeDoesNotCountTowardTheSpacing) {
    // Set before the scene is made, so that its ad service starts out with these times.
    Services::settings().ads.loadLatency = 0.5;
    Services::settings().ads.interstitialSeconds = 5;
    test::AdsScene world(nullptr, {.scriptedAds = false});
    world.remote()->remote_ad_spacing = 30;
    while (Time::time() < 30) world.engine.Step(kAdvertisementDt);
    ASSERT_TRUE(world.adManager()->IsInterstitialReady());
    int done = 0;
    float doneAt = 0;
    const float before = Time::time();
    // The time is noted in the callback itself, because the clock runs on for the rest of the
    // steps once the ad has closed.
    Advertisement::ShowInterstitial([&] { ++done; doneAt = Time::time(); }, "NextStage");
    // Three seconds in, the five-second ad is still up and the clock stands; three more take it
    // past its end.
    world.engine.RunFor(3, kAdvertisementDt);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(done, 0);
    world.engine.RunFor(3, kAdvertisementDt);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Time::timeScale(), 1);
    // Five seconds of ad, and the clock moved by the frame before it opened only.
    EXPECT_NEAR(doneAt, before + kAdvertisementDt, 0.01f);
    // The next spacing counts from the moment the flow went on.
    EXPECT_EQ(Advertisement::lastInterstitialTime(), doneAt);
    EXPECT_EQ(GameData::Load<DataGame>()->adCurrency, 50);
}

}  // namespace
}  // namespace zedu
