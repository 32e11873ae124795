#pragma once
// Dresses the skeleton on its own object (a world skeleton, else a UI skeleton view) in
// outfits: each registered slot shows the outfit's picture, drawn with the slot entry's own
// material. Slots keep what was last put into them; nothing takes an outfit off.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "outfits/skin.h"
#include "outfits/skin_list.h"
#include "outfits/skin_slot.h"
#include "platform/anim/skeleton_player.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class DataGame;

class SkinAttachment : public Component {
public:
    // The slots this component may dress, from the layout; a layout that lists none gets
    // all thirteen. Read once, when the component initialises.
    template <class V>
    void Fields(V& v) {
        v("listSkinSlot", listSkinSlot);
    }
    void SetSlots(std::vector<SkinSlot> slots) { listSkinSlot = std::move(slots); }
    const std::vector<SkinSlot>& slots() const { return listSkinSlot; }

    void Awake() override { Initialize(); }

    // Puts the outfit on.
    void SetAttachment(const Skin& skin);
    // Dresses in the head, shirt and pant outfits the record wears, from these catalogues (any
    // may be missing). A worn id that no catalogue holds dresses the kind's default; the
    // record stays as it is.
    void WearOutfits(const DataGame& data, const SkinList* head, const SkinList* shirt, const SkinList* pant);
    // Dresses one slot; a slot that is not registered, disabled, or missing from the
    // skeleton keeps what it shows. A picture that is none clears the slot.
    void AddSpriteToSlot(std::string_view slotName, const SpritePtr& sprite);

    // Whether outfits may change slot `slotName` here (registered and enabled).
    bool MayDress(std::string_view slotName);
    // Shows one of the slot's own attachments by name (empty: its setup one); a slot or an
    // attachment the skeleton lacks changes nothing.
    void ShowAttachment(std::string_view slotName, std::string_view attachmentName);

    // The skeleton being dressed, or none.
    Skeleton* skeleton() const;

    // What outfits change on a skeleton: the outfit slots and the head under a hat.
    static constexpr const char* kHeadSlot = "Head";
    // Puts on `to` what `from` shows in those slots, so another view of the same character
    // (the win panel's) wears what the level showed. Slots either lacks are left alone.
    static void DressLike(Skeleton& to, const Skeleton& from);

private:
    void Initialize();

    // The component that owns the skeleton; asked for it on every use, so a skeleton it
    // rebuilds is never held on to.
    Ref<SkeletonPlayer> skeleton_;
    bool IsInitialized = false;
    std::map<std::string, int, std::less<>> nameToIndex;
    std::vector<SkinSlot> listSkinSlot;
};

}  // namespace zedu
