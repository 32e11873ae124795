/*
 * Maps seven pictures to the seven slots a pant outfit covers. The catalogue reader fills the
 * pictures through Fields, and Skin::Equip later walks nameToSprite to put them on. A new picture
 * therefore needs a line in both methods: without the first it is never read, without the second
 * never shown.
 */
#pragma once
// A pant outfit: the hips, both legs, upper and lower, and the shoes that go with them.
#include "outfits/skin.h"
#include "outfits/skin_slot.h"

namespace zedu {

class Pant : public Skin {
public:
    SpritePtr legLeftLower;
    SpritePtr legLeftUpper;
    SpritePtr legRightLower;
    SpritePtr legRightUpper;
    SpritePtr body;
    SpritePtr shoesLeft;
    SpritePtr shoesRight;

    SlotSprites nameToSprite() const override {
        return {{SkinSlot::slot_Pant_Leg_Left_Lower, legLeftLower},
                {SkinSlot::slot_Pant_Leg_Left_Upper, legLeftUpper},
                {SkinSlot::slot_Pant_Leg_Right_Lower, legRightLower},
                {SkinSlot::slot_Pant_Leg_Right_Upper, legRightUpper},
                {SkinSlot::slot_Pant_Body, body},
                {SkinSlot::slot_Shoes_Left, shoesLeft},
                {SkinSlot::slot_Shoes_Right, shoesRight}};
    }

    template <class V>
    void Fields(V& v) {
        Skin::Fields(v);
        // These strings are the field names in the catalogue's entries, so renaming one makes
        // existing entries fail to match.
        v("legLeftLower", legLeftLower);
        v("legLeftUpper", legLeftUpper);
        v("legRightLower", legRightLower);
        v("legRightUpper", legRightUpper);
        v("body", body);
        v("shoesLeft", shoesLeft);
        v("shoesRight", shoesRight);
    }
};

}  // namespace zedu
