#pragma once
// One slot an attachment component may dress: the skeleton slot's name, the material its
// pieces are drawn with (one per entry), and whether outfits may change it at all.
#include <string>

#include "platform/gfx/material.h"

namespace zedu {

struct SkinSlot {
    static constexpr const char* slot_Hat = "Slot_Hat";
    static constexpr const char* slot_Pant_Body = "Slot_Pant_Body";
    static constexpr const char* slot_Pant_Leg_Left_Lower = "Slot_Pant_Leg_Left_Lower";
    static constexpr const char* slot_Pant_Leg_Left_Upper = "Slot_Pant_Leg_Left_Upper";
    static constexpr const char* slot_Pant_Leg_Right_Lower = "Slot_Pant_Leg_Right_Lower";
    static constexpr const char* slot_Pant_Leg_Right_Upper = "Slot_Pant_Leg_Right_Upper";
    static constexpr const char* slot_Shirt_Arm_Left_Lower = "Slot_Shirt_Arm_Left_Lower";
    static constexpr const char* slot_Shirt_Arm_Left_Upper = "Slot_Shirt_Arm_Left_Upper";
    static constexpr const char* slot_Shirt_Arm_Right_Lower = "Slot_Shirt_Arm_Right_Lower";
    static constexpr const char* slot_Shirt_Arm_Right_Upper = "Slot_Shirt_Arm_Right_Upper";
    static constexpr const char* slot_Shirt_Body = "Slot_Shirt_Body";
    static constexpr const char* slot_Shoes_Left = "Slot_Shoes_Left";
    static constexpr const char* slot_Shoes_Right = "Slot_Shoes_Right";
    // All thirteen, in the order above.
    static constexpr const char* kAll[] = {
        slot_Hat,
        slot_Pant_Body,
        slot_Pant_Leg_Left_Lower,
        slot_Pant_Leg_Left_Upper,
        slot_Pant_Leg_Right_Lower,
        slot_Pant_Leg_Right_Upper,
        slot_Shirt_Arm_Left_Lower,
        slot_Shirt_Arm_Left_Upper,
        slot_Shirt_Arm_Right_Lower,
        slot_Shirt_Arm_Right_Upper,
        slot_Shirt_Body,
        slot_Shoes_Left,
        slot_Shoes_Right,
    };

    std::string name;
    MaterialPtr material;  // made for the entry when the layout gives none
    bool enabled = true;

    SkinSlot() = default;
    SkinSlot(std::string slotName, MaterialPtr slotMaterial) : name(std::move(slotName)), material(std::move(slotMaterial)) {}

    // A document lists the name and the switch; each entry gets a material of its own.
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("enabled", enabled);
    }
};

}  // namespace zedu
