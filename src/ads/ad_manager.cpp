/*
 * Turns ad service events into game freezes, callbacks and new loads. Awake claims the session's
 * slot and sets up the enabled units, which hooks handlers onto the service; OnDestroy takes them
 * off again. A show request stores its callbacks and hands over to the service, whose opened event
 * freezes time and sound and whose closed event undoes that and runs the stored success callback
 * if a flag says it was deserved. Interstitials also have a watchdog: a show that fails or opens
 * too late is given up, and its requester goes on through the failure callback.
 */
#include "ads/ad_manager.h"

#include <algorithm>
#include <cmath>

#include "analytics/tracker_controller.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/audio/audio_listener.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/services/services.h"
#include "platform/time/time.h"

namespace zedu {
AdManager::AdManager()
    : idGooglePlay(Services::settings().ads.androidAppKey), idAppleStore(Services::settings().ads.iosAppKey) {}

// Looks in the session's slot, then in the scene, and only then creates an object, so a manager
// placed in the scene wins over a new one. Returns null without an engine or a scene, so callers
// must check.
AdManager* AdManager::Instance() {
    if (!Engine::Current()) return nullptr;  // no run, no ads
    if (AdManager* held = instance().Get()) return held;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    if (AdManager* found = scene->FindObjectOfType<AdManager>()) {
        instance() = found;
        return found;
    }
    GameObject* go = scene->CreateGameObject("AdManager");
    AdManager* made = go->AddComponent<AdManager>();
    if (!instance()) instance() = made;
    return instance().Get();
}

// The first manager to wake takes the slot and sets up the service; a later one destroys its whole
// game object and never registers handlers.
void AdManager::Awake() {
    if (!instance()) {
        instance() = this;
        Initialize();
    } else if (instance().Get() != this) {
        Destroy(gameObject());
    }
}

// Impressions are reported to analytics once it is usable.
void AdManager::Start() {
    if (instance().Get() != this) return;
    TrackerController* tracker = TrackerController::Instance();
    if (!tracker) return;
    // The callback may run after either component has gone, so it holds references and checks them
    // at each use instead of keeping raw pointers.
    Ref<AdManager> self(this);
    Ref<TrackerController> reporter(tracker);
    tracker->WhenReady([self, reporter] {
        AdManager* ads = self.Get();
        if (!ads) return;
        ads->OnImpressionSuccess.Add([reporter](const AdImpressionData* data) {
            if (TrackerController* t = reporter.Get()) t->AdImpressionEvent(data);
        });
    });
}

// Unfreezing here keeps the game from standing still when the manager goes while an ad is open,
// since its closed handler is already off. The slot is cleared only by its holder, so a destroyed
// duplicate leaves the live manager in place.
void AdManager::OnDestroy() {
    Subscribe(false);
    if (frozen_) Unfreeze();
    if (instance().Get() == this) instance() = nullptr;
}

// The key must be chosen before the unit set-ups, which pass it to the service.
void AdManager::Initialize() {
#ifdef ZEDU_STORE_ios
    appKey = idAppleStore;
#else
    appKey = idGooglePlay;
#endif
    if (useBanner) BannerInit();
    if (useInterstitial) InterstitialInit();
    if (useRewardedVideo) RewardedVideoInit();
    IAdService& ads = Services::Ads();
    ads.onImpressionSuccess.Add(Bind(this, &AdManager::ImpressionSuccess));
    subscribed_ = true;
    ads.ShouldTrackNetworkState(true);
    ads.ValidateIntegration();
}

void AdManager::BannerInit() {
    IAdService& ads = Services::Ads();
    ads.Init(appKey, {"banner"});
    // Hooked up before the first load so that a failure of that load already starts the retries.
    ads.onBannerAdLoadFailed.Add(Bind(this, &AdManager::BannerAdLoadFailedEvent));
    subscribed_ = true;
    LoadBanner();
}

void AdManager::InterstitialInit() {
    IAdService& ads = Services::Ads();
    ads.Init(appKey, {"interstitial"});
    ads.onInterstitialAdLoadFailed.Add(Bind(this, &AdManager::InterstitialAdLoadFailedEvent));
    ads.onInterstitialAdShowSucceeded.Add(Bind(this, &AdManager::InterstitialAdShowSucceededEvent));
    ads.onInterstitialAdOpened.Add(Bind(this, &AdManager::InterstitialAdOpenedEvent));
    ads.onInterstitialAdClosed.Add(Bind(this, &AdManager::InterstitialAdClosedEvent));
    // A ready interstitial that fails to open must not leave the requester waiting for ever.
    ads.onInterstitialAdShowFailed.Add(Bind(this, &AdManager::InterstitialAdShowFailedEvent));
    subscribed_ = true;
    LoadInterstitial();
}

void AdManager::RewardedVideoInit() {
    IAdService& ads = Services::Ads();
    ads.Init(appKey, {"rewardedvideo"});
    ads.onRewardedVideoAdRewarded.Add(Bind(this, &AdManager::RewardedVideoAdRewardedEvent));
    ads.onRewardedVideoAdOpened.Add(Bind(this, &AdManager::RewardedVideoAdOpenedEvent));
    ads.onRewardedVideoAdClosed.Add(Bind(this, &AdManager::RewardedVideoAdClosedEvent));
    subscribed_ = true;
}

// Takes every handler of this component off the service (it outlives the scene's objects).
void AdManager::Subscribe(bool add) {
    // Handlers are added in the set-up methods, so a true argument does nothing. A handler added
    // there needs its matching removal below, with the same object and method.
    if (add || !subscribed_) return;
    subscribed_ = false;
    // Asks only for a service that already exists, so that teardown does not have to create one.
    IAdService* ads = Services::AdsIfMade();
    if (!ads) return;
    ads->onImpressionSuccess.Remove(Bind(this, &AdManager::ImpressionSuccess));
    ads->onBannerAdLoadFailed.Remove(Bind(this, &AdManager::BannerAdLoadFailedEvent));
    ads->onInterstitialAdLoadFailed.Remove(Bind(this, &AdManager::InterstitialAdLoadFailedEvent));
    ads->onInterstitialAdShowSucceeded.Remove(Bind(this, &AdManager::InterstitialAdShowSucceededEvent));
    ads->onInterstitialAdOpened.Remove(Bind(this, &AdManager::InterstitialAdOpenedEvent));
    ads->onInterstitialAdClosed.Remove(Bind(this, &AdManager::InterstitialAdClosedEvent));
    ads->onInterstitialAdShowFailed.Remove(Bind(this, &AdManager::InterstitialAdShowFailedEvent));
    ads->onRewardedVideoAdRewarded.Remove(Bind(this, &AdManager::RewardedVideoAdRewardedEvent));
    ads->onRewardedVideoAdOpened.Remove(Bind(this, &AdManager::RewardedVideoAdOpenedEvent));
    ads->onRewardedVideoAdClosed.Remove(Bind(this, &AdManager::RewardedVideoAdClosedEvent));
}

void AdManager::LoadBanner() { Services::Ads().LoadBanner(BannerSize::Smart, BannerPosition::Bottom); }

void AdManager::LoadInterstitial() { Services::Ads().LoadInterstitial(); }

float AdManager::GetRetryDelays(int attempt) {
    return static_cast<float>(std::pow(2.0, std::min(6, attempt)));
}

// Takes the load as a member pointer so that banner and interstitial retries share one coroutine.
Task AdManager::InvokeAfter(float seconds, void (AdManager::*operation)()) {
    co_await WaitForSeconds{seconds};
    (this->*operation)();
}

void AdManager::BannerAdLoadFailedEvent(const AdError&) {
    // Counts before the delay is worked out, so the first failure waits 2^1 = 2 seconds. The bound
    // keeps the counter from overflowing.
    if (bannerRetryAttempt < INT32_MAX) ++bannerRetryAttempt;
    StartTask(InvokeAfter(GetRetryDelays(bannerRetryAttempt), &AdManager::LoadBanner));
}

void AdManager::InterstitialAdLoadFailedEvent(const AdError&) {
    if (interstitialRetryAttempt < INT32_MAX) ++interstitialRetryAttempt;
    StartTask(InvokeAfter(GetRetryDelays(interstitialRetryAttempt), &AdManager::LoadInterstitial));
}

bool AdManager::IsInterstitialReady() const { return Services::Ads().IsInterstitialReady(); }

// Runs neither callback when no interstitial is ready, so a caller that must go on has to ask
// IsInterstitialReady first.
void AdManager::ShowInterstitial(Action onInterstitialShowSuccess, Action onInterstitialShowFailed) {
    if (!IsInterstitialReady()) return;
    OnInterstitialShowSuccess = std::move(onInterstitialShowSuccess);
    onInterstitialShowFailed_ = std::move(onInterstitialShowFailed);
    interstitialWaiting_ = true;
    interstitialGivenUp_ = false;
    // Numbers this show so that an older watcher can tell it is out of date: if show 3 is given up
    // the counter moves to 4, and a watcher still holding 3 does nothing.
    std::uint64_t show = ++interstitialShow_;
    StopTask(watchdog_);
    watchdog_ = StartTask(WatchInterstitialShow(show, interstitialShowTimeout));
    // Comes last, so that an event raised during the call already finds the callbacks, the waiting
    // flag and the watchdog in place.
    Services::Ads().ShowInterstitial();
}

// Real time: the watch must run even if something else froze the game.
Task AdManager::WatchInterstitialShow(std::uint64_t show, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    if (show == interstitialShow_ && interstitialWaiting_) GiveUpInterstitialShow("did not open in time");
}

// Ends a show that never opened. The state is settled and the failure callback moved to a local
// before it runs, so a callback that asks for another interstitial does not have its new callbacks
// wiped.
void AdManager::GiveUpInterstitialShow(const char* why) {
    Log::Warning(std::string("AdManager: the interstitial ") + why + "; going on without it");
    interstitialWaiting_ = false;
    interstitialGivenUp_ = true;
    ++interstitialShow_;
    StopTask(watchdog_);
    OnInterstitialShowSuccess = nullptr;
    Action failed = std::move(onInterstitialShowFailed_);
    onInterstitialShowFailed_ = nullptr;
    LoadInterstitial();  // no closed event will ask for the next one
    if (failed) failed();
}

bool AdManager::IsRewardedVideoAvailable() const { return Services::Ads().IsRewardedVideoAvailable(); }

// Exactly one path is taken: the reward callback is stored for the closed event, or the
// unavailable callback runs at once if there is one.
void AdManager::ShowRewardedVideo(Action onRewardedVideoRewarded, Action onRewaredVideoNotAvailable) {
    if (IsRewardedVideoAvailable()) {
        OnRewardedVideoRewarded = std::move(onRewardedVideoRewarded);
        Services::Ads().ShowRewardedVideo();
    } else if (onRewaredVideoNotAvailable) {
        onRewaredVideoNotAvailable();
    }
}

// Freezes or releases the game for our own full-screen ads, of either kind. With a time scale of
// 1, opening saves 1 and sets 0, a second opening still keeps 1, and closing restores 1.
void AdManager::ApplicationPause(bool pause) {
    if (pause) {
        // A second opened event must not save the 0 we set ourselves.
        if (!frozen_) cachedTimeScale = Time::timeScale();
        frozen_ = true;
        Time::SetTimeScale(0);
        AudioListener::SetPause(true);
    } else {
        Unfreeze();
    }
}

// Undoes only a freeze that an opened event made; a closed event without one leaves the
// time scale alone (the saved scale would be 0 and the game would stand still for good).
void AdManager::Unfreeze() {
    if (!frozen_) return;
    frozen_ = false;
    Time::SetTimeScale(cachedTimeScale);
    AudioListener::SetPause(false);
}

// Only sets a flag; the requester is called when the ad closes and the game runs again.
void AdManager::InterstitialAdShowSucceededEvent() {
    if (!interstitialLate_) interstitialShowSuccess = true;
}

void AdManager::InterstitialAdShowFailedEvent(const AdError& error) {
    // Once the ad has opened or been given up, a failure report is ignored, so the failure
    // callback cannot run twice for one show.
    if (!interstitialWaiting_) return;
    GiveUpInterstitialShow(("failed to show (" + error.description + ")").c_str());
}

void AdManager::InterstitialAdOpenedEvent() {
    // If a newer show is already waiting, the opened event is taken as belonging to that one and
    // handled normally.
    if (interstitialGivenUp_ && !interstitialWaiting_) {
        // The flow went on without this ad long ago: it must neither freeze the game now nor
        // stay on screen over it.
        Log::Warning("AdManager: an interstitial opened after it was given up; closing it");
        interstitialGivenUp_ = false;
        // Set before the dismissal so that a closed event raised during that call is already
        // treated as late.
        interstitialLate_ = true;
        Services::Ads().DismissFullScreenAd();
        return;
    }
    interstitialWaiting_ = false;
    StopTask(watchdog_);
    ApplicationPause(true);
}

// A late ad froze nothing and its requester has moved on, so its closing only clears the flags and
// loads the next one.
void AdManager::InterstitialAdClosedEvent() {
    if (interstitialLate_) {
        interstitialLate_ = false;
        interstitialShowSuccess = false;
        LoadInterstitial();
        return;
    }
    Unfreeze();
    LoadInterstitial();
    if (interstitialShowSuccess) {
        // Moved out and cleared before the call, because the callback may request another
        // interstitial and store new callbacks in the same members.
        Action callback = std::move(OnInterstitialShowSuccess);
        OnInterstitialShowSuccess = nullptr;
        onInterstitialShowFailed_ = nullptr;
        interstitialShowSuccess = false;
        if (callback) callback();
    }
}

void AdManager::RewardedVideoAdRewardedEvent(const AdPlacement&) { rewardedVideoRewarded = true; }

void AdManager::RewardedVideoAdOpenedEvent() { ApplicationPause(true); }

void AdManager::RewardedVideoAdClosedEvent() {
    // Time and sound come back first, so the reward callback runs in a moving game.
    Unfreeze();
    if (rewardedVideoRewarded) {
        Action callback = std::move(OnRewardedVideoRewarded);
        OnRewardedVideoRewarded = nullptr;
        rewardedVideoRewarded = false;
        if (callback) callback();
    }
}

void AdManager::ImpressionSuccess(const AdImpressionData& impressionData) {
    // Listeners get the address of the data passed in, so they should copy whatever they need
    // after the call.
    if (!OnImpressionSuccess.Empty()) OnImpressionSuccess.Invoke(&impressionData);
}

// Passes the application's own pause on to the service; it does not touch the freeze made by
// ApplicationPause.
void AdManager::OnApplicationPause(bool pause) { Services::Ads().OnApplicationPause(pause); }

}  // namespace zedu
