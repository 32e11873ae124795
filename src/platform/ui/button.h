#pragma once
#include "platform/event.h"
#include "platform/object/component.h"

namespace zedu {

class Button : public Component {
public:
    Button() { AddRole(kRoleButton); }
    bool interactable = true;
    Event<void()> onClick;
    // A click as the player makes it (ignored while not interactable or inactive).
    bool Click();

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("onClick", onClick);
    }
    template <class O>
    static void Operations(O& o) {
        o("Click", &Button::ClickOperation);
    }

private:
    void ClickOperation() { Click(); }
};

}  // namespace zedu
