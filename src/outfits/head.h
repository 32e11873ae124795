#pragma once
// A head outfit: what sits on top of the head. A hat that is none leaves the head bare. A hat
// that covers what grows on the head names the head picture to show under it (Duzozi's
// "head_covered", without the sprout that would poke through); none shows the skeleton's own.
#include "outfits/skin.h"
#include "outfits/skin_slot.h"

namespace zedu {

class Head : public Skin {
public:
    SpritePtr hat;
    std::string underHat;  // an attachment of the head's slot; empty: its setup one

    SlotSprites nameToSprite() const override { return {{SkinSlot::slot_Hat, hat}}; }
    void EquipMore(SkinAttachment& skinAttachment) const override;

    template <class V>
    void Fields(V& v) {
        Skin::Fields(v);
        v("hat", hat);
        v("underHat", underHat);
    }
};

}  // namespace zedu
