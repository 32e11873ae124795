#pragma once
#include <functional>
#include <string>

#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/rect_transform.h"

namespace zedu {

class Button : public Component {
public:
    using SoundPlayer = std::function<void(const std::string& sound)>;

    Button() { AddRole(kRoleButton); }
    bool interactable = true;
    Event<void()> onClick;
    // Heard on every click: the id the game's sound player is handed ("" for the game's own
    // button sound, "none" for a button that makes its own sounds).
    std::string clickSound;
    // Where the keyboard focus ring goes and where arrows measure from (none: the button's
    // own rectangle), for a button far bigger than what shows it (a see-through one).
    Ref<RectTransform> focusRect;
    // A click as the player makes it (ignored while not interactable or inactive).
    bool Click();

    // The canvas rectangle the focus stands for.
    Rect FocusRect() const;

    // Who plays the click sounds; none (headless tools, a run without audio) plays nothing.
    static void SetSoundPlayer(SoundPlayer player);

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("onClick", onClick);
        v("clickSound", clickSound);
        v("focusRect", focusRect);
    }
    template <class O>
    static void Operations(O& o) {
        o("Click", &Button::ClickOperation);
    }

private:
    void ClickOperation() { Click(); }
};

}  // namespace zedu
