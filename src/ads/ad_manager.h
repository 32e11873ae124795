#pragma once
// The one component through which the game talks to the ad service: it initialises the
// banner, interstitial and rewarded-video units, keeps a banner and an interstitial loaded
// (retrying failed loads with a back-off), shows the full-screen ads the placement policy asks
// for, freezes the game while one is on screen, and calls the requester back once the ad has
// closed: for an interstitial only if it was shown, for a rewarded video only if it was earned.
#include <cstdint>
#include <string>

#include "ads/ad_state.h"
#include "platform/callback.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/services/ad_service.h"
#include "platform/tasks/task.h"

namespace zedu {

class AdManager : public Component {
public:
    static Ref<AdManager>& instance() { return CurrentAds().adManager; }  // kept in the session
    Event<void(const AdImpressionData*)> OnImpressionSuccess;
    Action OnRewardedVideoRewarded;
    Action OnInterstitialShowSuccess;
    std::string appKey;
    // The app key of each store; their values come from the settings (AdSettings).
    const std::string idGooglePlay;
    const std::string idAppleStore;
    bool useBanner = true;
    bool useInterstitial = true;
    bool useRewardedVideo = true;
    bool rewardedVideoRewarded = false;
    bool interstitialShowSuccess = false;
    std::int32_t bannerRetryAttempt = 0;
    std::int32_t interstitialRetryAttempt = 0;
    float cachedTimeScale = 0;

    // An interstitial that was ready but has not opened after this many seconds of real time
    // is given up: the requester's flow goes on as if none had been shown.
    float interstitialShowTimeout = 5;

    AdManager();

    static AdManager* Instance();

    bool IsInterstitialReady() const;
    // `onShowFailed` (may be absent) runs instead of the success callback when the ready
    // interstitial does not open: the service reports a show failure or the time-out passes.
    void ShowInterstitial(Action onInterstitialShowSuccess, Action onInterstitialShowFailed = nullptr);
    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo(Action onRewardedVideoRewarded, Action onRewaredVideoNotAvailable = nullptr);

    // 2^min(6, attempt) seconds: 2, 4, 8, 16, 32, then 64 for ever.
    static float GetRetryDelays(int attempt);
    // Whether the game is frozen under a full-screen ad of ours.
    bool isFrozenByAd() const { return frozen_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

private:
    void Initialize();
    void BannerInit();
    void InterstitialInit();
    void RewardedVideoInit();
    void LoadBanner();
    void LoadInterstitial();
    void ApplicationPause(bool pause);
    void Unfreeze();
    void Subscribe(bool add);

    void BannerAdLoadFailedEvent(const AdError& error);
    void InterstitialAdLoadFailedEvent(const AdError& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const AdError& error);
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void ImpressionSuccess(const AdImpressionData& impressionData);

    Task InvokeAfter(float seconds, void (AdManager::*operation)());
    Task WatchInterstitialShow(std::uint64_t show, float seconds);
    void GiveUpInterstitialShow(const char* why);

    Action onInterstitialShowFailed_;
    bool frozen_ = false;               // an opened event froze the game and no close has undone it
    bool interstitialWaiting_ = false;  // shown, opened event not come yet
    bool interstitialGivenUp_ = false;  // the last show was given up; an open now is too late
    bool interstitialLate_ = false;     // a late one is on screen until its closed event
    std::uint64_t interstitialShow_ = 0;
    TaskHandle watchdog_;
    bool subscribed_ = false;
};

}  // namespace zedu
