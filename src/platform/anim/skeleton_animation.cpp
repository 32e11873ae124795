/*
 * Plays named animations on one track and draws slots posed by eased keys. AnimationUpdate
 * advances the track's time; AddDraws later asks for each visible slot's pose at that time and
 * adds it to the slot's rest placement. Poses are computed on demand from the track and the sorted
 * keys, so nothing has to be written back into the slots.
 */
#include "platform/anim/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/draw_list_builder.h"
#include "platform/time/time.h"

namespace zedu {

bool AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) return false;
    auto it = animations_.find(name);
    if (it == animations_.end()) return false;
    // Setting the name that already plays restarts it from 0. The duration is copied, so adding
    // the animation again with another length does not affect the running entry.
    track0_ = {name, loop, 0, it->second};
    hasTrack0_ = true;
    return true;
}

const AnimationState::TrackEntry* AnimationState::GetCurrent(int track) const {
    return track == 0 && hasTrack0_ ? &track0_ : nullptr;
}

void AnimationState::Update(float dt) {
    if (!hasTrack0_) return;
    float before = track0_.time;
    track0_.time += dt * timeScale;
    if (track0_.duration <= 0) return;
    // Completion fires when the play head crosses the end of the animation (each loop).
    if (track0_.loop) {
        // Time is not wrapped, so whole loops are compared: with duration 2, a step from 1.9 to
        // 2.1 goes from 0 to 1 and fires.
        if (static_cast<int>(track0_.time / track0_.duration) > static_cast<int>(before / track0_.duration)) {
            // Handlers get a copy, since one that calls SetAnimation overwrites track0_ while the
            // entry is still being read.
            TrackEntry copy = track0_;
            Complete.Invoke(copy);
        }
    } else if (before < track0_.duration && track0_.time >= track0_.duration) {
        TrackEntry copy = track0_;
        Complete.Invoke(copy);
    }
}

SkeletonSlot* SkeletonAnimation::FindSlot(const std::string& name) {
    for (auto& s : slots)
        if (s.name == name) return &s;
    return nullptr;
}

void SkeletonAnimation::AddKey(const std::string& animation, const std::string& slot, SkeletonKey key) {
    auto& keys = keys_[animation][slot];
    // A key with a time already present goes after the earlier ones, so equal times keep the order
    // they were added in.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const SkeletonKey& k) { return t < k.time; });
    keys.insert(at, key);
}

SlotPose SkeletonAnimation::PoseOf(const SkeletonSlot& slot) const {
    const AnimationState::TrackEntry* e = state.GetCurrent(0);
    if (!e) return {};
    auto anim = keys_.find(e->animation);
    if (anim == keys_.end()) return {};
    auto it = anim->second.find(slot.name);
    if (it == anim->second.end() || it->second.empty()) return {};
    const auto& keys = it->second;
    float t = e->time;
    // The track's time keeps growing, so it is folded here: at 5 with duration 2, a loop shows 1
    // and a single play holds 2.
    if (e->duration > 0) t = e->loop ? std::fmod(t, e->duration) : std::min(t, e->duration);
    auto pose = [](const SkeletonKey& k) { return SlotPose{k.offset, k.rotation, k.scale, k.alpha}; };
    if (t <= keys.front().time) return pose(keys.front());
    if (t >= keys.back().time) return pose(keys.back());
    // The two returns above leave t strictly between the first and last key, so next has a key
    // before it and is not the end.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const SkeletonKey& k) { return v < k.time; });
    const SkeletonKey& b = *next;
    const SkeletonKey& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    // Smoothstep flattens both ends: a quarter of the way gives 0.15625, halfway stays 0.5.
    u = u * u * (3 - 2 * u);
    return {Vec2::Lerp(a.offset, b.offset, u), a.rotation + (b.rotation - a.rotation) * u,
            Vec2::Lerp(a.scale, b.scale, u), a.alpha + (b.alpha - a.alpha) * u};
}

void SkeletonAnimation::AnimationUpdate() { state.Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimation::AddDraws(DrawListBuilder& list, const DrawContext& at) {
    if (slots.empty()) return;
    order_.resize(slots.size());
    // Indices are sorted rather than the slots, whose order breaks ties and must survive.
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    // std::sort needs no scratch memory, unlike a stable sort; slot order breaks the ties.
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
        int da = slots[a].drawOrder, db = slots[b].drawOrder;
        return da != db ? da < db : a < b;
    });
    for (int i : order_) {
        const SkeletonSlot& slot = slots[i];
        if (!slot.attachment) continue;
        SlotPose pose = PoseOf(slot);
        Color c = color;
        c.a *= pose.alpha;
        Affine sm = at.toPixels * Affine::TRS(slot.offset + pose.offset, slot.rotation + pose.rotation, pose.scale);
        // The rectangle is centred on the slot's origin, so rotation and scale act about the
        // picture's middle.
        list.Picture(*slot.attachment, sm, {-slot.size.x * 0.5f, -slot.size.y * 0.5f, slot.size.x, slot.size.y}, c);
    }
}

}  // namespace zedu
