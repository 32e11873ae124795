/*
 * Plays an ad network inside the process. Each format has a load state that goes from None through
 * Loading to Ready or back to None; FinishLoad decides the outcome after the set latency, and
 * showing a full-screen ad uses up its Ready state. StartShow, Open, Tick and Close carry that ad
 * from request to end, while showing_ holds its format and show_ its number, so that callbacks of
 * a closed ad stop. Delayed steps go through Later, which drops them once the service is gone.
 * Init has to name a unit before that unit can load.
 */
#include "platform/services/local_ad_service.h"

#include <algorithm>
#include <cctype>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/services/ad_overlay.h"
#include "platform/time/time.h"

namespace zedu {

// The network's presenter is named by the ad screen's document; it registers here, where the
// network itself is, so that the linker keeps it whenever the network is linked in.
namespace {

// Init compares against the same three names, so a change here must be made there too.
const char* UnitName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedVideo: return "rewardedvideo";
    }
    return "";
}

// The parameter is unsigned char because isxdigit is undefined for negative values, which a plain
// char can hold.
bool ValidAppKey(const std::string& key) {
    return key.size() == 8 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

// The generator starts from the seed in the settings, so the same seed and the same sequence of
// online loads give the same fills.
LocalAdService::LocalAdService(AdSettings settings) : settings_(settings), random_(settings.seed) {}

LocalAdService::~LocalAdService() {
    *alive_ = false;
    // Takes a full-screen ad off the presenter without sending closing events; with alive_ already
    // false, pending callbacks do nothing either.
    if (presenter_ && isShowingFullScreen()) presenter_->Dismiss();
}

// Runs `f` on the main thread after `seconds` of real time, unless the service is gone by then.
template <class F>
void LocalAdService::Later(double seconds, F&& f) {
    std::weak_ptr<bool> alive = alive_;
    MainThreadQueue::PostDelayed(seconds, [alive, fn = std::forward<F>(f)]() mutable {
        auto a = alive.lock();
        if (a && *a) fn();
    });
}

void LocalAdService::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (!ValidAppKey(appKey)) {
        Log::Error("LocalAds: init refused: the app key must be 8 hexadecimal characters");
        return;
    }
    // Calling again with the same key is allowed and can add units; another key is refused and
    // changes nothing.
    if (!appKey_.empty() && appKey_ != appKey) {
        Log::Error("LocalAds: init refused: already initialised with another app key");
        return;
    }
    appKey_ = appKey;
    for (const std::string& unit : adUnits) {
        if (unit != "banner" && unit != "interstitial" && unit != "rewardedvideo") {
            Log::Warning("LocalAds: unknown ad unit \"" + unit + "\" ignored");
            continue;
        }
        // A unit named twice is set up once, so a repeated Init starts no second load. The
        // insertion comes before LoadRewardedVideo, which returns early for an uninitialised unit.
        if (!units_.insert(unit).second) continue;
        Log::Info("LocalAds: ad unit " + unit + " initialised");
        if (unit == "rewardedvideo") LoadRewardedVideo();
    }
}

