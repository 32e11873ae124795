/*
 * Builds clips by appending tracks and writes their values onto live objects. For each track,
 * Sample finds the object from the root by path, evaluates the curve and sets one property.
 * Nothing is blended, so when two tracks drive the same property the later one wins, and a
 * property without a track keeps its value. The optional cache is indexed by track, so it serves
 * one clip at a time.
 */
#include "platform/anim/animation_clip.h"

#include "platform/object/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

// The object's first Graphic, as GetComponent finds it. One found before is still the first
// while it lives on that object: components are only ever added after it.
Graphic* FadedGraphic(GameObject* go, Ref<Graphic>* found) {
    if (!found) return go->GetComponent<Graphic>();
    // The path may lead to another object than last time, so a remembered Graphic counts only
    // while it sits on `go`.
    if (Graphic* g = found->Get(); g && g->gameObject() == go) return g;
    Graphic* g = go->GetComponent<Graphic>();
    *found = g;
    return g;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    // A negative or NaN length becomes 0.
    c->length = length > 0 ? length : 0;
    c->loop = loop;
    return c;
}

AnimationClip& AnimationClip::Track(std::string path, ClipProperty property, AnimationCurve curve) {
    tracks.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

void AnimationClip::Sample(GameObject* root, float time, ClipSampleCache* cache) const {
    if (!root) return;
    // Only the size is compared: a cache filled by another clip with as many tracks passes here,
    // and FadedGraphic then rejects entries that sit on other objects.
    if (cache && cache->graphics.size() != tracks.size()) cache->graphics.assign(tracks.size(), nullptr);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const ClipTrack& track = tracks[i];
        Transform* tr = track.path.empty() ? root->transform() : root->transform()->Find(track.path);
        if (!tr) continue;
        // `time` is neither wrapped nor limited to the clip's length here; a looping caller wraps
        // it first.
        float v = track.curve.Evaluate(time);
        switch (track.property) {
            case ClipProperty::Scale: {
                Vec3 s = tr->localScale();
                tr->SetLocalScale({v, v, s.z});
                break;
            }
            case ClipProperty::ScaleX: {
                Vec3 s = tr->localScale();
                tr->SetLocalScale({v, s.y, s.z});
                break;
            }
            case ClipProperty::ScaleY: {
                Vec3 s = tr->localScale();
                tr->SetLocalScale({s.x, v, s.z});
                break;
            }
            case ClipProperty::Alpha:
                if (auto* g = FadedGraphic(tr->gameObject(), cache ? &cache->graphics[i] : nullptr)) g->color.a = v;
                break;
            case ClipProperty::AnchoredPositionX:
                if (auto* rt = AsRect(tr)) rt->anchoredPosition.x = v;
                break;
            case ClipProperty::AnchoredPositionY:
                if (auto* rt = AsRect(tr)) rt->anchoredPosition.y = v;
                break;
            case ClipProperty::Rotation:
                tr->SetLocalRotation(v);
                break;
        }
    }
}

}  // namespace zedu
