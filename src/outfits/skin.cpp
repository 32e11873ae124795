#include "outfits/skin.h"

#include "outfits/skin_attachment.h"

namespace zedu {

void Skin::Equip(SkinAttachment& skinAttachment) const {
    for (const auto& [slotName, sprite] : nameToSprite()) skinAttachment.AddSpriteToSlot(slotName, sprite);
}

}  // namespace zedu
