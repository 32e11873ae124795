#pragma once
// The level list: one button per campaign level, locked beyond the highest level reached,
// the current one marked. Picking an unlocked level makes it the current one.
#include <string>
#include <vector>

#include "screens/ui_button_level.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UILevel : public UIBehaviour {
public:
    std::vector<Ref<UIButtonLevel>> listButtonLevel;  // index i: level i + 1
    Ref<Button> buttonClose;
    std::string levelTemplate;  // the template path of a level button, built once per level
    Ref<RectTransform> levelContent;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("buttonClose", buttonClose);
        v("levelTemplate", levelTemplate);
        v("levelContent", levelContent);
    }

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return false; }

    void Open() override;
    void Close() override;
    void AddButtonCallback(UIButtonLevel* buttonLevel, int level);

    void Start() override;  // builds the buttons and wires the close button once

private:
    void CloseFromButton() { Close(); }
};

}  // namespace zedu
