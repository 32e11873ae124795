#include "outfits/skin.h"

#include "outfits/head.h"
#include "outfits/skin_attachment.h"

namespace zedu {

void Skin::Equip(SkinAttachment& skinAttachment) const {
    for (const auto& [slotName, sprite] : nameToSprite()) skinAttachment.AddSpriteToSlot(slotName, sprite);
    EquipMore(skinAttachment);
}

void Head::EquipMore(SkinAttachment& skinAttachment) const {
    // Only where the hat itself may be changed: a head the layout keeps bare keeps its sprout.
    if (skinAttachment.MayDress(SkinSlot::slot_Hat)) skinAttachment.ShowAttachment(SkinAttachment::kHeadSlot, underHat);
}

}  // namespace zedu
