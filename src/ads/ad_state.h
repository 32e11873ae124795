#pragma once
// What the ad placement policy keeps for one run of the game: whether interstitials are off
// for the current level, when the last ad ended and the events the screens listen to. The
// session owns it; Advertisement's names read and write it.
#include <cstdint>
#include <string>

#include "platform/event.h"
#include "platform/object/object.h"

namespace zedu {

class AdManager;
class RemoteConfigControl;

struct AdState {
    bool ignoreInterstitial = false;
    float lastInterstitial = 0;  // game time of the last successful ad
    Event<void(std::int32_t)> onReward;
    Event<void(const std::string&)> onMessage;
    Ref<AdManager> adManager;
    Ref<RemoteConfigControl> remoteConfig;
};

// The current run's ad state; the session defines it (session/session.cpp).
AdState& CurrentAds();

}  // namespace zedu
