/*
 * Stands in for an ad network under the control of a test. Calls from the code under test are only
 * counted or stored, and readiness queries return flags the test sets. No request raises an event
 * by itself: the test calls a Play method to send the events of a whole ad.
 */
#pragma once
// An ad service for tests: remembers what was asked of it; the test says what is ready and
// raises the events itself.
#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace zedu::test {

class ScriptedAdService : public IAdService {
public:
    // Comparable as a whole, so a test can check the key and the unit list, order included, in one
    // step.
    struct InitCall {
        std::string appKey;
        std::vector<std::string> units;
        bool operator==(const InitCall&) const = default;
    };
    std::vector<InitCall> inits;
    int bannerLoads = 0, interstitialLoads = 0, interstitialShows = 0, rewardedShows = 0, validations = 0, dismissals = 0;
    // Loading or showing an ad leaves the two readiness flags as they are; the test changes them
    // by hand.
    bool interstitialReady = false, rewardedAvailable = false, trackingNetwork = false;
    std::vector<bool> pauses;

    std::string MediationName() const override { return "TestMediation"; }
    void Init(const std::string& appKey, const std::vector<std::string>& units) override { inits.push_back({appKey, units}); }
    void LoadBanner(BannerSize, BannerPosition) override { ++bannerLoads; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    // Nothing opens or closes here, so a test can look at the state between the request and
    // PlayInterstitial.
    void ShowInterstitial() override { ++interstitialShows; }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override { ++rewardedShows; }
    void OnApplicationPause(bool pause) override { pauses.push_back(pause); }
    void ShouldTrackNetworkState(bool track) override { trackingNetwork = track; }
    void ValidateIntegration() override { ++validations; }
    void DismissFullScreenAd() override { ++dismissals; }

    // A whole interstitial as a working network plays it.
    void PlayInterstitial() {
        onInterstitialAdOpened.Invoke();
        onInterstitialAdShowSucceeded.Invoke();
        onInterstitialAdClosed.Invoke();
    }
    void PlayRewardedVideo(bool earned) {
        onRewardedVideoAdOpened.Invoke();
        // With earned false the video opens and closes without a reward, as when a player leaves
        // early.
        if (earned) onRewardedVideoAdRewarded.Invoke({"DefaultRewardedVideo", "Coins", 1});
        onRewardedVideoAdClosed.Invoke();
    }
};

}  // namespace zedu::test
