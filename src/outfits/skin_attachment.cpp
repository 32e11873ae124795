/*
 * Puts outfit pictures into the slots of a skeleton. SetAttachment hands this component to the
 * skin, which calls back into AddSpriteToSlot for each picture and may then ask MayDress and
 * ShowAttachment for more. Initialize comes before any lookup by name, since it builds the index,
 * the materials and the link to the skeleton's owner.
 */
#include "outfits/skin_attachment.h"

#include "core/data_game.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_shader.h"
#include "platform/anim/skeleton_view.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"

namespace zedu {

// Works once. SetSlots has to come before the first call, because a list replaced later gets
// neither an index nor materials here.
void SkinAttachment::Initialize() {
    if (IsInitialized) return;
    if (listSkinSlot.empty())
        for (const char* name : SkinSlot::kAll) listSkinSlot.emplace_back(name, nullptr);
    nameToIndex.clear();
    // For entries A, B, A the index holds A at 0 and B at 1; the third entry gets a material but
    // is never looked up.
    for (std::size_t i = 0; i < listSkinSlot.size(); ++i) {
        SkinSlot& entry = listSkinSlot[i];
        if (!entry.material) entry.material = Material::Create(SkeletonShader::kStandardName);
        // The first entry of a name is the one used.
        if (!nameToIndex.emplace(entry.name, static_cast<int>(i)).second)
            Log::Warning("SkinAttachment on " + gameObject()->name() + ": slot \"" + entry.name + "\" is listed twice");
    }
    SkeletonAnimation* world = GetComponent<SkeletonAnimation>();
    // A world component that has no skeleton yet is passed over in favour of the UI view, and the
    // choice is not made again later.
    if (world && world->skeleton()) skeleton_ = world;
    else skeleton_ = GetComponent<SkeletonView>();
    IsInitialized = true;
}

Skeleton* SkinAttachment::skeleton() const {
    SkeletonPlayer* player = skeleton_.Get();
    return player ? player->skeleton() : nullptr;
}

void SkinAttachment::WearOutfits(const DataGame& data, const SkinList* head, const SkinList* shirt,
                                 const SkinList* pant) {
    // Worn gives none only when the catalogue is empty; that kind's slots then keep what they
    // show.
    if (head)
        if (const Skin* s = head->Worn(data.skinHead)) SetAttachment(*s);
    if (shirt)
        if (const Skin* s = shirt->Worn(data.skinShirt)) SetAttachment(*s);
    if (pant)
        if (const Skin* s = pant->Worn(data.skinPant)) SetAttachment(*s);
}

void SkinAttachment::SetAttachment(const Skin& skin) {
    Initialize();
    skin.Equip(*this);
}

bool SkinAttachment::MayDress(std::string_view slotName) {
    Initialize();
    auto it = nameToIndex.find(slotName);
    return it != nameToIndex.end() && listSkinSlot[static_cast<std::size_t>(it->second)].enabled;
}

void SkinAttachment::ShowAttachment(std::string_view slotName, std::string_view attachmentName) {
    Skeleton* sk = skeleton();
    Slot* slot = sk ? sk->FindSlot(slotName) : nullptr;
    if (!slot) return;
    // An empty name means the setup attachment. If the slot has none of those either, the warning
    // below is logged and the slot stays unchanged.
    const std::string& shown = attachmentName.empty() ? slot->data().attachment : std::string(attachmentName);
    if (shown.empty() || !slot->SetAttachment(shown))
        Log::Warning("SkinAttachment on " + gameObject()->name() + ": slot \"" + std::string(slotName) +
                     "\" has no attachment \"" + std::string(attachmentName) + "\"");
}

// Works on the skeletons directly, so the slot entries and their enabled flags play no part here.
void SkinAttachment::DressLike(Skeleton& to, const Skeleton& from) {
    auto copy = [&](std::string_view name) {
        const Slot* source = from.FindSlot(name);
        Slot* target = to.FindSlot(name);
        if (source && target) target->SetAttachment(source->attachmentShared());
    };
    for (const char* name : SkinSlot::kAll) copy(name);
    // The head is not an outfit slot, yet a hat can change its picture through ShowAttachment, so
    // it is copied separately.
    copy(kHeadSlot);
}

void SkinAttachment::AddSpriteToSlot(std::string_view slotName, const SpritePtr& sprite) {
    Initialize();
    auto it = nameToIndex.find(slotName);
    if (it == nameToIndex.end()) return;
    const SkinSlot& entry = listSkinSlot[static_cast<std::size_t>(it->second)];
    // A disabled entry refuses even an empty picture, so an outfit cannot clear a slot the layout
    // has locked.
    if (!entry.enabled) return;
    Skeleton* sk = skeleton();
    Slot* slot = sk ? sk->FindSlot(slotName) : nullptr;
    if (!slot) return;
    if (!sprite) {
        slot->SetAttachment(RegionAttachmentPtr{});
        return;
    }
    // The piece takes its texture from its own picture, and is placed like the slot's
    // authored piece, so an outfit drawn to the part's box fits the body.
    slot->SetPicture(sprite, entry.material);
}

}  // namespace zedu
