#pragma once
// What a 2D skeleton is made of, as authored in content/Skeletons/<name>.json: bones in a
// hierarchy, slots in draw order hanging on bones, region attachments (pictures placed
// relative to their bone) per slot, and keyframed animations. Loaded once, shared by every
// posed instance, never changed after loading.
//
//   {"bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 120, "length": 90}],
//    "slots": [{"name": "Head", "bone": "head", "attachment": "head"}],
//    "attachments": {"Head": {"head": {"path": "Skeletons/Zedu/Head", "width": 240, "height": 240}}},
//    "animations": {"idle": {"bones": {"head": {"rotate": [{"time": 0, "value": 0, "curve": "easeInOut"},
//                                                         {"time": 1, "value": 5}]}}}}}
//
// Bones: name, parent (every bone but the first, which is the root; parents come first),
// x, y, rotation (degrees, counter-clockwise), scaleX, scaleY, length. Slots, back to front:
// name, bone, attachment (shown in the setup pose; none leaves the slot empty), color
// ("RRGGBB" or "RRGGBBAA"). Attachments, per slot and name: path (a picture), x, y, rotation,
// scaleX, scaleY, width, height, color. Animations, in the order they are listed: duration
// (default: the last key), bones -> {rotate: [{time, value}], translate / scale: [{time, x, y}]},
// slots -> {attachment: [{time, name or null}], color: [{time, color}]}. Bone values add to
// the setup pose (scales multiply it). A key's curve eases the way to the next key: "linear"
// (default), "stepped", "easeIn", "easeOut", "easeInOut" or a bezier [cx1, cy1, cx2, cy2].
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gfx/color.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"
#include "platform/object/transform.h"

namespace zedu {

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
};

// A picture placed relative to its bone; drawn as a width x height quad centred there.
struct RegionAttachment {
    std::string name;
    std::string path;  // resource path of the picture; empty for one made at run time
    SpritePtr sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color color{1, 1, 1, 1};
    // What a piece put there at run time is drawn with (an outfit slot's own material);
    // authored attachments leave it to the skeleton's.
    MaterialPtr material;
    Affine local;  // attachment -> bone space, from the placement above

    // A region made at run time from a picture (an outfit piece), placed like an authored one.
    static std::shared_ptr<RegionAttachment> Create(std::string name, SpritePtr sprite, float width, float height,
                                                    float x = 0, float y = 0, float rotation = 0);
    void UpdateLocal();
};

using RegionAttachmentPtr = std::shared_ptr<const RegionAttachment>;

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // the one shown in the setup pose; empty shows nothing
    Color color{1, 1, 1, 1};
};

// How a key eases into the next one.
struct Curve {
    enum class Type { Linear, Stepped, EaseIn, EaseOut, EaseInOut, Bezier };
    Type type = Type::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;  // bezier control points, x within [0, 1]
    // Fraction of the change reached at fraction `u` of the segment's time.
    float Apply(float u) const;
};

struct BoneKey {
    float time = 0;
    float a = 0, b = 0;  // rotate: degrees in a; translate: x, y; scale: x, y
    Curve curve;
};

struct BoneTimeline {
    enum class Kind { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<BoneKey> keys;  // in time order, at least one
};

struct AttachmentKey {
    float time = 0;
    int attachment = -1;  // index into the slot's attachments; -1 shows nothing
};

struct ColorKey {
    float time = 0;
    Color color;
    Curve curve;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachmentKeys;
    std::vector<ColorKey> colorKeys;
};

struct SkeletonAnimationClip {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

class SkeletonData {
public:
    std::string name;  // the resource path it came from
    std::vector<BoneData> bones;  // parents come before their children
    std::vector<SlotData> slots;  // in draw order, back to front
    // Per slot (same index as `slots`): the attachments it may show.
    std::vector<std::vector<RegionAttachmentPtr>> attachments;
    std::vector<SkeletonAnimationClip> animations;  // in document order

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const SkeletonAnimationClip* FindAnimation(std::string_view animationName) const;
    // Index within slot `slot`'s attachments, or -1.
    int FindAttachment(int slot, std::string_view attachmentName) const;
    RegionAttachmentPtr Attachment(int slot, int index) const;
    std::vector<std::string> AnimationNames() const;

    // Reads a skeleton document. `file` names it in errors; `picture` turns a resource path
    // into a picture (none when there is no such picture). On a problem returns none and sets
    // `error` to "file: /json/pointer: problem".
    using PictureLoader = std::function<SpritePtr(const std::string& path)>;
    static std::shared_ptr<SkeletonData> Parse(const nlohmann::ordered_json& doc, const std::string& file,
                                               const PictureLoader& picture, std::string& error);

    // By resource path ("Skeletons/Zedu"), through the loader the resource layer installs:
    // cached and shared; none (and a logged error) when it is missing or broken.
    using Loader = std::shared_ptr<const SkeletonData> (*)(const std::string& path);
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    static void InstallLoader(Loader loader) { loader_ = loader; }

private:
    static inline Loader loader_ = nullptr;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace zedu
