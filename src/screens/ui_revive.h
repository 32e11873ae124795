#pragma once
// The revive offer at a level's last stage: a rewarded video replays the choice. A five
// second countdown ends the attempt; the no-thanks button shows up after a short delay.
#include "platform/callback.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIRevive : public UIBehaviour {
public:
    static constexpr float kCountdown = 5.0f;
    static constexpr float kNoThankDelay = 1.5f;

    float timing = 0;
    Action callback;
    TaskHandle activeButtonNoThank;
    Ref<Label> labelRemain;
    Ref<Image> fillCircle;
    Ref<Button> buttonAds;
    Ref<Button> buttonNoThank;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("labelRemain", labelRemain);
        v("fillCircle", fillCircle);
        v("buttonAds", buttonAds);
        v("buttonNoThank", buttonNoThank);
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return true; }

    void Init(Action cb);
    void Close() override;
    void OnUpdate(float deltaTime);
    void ActiveButtonNoThank();
    void ButtonNoThankCallback();
    void ButtonAdsCallback();

    void Start() override;  // wires the buttons once

private:
    void OnRewarded();
};

}  // namespace zedu
