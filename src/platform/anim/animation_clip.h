#pragma once
// A named clip of a known length that moves properties of an object and its children:
// each track drives one property of the object at a path below the player's object
// ("" is the object itself, "Panel/Message" a grandchild).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/enum_names.h"
#include "platform/object/object.h"

namespace zedu {

class GameObject;
class Graphic;

// What a player's samples of one clip found last time: the Graphic each track fades, so that
// it is not looked for among the object's components on every frame. Emptied when the player
// plays another clip.
struct ClipSampleCache {
    std::vector<Ref<Graphic>> graphics;  // by track
};

enum class ClipProperty {
    Scale,              // local scale x and y together
    ScaleX,
    ScaleY,
    Alpha,              // the alpha of the Graphic (image, label) on the object
    AnchoredPositionX,  // of the RectTransform
    AnchoredPositionY,
    Rotation,           // degrees about z
};

struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::Scale;
    AnimationCurve curve;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("property", property);
        v("curve", curve);
    }
};

class AnimationClip {
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("tracks", tracks);
    }

    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);
    AnimationClip& Track(std::string path, ClipProperty property, AnimationCurve curve);

    // Puts every track's value at `time` on the objects below `root`; tracks whose object
    // or component is missing are skipped.
    void Sample(GameObject* root, float time, ClipSampleCache* cache = nullptr) const;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

template <>
struct EnumNames<ClipProperty> {
    static constexpr std::pair<ClipProperty, const char*> kNames[] = {
        {ClipProperty::Scale, "Scale"},
        {ClipProperty::ScaleX, "ScaleX"},
        {ClipProperty::ScaleY, "ScaleY"},
        {ClipProperty::Alpha, "Alpha"},
        {ClipProperty::AnchoredPositionX, "AnchoredPositionX"},
        {ClipProperty::AnchoredPositionY, "AnchoredPositionY"},
        {ClipProperty::Rotation, "Rotation"}};
};

}  // namespace zedu
