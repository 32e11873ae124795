#pragma once
// The hub over the loaded level before it starts: the level number, a tap anywhere starts
// it, and buttons to the level list, the wardrobe and the settings.
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIHome : public UIBehaviour {
public:
    Ref<Label> labelLevel;
    Ref<Button> buttonLevel;
    Ref<Button> buttonCloths;
    Ref<Button> buttonPuzzle;
    Ref<Button> buttonSetting;
    Ref<Button> buttonTapToStart;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("labelLevel", labelLevel);
        v("buttonLevel", buttonLevel);
        v("buttonCloths", buttonCloths);
        v("buttonPuzzle", buttonPuzzle);
        v("buttonSetting", buttonSetting);
        v("buttonTapToStart", buttonTapToStart);
    }

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }

    void Open() override;
    void Start() override;  // wires the buttons once

private:
    void OpenLevelList();
    void OpenPuzzle();
    void OpenSetting();
    void OpenWardrobe();
};

}  // namespace zedu
