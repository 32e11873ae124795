#include "platform/anim/animation_clip.h"

#include "platform/object/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/object/rect_transform.h"

namespace zedu {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length > 0 ? length : 0;
    c->loop = loop;
    return c;
}

AnimationClip& AnimationClip::Track(std::string path, ClipProperty property, AnimationCurve curve) {
    tracks.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

void AnimationClip::Sample(GameObject* root, float time) const {
    if (!root) return;
    for (const ClipTrack& track : tracks) {
        Transform* tr = track.path.empty() ? root->transform() : root->transform()->Find(track.path);
        if (!tr) continue;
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
                if (auto* g = tr->gameObject()->GetComponent<Graphic>()) g->color.a = v;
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
