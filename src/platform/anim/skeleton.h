#pragma once
// A posed instance of skeleton data: bones with their current local values and world
// transforms, slots with what they show now. Animations write the local values; the world
// transforms follow from UpdateWorldTransform. Nothing here allocates after construction.
#include <span>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_shader.h"  // what a skeleton component draws it with

namespace zedu {

class Bone {
public:
    const BoneData& data() const { return *data_; }
    Bone* parent() const { return parent_; }
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Bone -> skeleton space, valid after the skeleton's UpdateWorldTransform.
    const Affine& world() const { return world_; }
    Vec2 worldPosition() const { return {world_.tx, world_.ty}; }
    void SetToSetupPose();

private:
    friend class Skeleton;
    const BoneData* data_ = nullptr;
    Bone* parent_ = nullptr;
    Affine world_;
};

class Slot {
public:
    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone& bone() const { return *bone_; }
    Color color{1, 1, 1, 1};
    const RegionAttachment* attachment() const { return attachment_.get(); }
    // The same, to put into another slot (another skeleton of the same data).
    const RegionAttachmentPtr& attachmentShared() const { return attachment_; }
    // None clears the slot: it shows nothing.
    void SetAttachment(RegionAttachmentPtr attachment) { attachment_ = std::move(attachment); }
    // One of the slot's authored attachments by name; false (and nothing changes) when unknown.
    bool SetAttachment(std::string_view attachmentName);
    // Dresses the slot with a picture made into a region at run time, placed and sized like
    // the slot's authored attachment (its setup one, else its first); a slot without any gets
    // the picture at its own pixel size on the bone. None clears the slot. `material` is
    // what the piece is drawn with (none: the skeleton's own).
    void SetPicture(SpritePtr sprite, MaterialPtr material = nullptr);
    void SetToSetupPose();

private:
    friend class Skeleton;
    const SlotData* data_ = nullptr;
    const SkeletonData* skeleton_ = nullptr;
    int index_ = 0;
    Bone* bone_ = nullptr;
    RegionAttachmentPtr attachment_;
};

// One picture to draw: a quad of width x height centred on the origin of `transform`
// (attachment -> skeleton space, or the owning component's space in a component's read-out).
struct SkeletonDraw {
    const Sprite* sprite = nullptr;
    Affine transform;
    float width = 0, height = 0;
    Color color;
    bool grey = false;
    int slot = -1;  // the slot it shows, by index in draw order
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }
    std::span<Bone> bones() { return bones_; }
    std::span<const Bone> bones() const { return bones_; }
    std::span<Slot> slots() { return slots_; }  // draw order
    std::span<const Slot> slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);  // none when the skeleton has no such slot
    const Slot* FindSlot(std::string_view name) const;

    Color color{1, 1, 1, 1};
    float scaleX = 1, scaleY = 1;  // of the whole skeleton (-1 mirrors it)

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    void UpdateWorldTransform();
    // Appends the posed pictures in draw order, each mapped by `toSpace` after its own pose.
    void CollectDraws(std::vector<SkeletonDraw>& out, const Affine& toSpace, Color tint, bool grey) const;

private:
    SkeletonDataPtr data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace zedu