bool LocalAdService::Online() const {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

void LocalAdService::StartLoad(AdFormat format) {
    Later(settings_.loadLatency, [this, format] { FinishLoad(format); });
}

void LocalAdService::FinishLoad(AdFormat format) {
    AdError error;
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    if (!Online()) error = {kErrorNoInternet, "No internet connection"};
    else if (!(roll(random_) < settings_.fillRate)) error = {kErrorNoFill, "No fill"};

    switch (format) {
        case AdFormat::Banner:
            if (error.code) {
                // The state changes before the event goes out, here and for the other formats, so
                // a handler may load again at once without being turned away as still loading.
                banner_ = LoadState::None;
                onBannerAdLoadFailed.Invoke(error);
                return;
            }
            banner_ = LoadState::Ready;
            // A finished load puts the banner on screen and counts its impression right away;
            // full-screen ads count theirs in Open.
            bannerShown_ = true;
            if (presenter_) presenter_->ShowBanner(true);
            onBannerAdLoaded.Invoke();
            onImpressionSuccess.Invoke(Impression(AdFormat::Banner));
            return;
        case AdFormat::Interstitial:
            if (error.code) {
                interstitial_ = LoadState::None;
                onInterstitialAdLoadFailed.Invoke(error);
                return;
            }
            interstitial_ = LoadState::Ready;
            onInterstitialAdReady.Invoke();
            return;
        case AdFormat::RewardedVideo:
            if (error.code) {
                // The network keeps trying by itself; the game only sees the availability.
                rewarded_ = LoadState::None;
                // With the default 10 s retry and 1 s latency, the next result comes about 11 s
                // after this failure.
                Later(settings_.rewardedRetrySeconds, [this] { LoadRewardedVideo(); });
                return;
            }
            rewarded_ = LoadState::Ready;
            onRewardedVideoAvailabilityChanged.Invoke(true);
            return;
    }
}

void LocalAdService::LoadBanner(BannerSize, BannerPosition) {
    if (!isInitialised("banner")) {
        // Sent through Later, so the event does not arrive inside the caller's own call.
        Later(0, [this] { onBannerAdLoadFailed.Invoke({kErrorNotInitialised, "Banner unit not initialised"}); });
        return;
    }
    if (banner_ != LoadState::None) return;  // loading, or already on screen
    banner_ = LoadState::Loading;
    StartLoad(AdFormat::Banner);
}

void LocalAdService::LoadInterstitial() {
    if (!isInitialised("interstitial")) {
        Later(0, [this] {
            onInterstitialAdLoadFailed.Invoke({kErrorNotInitialised, "Interstitial unit not initialised"});
        });
        return;
    }
    if (interstitial_ != LoadState::None) return;
    interstitial_ = LoadState::Loading;
    StartLoad(AdFormat::Interstitial);
}

void LocalAdService::LoadRewardedVideo() {
    // Returns without an event when a video is loading, ready or not initialised. That lets Init,
    // the retry timer, Close and the failed shows all call it without checking first.
    if (rewarded_ != LoadState::None || !isInitialised("rewardedvideo")) return;
    rewarded_ = LoadState::Loading;
    StartLoad(AdFormat::RewardedVideo);
}

bool LocalAdService::IsInterstitialReady() const { return interstitial_ == LoadState::Ready; }

bool LocalAdService::IsRewardedVideoAvailable() const {
    if (rewarded_ != LoadState::Ready) return false;
    // Tracking the network state, the network knows a video cannot play offline.
    return !trackNetwork_ || Online();
}

void LocalAdService::ShowInterstitial() {
    // Tested first, so a request during another ad reports busy even when no interstitial is
    // loaded.
    if (isShowingFullScreen()) {
        Later(0, [this] { onInterstitialAdShowFailed.Invoke({kErrorBusy, "Another ad is on screen"}); });
        return;
    }
    if (!IsInterstitialReady()) {
        Later(0, [this] { onInterstitialAdShowFailed.Invoke({kErrorNotReady, "No interstitial ready"}); });
        return;
    }
    interstitial_ = LoadState::None;  // a loaded ad is shown once
    StartShow(AdFormat::Interstitial);
}

void LocalAdService::ShowRewardedVideo() {
    if (isShowingFullScreen()) {
        Later(0, [this] { onRewardedVideoAdShowFailed.Invoke({kErrorBusy, "Another ad is on screen"}); });
        return;
    }
    if (!IsRewardedVideoAvailable()) {
        Later(0, [this] { onRewardedVideoAdShowFailed.Invoke({kErrorNotReady, "No rewarded video available"}); });
        return;
    }
    // Must come before StartShow: an injected silent failure reloads inside that call, and
    // LoadRewardedVideo does nothing unless the state is None.
    rewarded_ = LoadState::None;
    Later(0, [this] { onRewardedVideoAvailabilityChanged.Invoke(false); });
    StartShow(AdFormat::RewardedVideo);
}

// Begins a show of an ad whose load state the caller has already reset. Both injected failures
// leave showing_ untouched, so they do not block a later ad; a rewarded video is loaded anew, an
// interstitial is left for the game to load.
void LocalAdService::StartShow(AdFormat format) {
    switch (settings_.showFailure) {
        case AdShowFailure::Silent:
            Log::Info(std::string("LocalAds: ") + UnitName(format) + " was ready but does not open (injected)");
            if (format == AdFormat::RewardedVideo) LoadRewardedVideo();
            return;
        case AdShowFailure::Report:
            Later(0, [this, format] {
                AdError e{kErrorShowFailed, "Show failed (injected)"};
                if (format == AdFormat::Interstitial) onInterstitialAdShowFailed.Invoke(e);
                else onRewardedVideoAdShowFailed.Invoke(e);
                if (format == AdFormat::RewardedVideo) LoadRewardedVideo();
            });
            return;
        case AdShowFailure::None:
            break;
    }
    showing_ = format;
    elapsed_ = 0;
    countdownDone_ = false;
    // The number ties callbacks to this one show. If it is 7 and Close raises show_ to 8, a
    // waiting Open or Tick for 7 returns at once, even if an ad of the same format has started
    // since.
    std::uint64_t show = ++show_;
    Later(0, [this, format, show] { Open(format, show); });
}

double LocalAdService::Duration(AdFormat format) const {
    return format == AdFormat::RewardedVideo ? settings_.rewardedSeconds : settings_.interstitialSeconds;
}

void LocalAdService::Open(AdFormat format, std::uint64_t show) {
    // The ad may have been dismissed between StartShow and this call; then nothing opens and no
    // impression is counted.
    if (show != show_ || showing_ != format) return;
    if (presenter_) presenter_->Present({format, kNetworkName, UnitName(format), static_cast<float>(Duration(format))});
    if (format == AdFormat::Interstitial) {
        onInterstitialAdOpened.Invoke();
        onInterstitialAdShowSucceeded.Invoke();
    } else {
        onRewardedVideoAdOpened.Invoke();
    }
    onImpressionSuccess.Invoke(Impression(format));
    Later(0, [this, show] { Tick(show); });
}

// One frame of the ad on screen: the countdown runs in real time, and stands still while the
// application is in the background.
void LocalAdService::Tick(std::uint64_t show) {
    if (show != show_ || !isShowingFullScreen()) return;
    if (!paused_) elapsed_ += Time::unscaledDeltaTime();
    const double duration = Duration(showing_);
    // A 15 s video closes once 7.5 s have passed. The test stands before the one for the full
    // duration, so even a video of 0 s closes unrewarded.
    if (showing_ == AdFormat::RewardedVideo && settings_.closeEarly && elapsed_ >= duration * 0.5) {
        Log::Info("LocalAds: rewarded video closed before its end (injected)");
        Close(false);
        return;
    }
    if (elapsed_ >= duration) countdownDone_ = true;
    if (presenter_) presenter_->Countdown(fullScreenRemaining());
    // Nobody can tap a close button in a headless run, or when nothing draws the ad.
    if (countdownDone_ && (!presenter_ || Application::isHeadless())) {
        Close(true);
        return;
    }
    // With a presenter outside a headless run, ticking goes on after the countdown reaches zero,
    // until the ad is closed or dismissed.
    Later(0, [this, show] { Tick(show); });
}

float LocalAdService::fullScreenRemaining() const {
    if (!isShowingFullScreen()) return 0;
    double left = Duration(showing_) - elapsed_;
    // With 15 s in all and 4 s elapsed this gives 11. A frame that overshoots the end gives 0, not
    // a negative time.
    return countdownDone_ || left < 0 ? 0.0f : static_cast<float>(left);
}

bool LocalAdService::CanCloseFullScreenAd() const {
    if (!isShowingFullScreen()) return false;
    // A rewarded video may be closed at any time, at the price of the reward; an interstitial only
    // after its countdown.
    return showing_ == AdFormat::RewardedVideo || countdownDone_;
}

void LocalAdService::DismissFullScreenAd() {
    // Skips the CanCloseFullScreenAd test, so it ends an interstitial mid-countdown too, and gives
    // no reward even if the countdown is over.
    if (isShowingFullScreen()) Close(false);
}

bool LocalAdService::CloseFullScreenAd() {
    if (!CanCloseFullScreenAd()) return false;
    // Closing a 15 s video after 9 s passes false here and earns nothing.
    Close(countdownDone_);
    return true;
}

void LocalAdService::Close(bool earned) {
    // Kept in a local, because showing_ is reset at once while the events below still need the
    // format a frame later.
    AdFormat format = showing_;
    // Banner, which is no full-screen format, marks that no such ad is up. It is set before the
    // events go out, so their handlers can show the next ad.
    showing_ = AdFormat::Banner;
    ++show_;  // stops the ticking of the closed ad
    if (presenter_) presenter_->Dismiss();
    // Events go out at the start of the next frame, in the order a player would see them.
    Later(0, [this, format, earned] {
        if (format == AdFormat::Interstitial) {
            onInterstitialAdClosed.Invoke();
            return;
        }
        // The reward goes out before the closing event, so a close handler can already tell
        // whether it was earned. The reload comes last.
        if (earned) onRewardedVideoAdRewarded.Invoke({"DefaultRewardedVideo", "Coins", 1});
        onRewardedVideoAdClosed.Invoke();
        LoadRewardedVideo();
    });
}

void LocalAdService::OnApplicationPause(bool pause) { paused_ = pause; }

void LocalAdService::ShouldTrackNetworkState(bool track) { trackNetwork_ = track; }

// Only logs and changes no state. The app key is reported as set or missing, so its value stays
// out of the log.
void LocalAdService::ValidateIntegration() {
    std::string units;
    for (const auto& u : units_) units += (units.empty() ? "" : ", ") + u;
    Log::Info("LocalAds: integration: app key " + std::string(appKey_.empty() ? "missing" : "set") + "; units [" +
              units + "]; fill " + std::to_string(settings_.fillRate) + ", latency " +
              std::to_string(settings_.loadLatency) + " s");
    if (appKey_.empty()) Log::Warning("LocalAds: integration: not initialised, no ad will load");
    if (!presenter_)
        Log::Info("LocalAds: integration: no presenter; full-screen ads run unseen and close by themselves");
}

// The pointer is kept and not deleted here. It is used until replaced, even by the destructor, so
// pass null before the presenter is destroyed. A banner that loaded earlier is shown on the new
// presenter now.
void LocalAdService::SetPresenter(IAdPresenter* presenter) {
    presenter_ = presenter;
    if (presenter_ && bannerShown_) presenter_->ShowBanner(true);
}

AdImpressionData LocalAdService::Impression(AdFormat format) const {
    AdImpressionData d;
    d.adNetwork = kNetworkName;
    d.adUnit = UnitName(format);
    switch (format) {
        case AdFormat::Banner: d.instanceName = "Banner Default"; d.revenue = 0.0004; break;
        case AdFormat::Interstitial: d.instanceName = "Interstitial Default"; d.revenue = 0.0125; break;
        case AdFormat::RewardedVideo: d.instanceName = "Rewarded Video Default"; d.revenue = 0.025; break;
    }
    // A configured figure replaces the one for the format: with revenue=0.01 an interstitial
    // reports 0.01 instead of 0.0125.
    if (settings_.revenue) d.revenue = settings_.revenue;
    // Comes last, so unknown revenue clears the configured figure as well as the typical one.
    if (!settings_.revenueKnown) d.revenue.reset();
    return d;
}

}  // namespace zedu
