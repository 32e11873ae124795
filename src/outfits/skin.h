#pragma once
// An outfit: a record that comes with its catalogue and names, for each slot of its kind,
// the picture shown there. The game never makes or changes one once it is loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gfx/sprite.h"

namespace zedu {

class SkinAttachment;

// Slot name -> picture, in the kind's fixed order; a picture that is none leaves that
// piece out (the slot is cleared).
using SlotSprites = std::vector<std::pair<std::string_view, SpritePtr>>;

class Skin {
public:
    virtual ~Skin() = default;

    std::string id;  // "skin.head.01"
    std::int32_t price = 0;
    SpritePtr icon;
    std::string description;

    // A new list every time, filled in the kind's slot order.
    virtual SlotSprites nameToSprite() const = 0;
    // Puts every picture of the outfit into the attachment component's slots, then whatever
    // else the outfit changes.
    void Equip(SkinAttachment& skinAttachment) const;
    virtual void EquipMore(SkinAttachment&) const {}

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("price", price);
        v("icon", icon);
        v("description", description);
    }
};

using SkinPtr = std::shared_ptr<const Skin>;

}  // namespace zedu
