#pragma once
// A head outfit: what sits on top of the head. A hat that is none leaves the head bare.
#include "outfits/skin.h"
#include "outfits/skin_slot.h"

namespace zedu {

class Head : public Skin {
public:
    SpritePtr hat;

    SlotSprites nameToSprite() const override { return {{SkinSlot::slot_Hat, hat}}; }

    template <class V>
    void Fields(V& v) {
        Skin::Fields(v);
        v("hat", hat);
    }
};

}  // namespace zedu
