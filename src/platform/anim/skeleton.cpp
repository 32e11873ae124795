/*
 * Turns shared skeleton data into a posed instance and reads it out as quads. The constructor
 * links bones and slots to entries of the data it holds, applies the setup pose and computes the
 * world transforms. After that the order each frame is to change local values, call
 * UpdateWorldTransform, then CollectDraws, which reads the stored world transforms and does not
 * refresh them. Slots look authored attachments up in the data by their own index.
 */
#include "platform/anim/skeleton.h"

#include <cmath>

namespace zedu {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

bool Slot::SetAttachment(std::string_view attachmentName) {
    int i = skeleton_->FindAttachment(index_, attachmentName);
    if (i < 0) return false;
    attachment_ = skeleton_->Attachment(index_, i);
    return true;
}

void Slot::SetPicture(SpritePtr sprite, MaterialPtr material) {
    if (!sprite) {
        attachment_.reset();
        return;
    }
    // The setup attachment serves as the template; without one, or when its name is not found,
    // index 0 takes the slot's first, which is null for a slot that has none.
    int i = data_->attachment.empty() ? -1 : skeleton_->FindAttachment(index_, data_->attachment);
    RegionAttachmentPtr like = skeleton_->Attachment(index_, i < 0 ? 0 : i);
    std::string name = sprite->name;
    if (like) {
        // The authored attachment is shared with the data, so a copy is changed instead. It keeps
        // the template's size, colour and placement, and its local transform stays valid because
        // no placement field changes.
        auto region = std::make_shared<RegionAttachment>(*like);
        region->name = std::move(name);
        region->path.clear();
        region->sprite = std::move(sprite);
        region->material = std::move(material);
        attachment_ = std::move(region);
    } else {
        const Vec2 size = sprite->nativeSize();
        float w = size.x, h = size.y;
        auto region = RegionAttachment::Create(std::move(name), std::move(sprite), w, h);
        region->material = std::move(material);
        attachment_ = std::move(region);
    }
}

void Slot::SetToSetupPose() {
    color = data_->color;
    int i = data_->attachment.empty() ? -1 : skeleton_->FindAttachment(index_, data_->attachment);
    // An index of -1 yields null, so a slot without a setup attachment ends up empty.
    attachment_ = skeleton_->Attachment(index_, i);
}

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    if (!data_) data_ = std::make_shared<SkeletonData>();
    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data_ = &data_->bones[i];
        int p = data_->bones[i].parent;
        // A parent counts only if it stands earlier in the list. The pointer stays valid because
        // bones_ is sized once, before this loop.
        bones_[i].parent_ = p >= 0 && p < static_cast<int>(i) ? &bones_[p] : nullptr;
    }
    slots_.resize(data_->slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.data_ = &data_->slots[i];
        s.skeleton_ = data_.get();
        s.index_ = static_cast<int>(i);
        int b = s.data_->bone;
        s.bone_ = b >= 0 && b < static_cast<int>(bones_.size()) ? &bones_[b] : nullptr;
    }
    // Data that came through the loader always has a bone for every slot; guard anyway.
    if (bones_.empty()) slots_.clear();
    // Drawing dereferences the bone unchecked, so a slot with a bad index hangs on the first bone.
    for (Slot& s : slots_)
        if (!s.bone_) s.bone_ = &bones_[0];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : bones_)
        if (b.data_->name == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : slots_)
        if (s.data_->name == name) return &s;
    return nullptr;
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
    for (const Slot& s : slots_)
        if (s.data_->name == name) return &s;
    return nullptr;
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    const Affine root{scaleX, 0, 0, scaleY, 0, 0};
    // Parents come before children in the data, so one pass suffices.
    for (Bone& b : bones_) {
        // Rotation is kept in degrees; the factor is pi / 180.
        float r = b.rotation * 0.0174532925f;
        float cs = std::cos(r), sn = std::sin(r);
        Affine local{cs * b.scaleX, sn * b.scaleX, -sn * b.scaleY, cs * b.scaleY, b.x, b.y};
        // Bones without a parent start from the root, which carries the skeleton's own scale. With
        // scaleX -1, a root bone at x 10 lands at -10, and its children follow.
        b.world_ = (b.parent_ ? b.parent_->world_ : root) * local;
    }
}

void Skeleton::CollectDraws(std::vector<SkeletonDraw>& out, const Affine& toSpace, Color tint, bool grey) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        const RegionAttachment* a = s.attachment();
        if (!a || !a->sprite) continue;
        Color c{tint.r * color.r * s.color.r * a->color.r, tint.g * color.g * s.color.g * a->color.g,
                tint.b * color.b * s.color.b * a->color.b, tint.a * color.a * s.color.a * a->color.a};
        // Written as a negation so that a NaN alpha is skipped too.
        if (!(c.a > 0.002f)) continue;
        out.push_back({a->sprite.get(), toSpace * s.bone_->world_ * a->local, a->width, a->height, c, grey,
                       static_cast<int>(i)});
    }
}

}  // namespace zedu
