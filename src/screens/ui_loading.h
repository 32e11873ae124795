#pragma once
// The loading screen, shown once at start-up: a bar that fills over `estimate` seconds and
// an animated logo ("Start" once, then "Idle" looping).
#include "platform/anim/skeleton_view.h"
#include "platform/callback.h"
#include "platform/ui/progress_bar.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UILoading : public UIBehaviour {
public:
    Action onLoaded;
    float elapsed = 0;
    Ref<ProgressBar> slider;
    float estimate = 2.5f;
    Ref<SkeletonView> logo;

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("slider", slider);
        v("estimate", estimate);
        v("logo", logo);
    }

    void Init(Action onLoaded);

private:
    void OnUpdate(float delta);
    void OnLogoComplete(TrackEntry* entry);
    void Finish();
};

}  // namespace zedu
