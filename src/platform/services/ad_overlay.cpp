#include "platform/services/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/engine.h"
#include "platform/object/transform.h"
#include "platform/res/component_registry.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"

namespace zedu {

LocalAdService* AdOverlay::Network() { return dynamic_cast<LocalAdService*>(Services::AdsIfMade()); }

void AdOverlay::Awake() {
    if (closeButton) closeButton->onClick.Add(Bind(this, &AdOverlay::OnClose));
    // Only the local network draws through us; a real mediation SDK draws its own ads.
    if (auto* local = dynamic_cast<LocalAdService*>(&Services::Ads())) local->SetPresenter(this);
}

// Sets the modal object, or (root none) gives up ours if it still is the modal one.
void AdOverlay::SetModal(GameObject* root) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    EventSystem& events = engine->eventSystem();
    if (root) events.SetModal(root);
    else if (events.modal() == nullptr || events.modal() == screen.Get()) events.SetModal(nullptr);
}

void AdOverlay::OnDestroy() {
    SetModal(nullptr);
    if (LocalAdService* local = Network())
        if (local->presenter() == this) local->SetPresenter(nullptr);
}

// Ads lie in front of everything the game draws.
void AdOverlay::BringToFront(GameObject* go) {
    transform()->SetAsLastSibling();
    if (go) go->transform()->SetAsLastSibling();
}

void AdOverlay::Present(const FullScreenAdView& ad) {
    ad_ = ad;
    if (formatLabel)
        formatLabel->SetText(ad.format == AdFormat::RewardedVideo ? "Rewarded video" : "Interstitial");
    if (networkLabel) networkLabel->SetText(ad.network);
    if (GameObject* s = screen.Get()) {
        s->SetActive(true);
        BringToFront(s);
        SetModal(s);
    }
    Countdown(ad.seconds);
}

void AdOverlay::Countdown(float remaining) {
    const bool rewarded = ad_.format == AdFormat::RewardedVideo;
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining)));
    if (countdownLabel) {
        if (remaining > 0) countdownLabel->SetText((rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
        else countdownLabel->SetText(rewarded ? "Reward earned" : "You can close the ad");
    }
    if (ProgressBar* bar = progress.Get()) bar->SetValue(ad_.seconds > 0 ? 1.0f - remaining / ad_.seconds : 1.0f);
    // An interstitial can be closed once its countdown has run out; a video at any time,
    // but only a video watched to its end earns the reward.
    if (Button* close = closeButton.Get()) close->gameObject()->SetActive(rewarded || remaining <= 0);
}

void AdOverlay::Dismiss() {
    if (screen) screen->SetActive(false);
    SetModal(nullptr);
}

void AdOverlay::ShowBanner(bool visible) {
    if (GameObject* b = banner.Get()) {
        b->SetActive(visible);
        if (visible) BringToFront(b);
    }
}

void AdOverlay::OnClose() {
    if (LocalAdService* local = Network()) local->CloseFullScreenAd();
}

void RegisterServiceComponents() { RegisterComponent<AdOverlay>("AdOverlay"); }

}  // namespace zedu
