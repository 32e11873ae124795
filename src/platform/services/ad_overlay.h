#pragma once
// What the local ad network shows: a full-screen "Ad" with its countdown and close button,
// and the banner strip at the bottom of the screen. The network keeps the time; this only
// draws it and passes the player's close on.
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/object.h"
#include "platform/services/ad_presenter.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/event_system.h"
#include "platform/ui/progress_bar.h"

namespace zedu {

class LocalAdService;

// While the full-screen ad is up it is the modal object: taps and the back key are its alone,
// and the back key does what its close button does.
class AdOverlay : public Component, public IAdPresenter, public IBackHandler {
public:
    Ref<GameObject> screen;  // the full-screen ad
    Ref<GameObject> banner;
    Ref<Label> formatLabel;
    Ref<Label> networkLabel;
    Ref<Label> countdownLabel;
    Ref<ProgressBar> progress;
    Ref<Button> closeButton;

    template <class V>
    void Fields(V& v) {
        v("screen", screen);
        v("banner", banner);
        v("formatLabel", formatLabel);
        v("networkLabel", networkLabel);
        v("countdownLabel", countdownLabel);
        v("progress", progress);
        v("closeButton", closeButton);
    }
    template <class O>
    static void Operations(O& o) {
        o("OnClose", &AdOverlay::OnClose);
    }

    void Awake() override;
    void OnDestroy() override;

    void Present(const FullScreenAdView& ad) override;
    void Countdown(float remaining) override;
    void Dismiss() override;
    void ShowBanner(bool visible) override;

    // The close button.
    void OnClose();
    void OnBack() override { OnClose(); }

private:
    static LocalAdService* Network();
    void BringToFront(GameObject* go);
    void SetModal(GameObject* root);

    FullScreenAdView ad_;
};

// The services' component types (the local ad network's overlay), nameable by content.
void RegisterServiceComponents();

}  // namespace zedu
