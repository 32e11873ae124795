#pragma once
// One button of the level list: its number, and the look of a locked, an unlocked or the
// current level.
#include "platform/callback.h"
#include "platform/gfx/sprite.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zedu {

class UIButtonLevel : public Component {
public:
    Ref<Label> labelLevel;
    Ref<Image> buttonImage;
    Ref<GameObject> iconLock;
    SpritePtr buttonNormal;
    SpritePtr buttonSelect;

    template <class V>
    void Fields(V& v) {
        v("labelLevel", labelLevel);
        v("buttonImage", buttonImage);
        v("iconLock", iconLock);
        v("buttonNormal", buttonNormal);
        v("buttonSelect", buttonSelect);
    }

    void InitUI(int level, Action callback);
    void UpdateUI(int level);
};

}  // namespace zedu
