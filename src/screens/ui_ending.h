#pragma once
// The campaign's ending, after the last level: the Sun Tree on Sunrise Hill with both
// friends (dressed as the last level showed them), the places they travelled through, the
// credits rolling, and after a moment the ways on: the campaign again from level 1 (what
// was won, bought and solved stays) or home.
#include "platform/anim/skeleton_view.h"
#include "platform/object/game_object.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIEnding : public UIBehaviour {
public:
    static constexpr float kButtonsDelay = 3.0f;  // seconds of the ending before its buttons

    Ref<GameObject> buttons;
    Ref<Button> buttonPlayAgain;
    Ref<Button> buttonHome;
    Ref<SkeletonView> zedu;
    Ref<SkeletonView> duzozi;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("buttons", buttons);
        v("buttonPlayAgain", buttonPlayAgain);
        v("buttonHome", buttonHome);
        v("zedu", zedu);
        v("duzozi", duzozi);
    }

    // The back key goes home, as the home button does.
    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return false; }

    void Init();
    void Close() override;

    void Start() override;  // wires the buttons once

private:
    void ShowButtons();
    void PlayAgainTapped();
    void HomeTapped() { Close(); }
    TaskHandle showButtons_;
};

}  // namespace zedu
