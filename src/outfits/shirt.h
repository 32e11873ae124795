/*
 * Holds the five pictures of a shirt outfit and pairs them with their slots. Fields fills them
 * when the catalogue is read; Skin::Equip takes the pairs from nameToSprite when the outfit is
 * worn.
 */
#pragma once
// A shirt outfit: the body and both arms, upper and lower.
#include "outfits/skin.h"
#include "outfits/skin_slot.h"

namespace zedu {

class Shirt : public Skin {
public:
    SpritePtr armLeftLower;
    SpritePtr armLeftUpper;
    SpritePtr armRightLower;
    SpritePtr armRightUpper;
    SpritePtr body;

    SlotSprites nameToSprite() const override {
        return {{SkinSlot::slot_Shirt_Arm_Left_Lower, armLeftLower},
                {SkinSlot::slot_Shirt_Arm_Left_Upper, armLeftUpper},
                {SkinSlot::slot_Shirt_Arm_Right_Lower, armRightLower},
                {SkinSlot::slot_Shirt_Arm_Right_Upper, armRightUpper},
                {SkinSlot::slot_Shirt_Body, body}};
    }

    template <class V>
    void Fields(V& v) {
        // The shared fields, id and icon among them, come from the base; without this call a shirt
        // entry would be read without its id and rejected.
        Skin::Fields(v);
        v("armLeftLower", armLeftLower);
        v("armLeftUpper", armLeftUpper);
        v("armRightLower", armRightLower);
        v("armRightUpper", armRightUpper);
        v("body", body);
    }
};

}  // namespace zedu
