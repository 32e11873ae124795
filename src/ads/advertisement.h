#pragma once
// The ad placement policy between gameplay and the ad service. It decides whether an
// interstitial may show now (at least remote_ad_spacing seconds of game time since the last
// successful ad; never in a level the remote list exempts), grants the ad currency after a
// successful ad, continues the caller's flow, counts the ad and reports how it went.
#include <cstdint>
#include <string>

#include "ads/ad_state.h"
#include "analytics/extension.h"
#include "platform/callback.h"
#include "platform/event.h"

namespace zedu {

class Extension::Advertisement {
public:
    // True while interstitials are off for the current campaign level (set by the campaign).
    static bool& ignoreInterstitial() { return CurrentAds().ignoreInterstitial; }

    static constexpr int kInterstitialReward = 50;
    static constexpr int kRewardedVideoReward = 150;

    // The screens listen: the reward panel credits a grant with its flying coins, the toast
    // shows what the player is told. With no reward listener the grant goes straight into
    // the record; with no message listener the message goes to the log.
    static Event<void(std::int32_t)>& onReward() { return CurrentAds().onReward; }
    static Event<void(const std::string&)>& onMessage() { return CurrentAds().onMessage; }

    // `balance` + `quantity`, held to the range of the record's field.
    static std::int32_t AddCurrency(std::int32_t balance, std::int32_t quantity);

    static bool HasInternetConnection();
    static bool CanInterstitialDisplay();
    static void ShowInterstitial(Action onDone, const std::string& placement);
    static void ShowPuzzleFullAd(Action onDone, const std::string& placement);
    // onDone runs only if the video earned its reward.
    static void ShowRewardedVideo(Action onDone, const std::string& placement);

    // Game time of the last successful ad (seconds since start, scaled).
    static float lastInterstitialTime() { return CurrentAds().lastInterstitial; }

private:
    static void Show(Action onDone, const std::string& placement);
    static void Reward(int quantity);
    static float& lastInterstitial() { return CurrentAds().lastInterstitial; }
};

using Advertisement = Extension::Advertisement;

}  // namespace zedu
