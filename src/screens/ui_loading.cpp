/*
 * Drives a bar from accumulated time and plays a logo animation, then hands over through a
 * one-shot callback. Init hooks the update before opening; Finish unhooks it, runs the callback,
 * closes and destroys the object, so one instance serves one loading.
 */
#include "screens/ui_loading.h"

#include "core/game_update.h"
#include "platform/math.h"

namespace zedu {

void UILoading::Init(Action loaded) {
    onLoaded = std::move(loaded);
    GameUpdate::AddUpdate(Bind<&UILoading::OnUpdate>(this));
    Open();
    if (SkeletonView* view = logo.Get(); view && view->state()) {
        view->state()->Complete.Add(Bind(this, &UILoading::OnLogoComplete));
        view->state()->SetAnimation(0, "Start", false);
    }
}

void UILoading::OnUpdate(float delta) {
    ProgressBar* bar = slider.Get();
    // An estimate of zero or less counts as full, which avoids the division and finishes on the
    // first update.
    float fraction = estimate > 0 ? elapsed / estimate : 1.0f;
    if (bar) bar->SetValue(Clamp01(fraction));
    elapsed += delta;
    // Without a bar the fraction alone says when loading is over.
    float shown = bar ? bar->value() : Clamp01(fraction);
    float full = bar ? bar->maxValue : 1.0f;
    if (shown >= full) Finish();
}

void UILoading::Finish() {
    GameUpdate::RemoveUpdate(Bind<&UILoading::OnUpdate>(this));
    if (onLoaded) onLoaded();
    onLoaded = nullptr;
    Close();
    Destroy(gameObject());
}

void UILoading::OnLogoComplete(TrackEntry*) {
    SkeletonView* view = logo.Get();
    if (!view || !view->state()) return;
    view->state()->Complete.Remove(Bind(this, &UILoading::OnLogoComplete));
    view->state()->SetAnimation(0, "Idle", true);
}

}  // namespace zedu
