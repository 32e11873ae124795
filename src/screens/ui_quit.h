#pragma once
// Asks before the game closes: the back key (Escape on a desktop) on the home screen opens
// it. Quit ends the run as the platform's own quit would (every record saved); staying,
// the back key again or a tap beside the card closes it.
#include "platform/ui/button.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIQuit : public UIBehaviour {
public:
    Ref<Button> buttonQuit;
    Ref<Button> buttonStay;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("buttonQuit", buttonQuit);
        v("buttonStay", buttonStay);
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return false; }

    void ButtonQuitCallback();
    void Start() override;  // wires the buttons once

private:
    void CloseFromButton() { Close(); }
};

}  // namespace zedu
