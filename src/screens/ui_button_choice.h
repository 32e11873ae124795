#pragma once
// One choice button of the in-level HUD: shows an option's icon, reports a tap once per
// option, and shows whether the picked option was right or wrong.
#include <string>
#include <vector>

#include "platform/anim/clip_player.h"
#include "platform/callback.h"
#include "platform/gfx/sprite.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace zedu {

class UIButtonChoice : public Component {
public:
    Ref<Button> button;
    Action callback;
    Ref<ClipPlayer> animator;
    bool isInitialized = false;
    Ref<Image> iconChoice;
    Ref<Image> iconState;
    Ref<Image> borderState;
    std::vector<SpritePtr> iconResult;    // two: [0] wrong, [1] right
    std::vector<SpritePtr> borderResult;  // two: [0] wrong, [1] right

    template <class V>
    void Fields(V& v) {
        v("iconChoice", iconChoice);
        v("iconState", iconState);
        v("borderState", borderState);
        v("iconResult", iconResult);
        v("borderResult", borderResult);
    }

    void InitUI();
    void UpdateUI(SpritePtr icon, Action cb);
    void ButtonCallback();
    void SetResult(bool result);
    void SetAnimation(const std::string& name);
};

}  // namespace zedu
