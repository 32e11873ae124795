#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/time/time.h"
#include "support/ads_scene.h"

namespace zedu {
namespace {

constexpr float kDt = 0.1f;

class AdManagerTest : public ::testing::Test {
protected:
    test::AdsScene world;
    test::ScriptedAdService& ads = *world.ads;
    AdManager& manager = *world.adManager();
    int successes = 0, failures = 0, unavailable = 0;
    Action success = [this] { ++successes; };
    Action failure = [this] { ++failures; };
};

TEST_F(AdManagerTest, InitialisesEachUnitOnceWithTheStoreKey) {
    const std::string key = Services::settings().ads.androidAppKey;
    using Call = test::ScriptedAdService::InitCall;
    EXPECT_EQ(ads.inits, (std::vector<Call>{{key, {"banner"}}, {key, {"interstitial"}}, {key, {"rewardedvideo"}}}));
    EXPECT_EQ(manager.appKey, key);
    EXPECT_EQ(ads.bannerLoads, 1);
    EXPECT_EQ(ads.interstitialLoads, 1);
    EXPECT_TRUE(ads.trackingNetwork);
    EXPECT_EQ(ads.validations, 1);

    // A second one removes itself; the first keeps working and nothing is initialised again.
    GameObject* second = world.scene().CreateGameObject("AdManager2");
    second->AddComponent<AdManager>();
    world.engine.Step();
    EXPECT_EQ(world.scene().FindPath("AdManager2"), nullptr);
    EXPECT_EQ(AdManager::Instance(), &manager);
    EXPECT_EQ(ads.inits.size(), 3u);
    ads.interstitialReady = true;
    manager.ShowInterstitial(success);
    ads.PlayInterstitial();
    EXPECT_EQ(successes, 1);  // one handler answered, not two
}

TEST_F(AdManagerTest, FailedLoadsRetryWithBackOffPerUnit) {
    EXPECT_EQ(AdManager::GetRetryDelays(0), 1);
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) EXPECT_EQ(AdManager::GetRetryDelays(attempt), expected[attempt - 1]);

    // The banner fails over and over; the interstitial fails once in between.
    const float delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) {
        int before = ads.bannerLoads;
        ads.onBannerAdLoadFailed.Invoke({509, "No fill"});
        if (i == 2) ads.onInterstitialAdLoadFailed.Invoke({509, "No fill"});
        world.engine.RunFor(delays[i] - 0.2f, kDt);
        EXPECT_EQ(ads.bannerLoads, before) << "retry " << i + 1 << " came early";
        world.engine.RunFor(0.3f, kDt);
        EXPECT_EQ(ads.bannerLoads, before + 1) << "retry " << i + 1;
    }
    EXPECT_EQ(manager.bannerRetryAttempt, 7);
    EXPECT_EQ(manager.interstitialRetryAttempt, 1);
    EXPECT_EQ(ads.interstitialLoads, 2);  // its first failure waited 2 s, not the banner's 8
}

TEST_F(AdManagerTest, NothingReadyMeansNothingShown) {
    manager.ShowInterstitial(success);
    EXPECT_EQ(ads.interstitialShows, 0);
    ads.PlayInterstitial();
    EXPECT_EQ(successes, 0);

    manager.ShowRewardedVideo(success);  // no not-available callback: nothing at all
    EXPECT_EQ(ads.rewardedShows, 0);
    manager.ShowRewardedVideo(success, [this] { ++unavailable; });
    EXPECT_EQ(unavailable, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(AdManagerTest, CallbacksOnlyAfterCloseAndOnlyWhenEarned) {
    ads.interstitialReady = ads.rewardedAvailable = true;

    manager.ShowInterstitial(success);
    EXPECT_EQ(ads.interstitialShows, 1);
    ads.onInterstitialAdOpened.Invoke();
    ads.onInterstitialAdShowSucceeded.Invoke();
    EXPECT_EQ(successes, 0);  // still on screen
    int loads = ads.interstitialLoads;
    ads.onInterstitialAdClosed.Invoke();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ads.interstitialLoads, loads + 1);

    // Closed without show success: no callback, but the next one is still loaded.
    manager.ShowInterstitial(success);
    ads.onInterstitialAdOpened.Invoke();
    ads.onInterstitialAdClosed.Invoke();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ads.interstitialLoads, loads + 2);

    manager.ShowRewardedVideo(success);
    ads.PlayRewardedVideo(false);
    EXPECT_EQ(successes, 1);
    manager.ShowRewardedVideo(success);
    ads.PlayRewardedVideo(true);
    EXPECT_EQ(successes, 2);
    ads.PlayRewardedVideo(false);  // a close later on does not call it twice
    EXPECT_EQ(successes, 2);
}

