#pragma once
// Ad mediation: ad units initialised with an app key, a banner, interstitials and rewarded
// videos, and the events the network raises about them. Every event is raised on the main
// thread, never from inside the call that caused it.
#include <optional>
#include <string>
#include <vector>

#include "platform/event.h"

namespace zedu {

// What the network reports about one paid impression.
struct AdImpressionData {
    std::string adNetwork;     // the network that served the ad
    std::string adUnit;        // "banner", "interstitial" or "rewardedvideo"
    std::string instanceName;  // the network's name for the placement instance
    std::optional<double> revenue;  // in USD; none when the network does not say
};

struct AdError {
    int code = 0;
    std::string description;
};

// The reward a rewarded video's placement promises.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };

class IAdService {
public:
    virtual ~IAdService() = default;

    // The name of the mediation in use (the analytics "ad_platform").
    virtual std::string MediationName() const = 0;

    // May be called once per ad unit; later calls for a unit already initialised are ignored.
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    // Rewarded videos are loaded by the service itself once their unit is initialised.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    // Checks the set-up and writes what it finds to the diagnostic log.
    virtual void ValidateIntegration() = 0;
    // Takes the full-screen ad on screen away at once, earning nothing; its closed event
    // follows. For an ad that opened after the game stopped waiting for it.
    virtual void DismissFullScreenAd() = 0;

    Event<void(const AdImpressionData&)> onImpressionSuccess;
    Event<void(const AdError&)> onBannerAdLoadFailed;
    Event<void()> onBannerAdLoaded;
    Event<void(const AdError&)> onInterstitialAdLoadFailed;
    Event<void()> onInterstitialAdReady;
    Event<void()> onInterstitialAdShowSucceeded;
    Event<void(const AdError&)> onInterstitialAdShowFailed;
    Event<void()> onInterstitialAdOpened;
    Event<void()> onInterstitialAdClosed;
    Event<void(const AdPlacement&)> onRewardedVideoAdRewarded;
    Event<void(const AdError&)> onRewardedVideoAdShowFailed;
    Event<void()> onRewardedVideoAdOpened;
    Event<void()> onRewardedVideoAdClosed;
    Event<void(bool)> onRewardedVideoAvailabilityChanged;
};

}  // namespace zedu
