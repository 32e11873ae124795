#pragma once
// One button of the level list: its number, and the look of a locked, an unlocked or the
// current level. A locked level still shows its number, dimmed, beside the lock; a level
// already won (one below the highest reached) wears a mark.
#include "platform/callback.h"
#include "platform/gfx/color.h"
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
    Ref<GameObject> iconWon;
    Color colorNumber = Color::Hex(0x2B2350);
    Color colorNumberLocked = Color::Hex(0xB9B1E6);

    template <class V>
    void Fields(V& v) {
        v("labelLevel", labelLevel);
        v("buttonImage", buttonImage);
        v("iconLock", iconLock);
        v("buttonNormal", buttonNormal);
        v("buttonSelect", buttonSelect);
        v("iconWon", iconWon);
        v("colorNumber", colorNumber);
        v("colorNumberLocked", colorNumberLocked);
    }

    void InitUI(int level, Action callback);
    void UpdateUI(int level);
};

}  // namespace zedu
