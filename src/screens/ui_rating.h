#pragma once
// The rate-us card offered after some wins: later closes it; yes asks a grown-up through the
// parental gate, then remembers the answer and opens the game's page in the store.
#include <string>

#include "platform/ui/button.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIRating : public UIBehaviour {
public:
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";

    Ref<Button> buttonLater;
    Ref<Button> buttonYes;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("buttonLater", buttonLater);
        v("buttonYes", buttonYes);
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return true; }

    void ButtonYesCallback();
    static std::string StoreLink();

    void Start() override;  // wires the buttons once

private:
    void CloseFromButton() { Close(); }
    void OpenStore();  // once the gate is passed
};

}  // namespace zedu
