#include "platform/anim/skeleton_animation.h"

#include "platform/time/time.h"

namespace zedu {

bool AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) return false;
    auto it = animations_.find(name);
    if (it == animations_.end()) return false;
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
        if (static_cast<int>(track0_.time / track0_.duration) > static_cast<int>(before / track0_.duration)) {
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

void SkeletonAnimation::AnimationUpdate() { state.Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace zedu
