#pragma once
// The toast: shows a short message, plays its appear-and-fade clip and closes itself once
// the clip's length has passed (scaled time). A message already showing is not repeated.
#include <string>

#include "platform/anim/clip_player.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIWidget : public UIBehaviour {
public:
    float lastTimeAppear = 0;
    Ref<ClipPlayer> contentAnimation;
    AnimationClipPtr animationClip;
    std::string cacheMessage;
    Ref<Label> messageLabel;

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }

    // Fields: content (with the ClipPlayer whose default clip is the toast's), messageLabel.
    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("messageLabel", messageLabel);
    }

    void Awake() override;
    void OnDestroy() override;
    void Init(const std::string& message);

private:
    void OnUpdate(float dt);
};

}  // namespace zedu