TEST_F(AdManagerTest, FreezeAndRestoreTheTimeScale) {
    for (float scale : {1.0f, 0.5f}) {
        Time::SetTimeScale(scale);
        ads.onRewardedVideoAdOpened.Invoke();
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(AudioListener::pause());
        ads.onRewardedVideoAdOpened.Invoke();  // a second opened must not save the 0
        ads.onRewardedVideoAdClosed.Invoke();
        EXPECT_EQ(Time::timeScale(), scale);
        EXPECT_FALSE(AudioListener::pause());
    }
    // A close that no open preceded leaves the game as it is (the saved scale would be 0).
    Time::SetTimeScale(0.75f);
    ads.onInterstitialAdClosed.Invoke();
    EXPECT_EQ(Time::timeScale(), 0.75f);
    Time::SetTimeScale(1);
}

TEST_F(AdManagerTest, ReadyInterstitialThatNeverOpensGivesUp) {
    ads.interstitialReady = true;
    // The service says it failed.
    manager.ShowInterstitial(success, failure);
    int loads = ads.interstitialLoads;
    ads.onInterstitialAdShowFailed.Invoke({1037, "Show failed"});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ads.interstitialLoads, loads + 1);

    // The service says nothing: given up after the time-out, in real time.
    Time::SetTimeScale(0);
    manager.ShowInterstitial(success, failure);
    world.engine.RunFor(manager.interstitialShowTimeout - 0.5f, kDt);
    EXPECT_EQ(failures, 1);
    world.engine.RunFor(1.0f, kDt);
    EXPECT_EQ(failures, 2);
    Time::SetTimeScale(1);

    // One that opens in time is not given up, and a late failure event changes nothing.
    manager.ShowInterstitial(success, failure);
    ads.onInterstitialAdOpened.Invoke();
    world.engine.RunFor(manager.interstitialShowTimeout + 1, kDt);
    ads.onInterstitialAdShowFailed.Invoke({1037, "late"});
    ads.onInterstitialAdShowSucceeded.Invoke();
    ads.onInterstitialAdClosed.Invoke();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 1);
}

TEST_F(AdManagerTest, AnInterstitialThatOpensAfterTheWatchdogGaveUpIsClosedAtOnce) {
    ads.interstitialReady = true;
    Time::SetTimeScale(0.5f);
    manager.ShowInterstitial(success, failure);
    world.engine.RunFor(manager.interstitialShowTimeout + 0.5f, kDt);
    ASSERT_EQ(failures, 1);  // the flow went on without it

    ads.onInterstitialAdOpened.Invoke();
    ads.onInterstitialAdShowSucceeded.Invoke();
    EXPECT_EQ(ads.dismissals, 1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(AudioListener::pause());
    ads.onInterstitialAdClosed.Invoke();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);

    // The late one's show success is not carried over to the next show.
    manager.ShowInterstitial(success, failure);
    ads.onInterstitialAdOpened.Invoke();
    EXPECT_EQ(Time::timeScale(), 0);
    ads.onInterstitialAdClosed.Invoke();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(ads.dismissals, 1);
    Time::SetTimeScale(1);
}

TEST_F(AdManagerTest, ImpressionsReachEverySubscriberAndPauseReachesTheService) {
    std::vector<std::string> seen;
    manager.OnImpressionSuccess.Add([&](const AdImpressionData* d) { seen.push_back("a:" + d->adUnit); });
    manager.OnImpressionSuccess.Add([&](const AdImpressionData* d) { seen.push_back("b:" + d->adUnit); });
    ads.onImpressionSuccess.Invoke({"Net", "banner", "Banner Default", 0.001});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:banner", "b:banner"}));

    world.engine.engine().Pause(true);
    world.engine.engine().Pause(false);
    EXPECT_EQ(ads.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace zedu
