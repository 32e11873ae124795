#pragma once
// Settings of the local ad network, as given on the command line:
//   --ads fill=0.5,latency=2,show_failure=silent,close_early=1,app_key_android=5f3a9c1e
#include <cstdint>
#include <optional>
#include <string>

namespace zedu {

enum class AdShowFailure {
    None,    // ads show normally
    Silent,  // an ad that is ready never opens and nothing is reported
    Report,  // an ad that is ready fails to open and the network says so
};

struct AdSettings {
    double fillRate = 1.0;            // fill: chance that a load finds an ad, 0..1
    double loadLatency = 1.0;         // latency: seconds a load takes, 0..3600
    AdShowFailure showFailure = AdShowFailure::None;  // show_failure: none | silent | report
    bool closeEarly = false;          // close_early: rewarded videos close halfway, unrewarded
    double interstitialSeconds = 5;   // interstitial_seconds: countdown, 0..600
    double rewardedSeconds = 15;      // rewarded_seconds: countdown, 0..600
    double rewardedRetrySeconds = 10; // rewarded_retry: wait after a rewarded load finds nothing
    std::uint32_t seed = 1;           // seed: the network's own random generator (fill)
    // revenue: USD per impression for every unit, or "none" for impressions without revenue;
    // unset: a typical figure per unit.
    std::optional<double> revenue;
    bool revenueKnown = true;
    // app_key_android, app_key_ios: the app key of each store, 8 hexadecimal characters.
    // Which one the game uses is a build setting (ZEDU_STORE).
    std::string androidAppKey = "5f3a9c1e";
    std::string iosAppKey = "8b2d6e4f";
};

// Applies "KEY=VALUE,..." to `settings`. Keys and values as listed above; booleans as
// 1/0/true/false/yes/no/on/off. An empty text changes nothing. On an unknown key or a bad
// value returns false with `error` naming it, and leaves `settings` unchanged.
bool ParseAdSettings(const std::string& text, AdSettings& settings, std::string& error);

}  // namespace zedu
