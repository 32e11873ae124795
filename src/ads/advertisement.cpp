/*
 * Gates ad requests by spacing and level, then passes them to AdManager with callbacks that grant
 * the reward, continue the caller, restart the spacing clock and record the result. Both
 * interstitial entry points end in Show, and the caller's onDone runs there whether or not an ad
 * appears. A rewarded video calls onDone only after the reward is earned; if none is available the
 * player gets a message instead.
 */
#include "ads/advertisement.h"

#include <algorithm>
#include <limits>

#include "ads/ad_manager.h"
#include "ads/remote_config_control.h"
#include "analytics/data_analytics.h"
#include "analytics/tracking.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/base/application.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/time/time.h"

namespace zedu {
namespace {

using AdAction = Analytics::Feature_AD_STATUS::ACTION_NAME;

// The spacing in force: the remote value, or its default when the scene has no control.
float Spacing() {
    if (RemoteConfigControl* rc = RemoteConfigControl::instance().Get()) return static_cast<float>(rc->remote_ad_spacing);
    return 30.0f;
}

void Toast(const std::string& message) {
    if (!Extension::Advertisement::onMessage().Empty()) Extension::Advertisement::onMessage().Invoke(message);
    else Log::Info("toast: " + message);
}

}  // namespace

std::int32_t Extension::Advertisement::AddCurrency(std::int32_t balance, std::int32_t quantity) {
    // Adds in 64 bits so the sum cannot overflow before it is clamped: 2147483600 + 150 becomes
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + quantity;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool Extension::Advertisement::HasInternetConnection() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

bool Extension::Advertisement::CanInterstitialDisplay() {
    if (ignoreInterstitial()) return false;
    // With a spacing of 30 and the last ad at 100, the answer turns true at 130. The last time
    // starts at 0, so the opening seconds of a run are held back too.
    return Time::time() - lastInterstitial() >= Spacing();
}

// Credits the reward through the reward panel. The currency is the player's whatever the
// panel does: without one it goes straight into the record.
void Extension::Advertisement::Reward(int quantity) {
    if (!onReward().Empty()) {
        onReward().Invoke(quantity);
        return;
    }
    Log::Warning("Advertisement: no reward panel in the scene; crediting the ad currency directly");
    if (DataGame* data = GameData::Load<DataGame>()) {
        data->adCurrency = AddCurrency(data->adCurrency, quantity);
        GameData::Save<DataGame>();
    }
}

void Extension::Advertisement::ShowInterstitial(Action onDone, const std::string& placement) {
    if (!CanInterstitialDisplay()) {
        if (onDone) onDone();
        return;
    }
    Show(std::move(onDone), placement);
}

// Checks the spacing only, so a level that has interstitials switched off can still show this one.
void Extension::Advertisement::ShowPuzzleFullAd(Action onDone, const std::string& placement) {
    if (Time::time() - lastInterstitial() < Spacing()) {
        if (onDone) onDone();
        return;
    }
    Show(std::move(onDone), placement);
}

void Extension::Advertisement::Show(Action onDone, const std::string& placement) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsInterstitialReady()) {
        if (onDone) onDone();
        Tracking::Ad(AdAction::_force_ads, placement, false, HasInternetConnection());
        return;
    }
    // Both callbacks hold their own copy of onDone, and the manager runs at most one of them for a
    // show.
    Action success = [onDone, placement] {
        Reward(kInterstitialReward);
        if (onDone) onDone();
        lastInterstitial() = Time::time();
        if (DataAnalytics* stats = GameData::Load<DataAnalytics>()) stats->AddInterstitial();
        Tracking::Ad(AdAction::_force_ads, placement, true, true);
    };
    // A ready interstitial that never opens: the flow goes on as if none had been ready.
    Action failed = [onDone, placement] {
        if (onDone) onDone();
        Tracking::Ad(AdAction::_force_ads, placement, false, HasInternetConnection());
    };
    ads->ShowInterstitial(success, failed);
}

void Extension::Advertisement::ShowRewardedVideo(Action onDone, const std::string& placement) {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsRewardedVideoAvailable()) {
        ads->ShowRewardedVideo([onDone, placement] {
            Reward(kRewardedVideoReward);
            if (onDone) onDone();
            // Shares the interstitial clock, so a rewarded video also puts off the next
            // interstitial.
            lastInterstitial() = Time::time();
            if (DataAnalytics* stats = GameData::Load<DataAnalytics>()) stats->AddRewardedVideo();
            Tracking::Ad(AdAction::_ads_reward, placement, true, true);
        });
        return;
    }
    const bool online = HasInternetConnection();
    Toast(online ? "Sorry, no available video at the moment." : "No internet connection.");
    Tracking::Ad(AdAction::_ads_reward, placement, false, online);
}

}  // namespace zedu
