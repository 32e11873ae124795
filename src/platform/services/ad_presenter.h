#pragma once
// How the local ad network puts its ads on screen. The network keeps the time and decides
// what a close earns; a presenter only draws (the front end builds one from UI objects).
#include <string>

namespace zedu {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

struct FullScreenAdView {
    AdFormat format = AdFormat::Interstitial;
    std::string network;  // who "served" the ad, shown on it
    std::string adUnit;
    float seconds = 5;    // the countdown
};

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // The ad goes on screen; Countdown follows every frame until Dismiss.
    virtual void Present(const FullScreenAdView& ad) = 0;
    // Seconds left (0 once the countdown has run out; a rewarded video has earned its reward
    // then, and an interstitial may be closed).
    virtual void Countdown(float remaining) = 0;
    virtual void Dismiss() = 0;
    virtual void ShowBanner(bool visible) = 0;
};

}  // namespace zedu
