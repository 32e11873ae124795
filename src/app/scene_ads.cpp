// Ads, remote configuration and analytics: their long-lived objects, and two documents: the
// local ad network's full-screen ad and banner, and the reward panel with its flying coins.
#include "ads/ad_manager.h"
#include "ads/remote_config_control.h"
#include "analytics/tracker_controller.h"
#include "app/scene_parts.h"
#include "platform/res/resources.h"

namespace zedu {

void BuildAds(SceneContext& ctx) {
    Scene& s = ctx.scene;
    // The remote values and the tracker first: the tracker starts remote configuration.
    s.CreateGameObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
    s.CreateGameObject("TrackerController")->AddComponent<TrackerController>();
    // The overlay before the ad manager, so the network has somewhere to draw from the start.
    // content/Ads/AdOverlay.json: clearly an ad, with who serves it, what it is, how long it
    // has left, and a close button (for a video from the start, for an interstitial at the end).
    Instantiate("Ads/AdOverlay", ctx.canvas);
    s.CreateGameObject("AdManager")->AddComponent<AdManager>();
    // content/Ads/UIRewardAd.json; its coins are content/Ads/RewardItem.json.
    Instantiate("Ads/UIRewardAd", ctx.canvas);
}

}  // namespace zedu
