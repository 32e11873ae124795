/*
 * Runs LocalAdService through short simulated sessions and compares the events it raises with
 * exact lists. A test builds the service with Make, calls Init, asks for loads or shows, then
 * steps the engine, since the checked events arrive in a later step and not inside the call. The
 * Recorder keeps the event order, while FakePresenter stands in for the screen in the tests that
 * turn headless mode off. Connectivity and headless mode are process-wide, so the fixture puts
 * them back after each test. The last test covers the settings parser alone and needs no engine.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/services/local_ad_service.h"
#include "platform/time/time.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Time checks leave a margin around a limit instead of landing on it, for example 0.9 s and then
// 1.1 s for a latency of 1.0 s, so float rounding in the sum of steps cannot decide a result.
constexpr float kLocalAdServiceDt = 0.1f;

// Records every event of the service, in order, as short words.
struct Recorder {
    std::vector<std::string> events;
    std::vector<AdImpressionData> impressions;
    // The handlers capture this recorder's address, so it has to stay where it is once attached.
    // Make respects that by assigning a fresh value into the same object before attaching.
    void Attach(IAdService& s) {
        s.onBannerAdLoaded.Add([this] { events.push_back("banner loaded"); });
        s.onBannerAdLoadFailed.Add([this](const AdError& e) { events.push_back("banner failed " + std::to_string(e.code)); });
        s.onInterstitialAdReady.Add([this] { events.push_back("interstitial ready"); });
        s.onInterstitialAdLoadFailed.Add(
            [this](const AdError& e) { events.push_back("interstitial failed " + std::to_string(e.code)); });
        s.onInterstitialAdOpened.Add([this] { events.push_back("interstitial opened"); });
        s.onInterstitialAdShowSucceeded.Add([this] { events.push_back("interstitial shown"); });
        s.onInterstitialAdShowFailed.Add(
            [this](const AdError& e) { events.push_back("interstitial show failed " + std::to_string(e.code)); });
        s.onInterstitialAdClosed.Add([this] { events.push_back("interstitial closed"); });
        s.onRewardedVideoAdOpened.Add([this] { events.push_back("video opened"); });
        s.onRewardedVideoAdRewarded.Add([this](const AdPlacement&) { events.push_back("video rewarded"); });
        s.onRewardedVideoAdClosed.Add([this] { events.push_back("video closed"); });
        // An impression goes into both lists: the word fixes its place among the other events, the
        // full record lets a test check network, instance and revenue.
        s.onImpressionSuccess.Add([this](const AdImpressionData& d) {
            events.push_back("impression " + d.adUnit);
            impressions.push_back(d);
        });
    }
};

// Notes what the service asks the screen to do and does nothing by itself, so an ad stays up until
// the test closes or dismisses it.
class FakePresenter : public IAdPresenter {
public:
    void Present(const FullScreenAdView& ad) override {
        presented.push_back(ad);
        onScreen = true;
    }
    void Countdown(float remaining) override { last = remaining; }
    void Dismiss() override { onScreen = false; }
    void ShowBanner(bool visible) override { banner = visible; }
    std::vector<FullScreenAdView> presented;
    bool onScreen = false, banner = false;
    // Starts at -1 so that a countdown that reached 0 can be told from one that was never
    // reported.
    float last = -1;
};

class LocalAdServiceTest : public ::testing::Test {
protected:
    // Can be called again within a test: the former service is destroyed first, then the recorder
    // is emptied, so nothing from the earlier service remains in the lists.
    void Make(AdSettings settings) {
        ads = std::make_unique<LocalAdService>(settings);
        rec = Recorder{};
        rec.Attach(*ads);
    }
    void RunFor(float seconds) { engine.RunFor(seconds, kLocalAdServiceDt); }
    // The body runs before the members are destroyed, so the global state is restored while the
    // service and the engine still exist.
    ~LocalAdServiceTest() override {
        Application::Reset();
        Application::SetHeadless(true);
    }

    // Declared before the service so that it is built first and destroyed after it.
    test::TestEngine engine;
    std::unique_ptr<LocalAdService> ads;
    Recorder rec;
};

TEST_F(LocalAdServiceTest, LoadTakesTheLatencyAndFillDecides) {
    AdSettings s;
    s.loadLatency = 1.0;
    Make(s);
    ads->Init("1a2b3c4d", {"interstitial"});
    ads->LoadInterstitial();
    RunFor(0.9f);
    EXPECT_FALSE(ads->IsInterstitialReady());
    RunFor(0.2f);
    EXPECT_TRUE(ads->IsInterstitialReady());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"interstitial ready"}));

    AdSettings none;
    // A fill rate of 0 makes the load fail with 509, and with no latency the answer is there after
    // one step.
    none.fillRate = 0;
    none.loadLatency = 0;
    Make(none);
    ads->Init("1a2b3c4d", {"interstitial"});
    ads->LoadInterstitial();
    engine.Step(kLocalAdServiceDt);
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"interstitial failed 509"}));
}

TEST_F(LocalAdServiceTest, UnitsNeedAValidKeyAndInitialisation) {
    Make({});
    // With this key the listed units stay uninitialised, and each load answers 508 in the order of
    // the calls.
    ads->Init("not-a-key", {"interstitial", "banner"});
    EXPECT_FALSE(ads->isInitialised("interstitial"));
    ads->LoadInterstitial();
    ads->LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"interstitial failed 508", "banner failed 508"}));
}

TEST_F(LocalAdServiceTest, OfflineLoadsFailAndTrackedVideosAreUnavailable) {
    AdSettings s;
    s.loadLatency = 0;
    Make(s);
    ads->Init("1a2b3c4d", {"interstitial", "rewardedvideo"});
    ads->ShouldTrackNetworkState(true);
    engine.Step(kLocalAdServiceDt);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    // With tracking on, availability drops as soon as the network goes, without a step in between,
    // although the video was already loaded.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    ads->LoadInterstitial();
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events.back(), "interstitial failed 520");
}

TEST_F(LocalAdServiceTest, InterstitialRunsUnseenInRealTimeWhileTheGameIsFrozen) {
    AdSettings s;
    s.loadLatency = 0;
    s.interstitialSeconds = 2;
    Make(s);
    ads->Init("1a2b3c4d", {"interstitial"});
    ads->LoadInterstitial();
    engine.Step(kLocalAdServiceDt);
    rec.events.clear();
    ads->ShowInterstitial();
    EXPECT_TRUE(rec.events.empty());  // nothing from inside the call
    // Showing uses up the loaded ad at once, before the opened event is delivered.
    EXPECT_FALSE(ads->IsInterstitialReady());
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"interstitial opened", "interstitial shown", "impression interstitial"}));
    // Game time stops here, so the 2 s ad can end only on real time: after 1.9 s there are still
    // three events, and 0.3 s later it has closed.
    Time::SetTimeScale(0);
    RunFor(1.9f);
    EXPECT_EQ(rec.events.size(), 3u);
    RunFor(0.3f);
    EXPECT_EQ(rec.events.back(), "interstitial closed");
    EXPECT_EQ(rec.impressions[0].adNetwork, LocalAdService::kNetworkName);
    EXPECT_EQ(rec.impressions[0].instanceName, "Interstitial Default");
    EXPECT_TRUE(rec.impressions[0].revenue.has_value());
}

TEST_F(LocalAdServiceTest, ADismissedAdLeavesAtOnceAndEarnsNothing) {
    Application::SetHeadless(false);
    AdSettings s;
    s.loadLatency = 0;
    s.rewardedSeconds = 5;
    Make(s);
    FakePresenter view;
    ads->SetPresenter(&view);
    ads->Init("1a2b3c4d", {"rewardedvideo"});
    engine.Step(kLocalAdServiceDt);
    ads->ShowRewardedVideo();
    engine.Step(kLocalAdServiceDt);
    ASSERT_TRUE(view.onScreen);
    // The view is taken down inside the call, while the closed event waits for the next step.
    ads->DismissFullScreenAd();
    EXPECT_FALSE(view.onScreen);
    EXPECT_FALSE(ads->isShowingFullScreen());
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events.back(), "video closed");
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "video rewarded"), 0);
    ads->DismissFullScreenAd();  // nothing on screen: nothing happens
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(std::count(rec.events.begin(), rec.events.end(), "video closed"), 1);
    // The view is a local and dies before the fixture's service, so the service must let go of the
    // pointer first.
    ads->SetPresenter(nullptr);
}

TEST_F(LocalAdServiceTest, RewardedVideoEarnsBeforeItClosesUnlessClosedEarly) {
    for (bool early : {false, true}) {
        AdSettings s;
        s.loadLatency = 0;
        s.rewardedSeconds = 3;
        s.closeEarly = early;
        Make(s);
        ads->Init("1a2b3c4d", {"rewardedvideo"});  // loads by itself
        engine.Step(kLocalAdServiceDt);
        ASSERT_TRUE(ads->IsRewardedVideoAvailable());
        ads->ShowRewardedVideo();
        // Four seconds cover the whole 3 s video, so the full list of events can be compared in
        // one go.
        RunFor(4);
        std::vector<std::string> expected = {"video opened", "impression rewardedvideo"};
        if (!early) expected.push_back("video rewarded");
        expected.push_back("video closed");
        EXPECT_EQ(rec.events, expected) << "early " << early;
        RunFor(0.2f);
        EXPECT_TRUE(ads->IsRewardedVideoAvailable());  // the next one is loaded
    }
}

TEST_F(LocalAdServiceTest, InjectedShowFailures) {
    AdSettings silent;
    silent.loadLatency = 0;
    // A silent failure raises no event at all, not even an error, however long the caller waits;
    // 30 s are tried here.
    silent.showFailure = AdShowFailure::Silent;
    Make(silent);
    ads->Init("1a2b3c4d", {"interstitial"});
    ads->LoadInterstitial();
    engine.Step(kLocalAdServiceDt);
    rec.events.clear();
    ads->ShowInterstitial();
    RunFor(30);
    EXPECT_TRUE(rec.events.empty());

    AdSettings report = silent;
    report.showFailure = AdShowFailure::Report;
    Make(report);
    ads->Init("1a2b3c4d", {"interstitial"});
    ads->LoadInterstitial();
    engine.Step(kLocalAdServiceDt);
    ads->ShowInterstitial();
    engine.Step(kLocalAdServiceDt);
    // The failed show has also used up the loaded ad, which is why the next show answers 524 and
    // not 1037 again.
    EXPECT_EQ(rec.events.back(), "interstitial show failed 1037");
    // Nothing ready: the show fails, and says why.
    ads->ShowInterstitial();
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events.back(), "interstitial show failed 524");
}

TEST_F(LocalAdServiceTest, PresenterDrawsAndThePlayerCloses) {
    Application::SetHeadless(false);
    AdSettings s;
    s.loadLatency = 0;
    s.rewardedSeconds = 2;
    s.interstitialSeconds = 1;
    Make(s);
    FakePresenter view;
    ads->SetPresenter(&view);
    ads->Init("1a2b3c4d", {"banner", "interstitial", "rewardedvideo"});
    ads->LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    ads->LoadInterstitial();
    engine.Step(kLocalAdServiceDt);
    EXPECT_TRUE(view.banner);

    // An interstitial waits for the player, who can close it only after its countdown.
    ads->ShowInterstitial();
    RunFor(0.5f);
    ASSERT_TRUE(view.onScreen);
    EXPECT_EQ(view.presented.back().format, AdFormat::Interstitial);
    // Half a second into a 1 s countdown the request to close is refused and the ad stays up.
    EXPECT_FALSE(ads->CloseFullScreenAd());
    RunFor(10);
    EXPECT_TRUE(view.onScreen);  // a window run never closes an ad by itself
    EXPECT_EQ(view.last, 0);
    EXPECT_TRUE(ads->CloseFullScreenAd());
    EXPECT_FALSE(view.onScreen);
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events.back(), "interstitial closed");

    // A rewarded video closed before its countdown earns nothing.
    rec.events.clear();
    ads->ShowRewardedVideo();
    RunFor(1);
    EXPECT_GT(view.last, 0.5f);
    // Unlike the interstitial, a video may be closed during its countdown. About 1 s of the 2 s is
    // left, so the close succeeds but no reward event follows.
    EXPECT_TRUE(ads->CloseFullScreenAd());
    engine.Step(kLocalAdServiceDt);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"video opened", "impression rewardedvideo", "video closed"}));
    ads->SetPresenter(nullptr);
}

TEST(AdSettingsTest, ParsesKeysAndRefusesBadInput) {
    AdSettings s;
    std::string error;
    // Blanks around an entry are accepted, as in " latency=2 ".
    ASSERT_TRUE(ParseAdSettings(" fill=0.25, latency=2 ,show_failure=report,close_early=yes,seed=7,revenue=none,"
                                "interstitial_seconds=3,rewarded_seconds=4,rewarded_retry=1",
                                s, error))
        << error;
    EXPECT_EQ(s.fillRate, 0.25);
    EXPECT_EQ(s.loadLatency, 2);
    EXPECT_EQ(s.showFailure, AdShowFailure::Report);
    EXPECT_TRUE(s.closeEarly);
    EXPECT_EQ(s.seed, 7u);
    EXPECT_FALSE(s.revenueKnown);
    EXPECT_EQ(s.interstitialSeconds, 3);
    EXPECT_EQ(s.rewardedSeconds, 4);
    EXPECT_EQ(s.rewardedRetrySeconds, 1);
    EXPECT_TRUE(ParseAdSettings("", s, error));

    // Covers values out of range, text that is no number, a key without a value, an unknown key,
    // unknown words, and a seed that is fractional or negative.
    for (const char* bad : {"fill=2", "fill=-0.1", "fill=nan", "latency=abc", "latency", "colour=red",
                            "show_failure=sometimes", "seed=1.5", "seed=-1", "close_early=maybe", "revenue=-1",
                            "interstitial_seconds=1e9"}) {
        AdSettings t;
        error.clear();
        // The valid latency comes first on purpose: a parser that stored values as it went would
        // leave 3 behind when the later entry fails, and the last check would catch it.
        EXPECT_FALSE(ParseAdSettings(std::string("latency=3,") + bad, t, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(t.loadLatency, AdSettings{}.loadLatency) << bad;  // nothing applied
    }
}

}  // namespace
}  // namespace zedu
