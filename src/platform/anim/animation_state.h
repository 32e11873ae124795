#pragma once
// Plays a skeleton's animations on track 0: set by name, looping or once, with a short
// cross-fade from what played before, and a completion event at the end of every play
// (each loop pass, or the one pass of an animation played once).
#include <array>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton.h"
#include "platform/event.h"

namespace zedu {

class TrackEntry {
public:
    const SkeletonAnimationClip& animation() const { return *animation_; }
    const std::string& name() const { return animation_->name; }
    int track() const { return 0; }
    bool loop = false;
    float timeScale = 1;
    float mixDuration = 0;  // cross-fade from the previous entry, seconds
    float duration() const { return animation_->duration; }
    // Seconds since the entry started (scaled), and where that is within the animation.
    float trackTime() const { return trackTime_; }
    float animationTime() const;

private:
    friend class AnimationState;
    const SkeletonAnimationClip* animation_ = nullptr;
    float trackTime_ = 0;
    float mixTime_ = 0;
};

class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Called with the entry each time it completes a pass. A handler may set another animation.
    Event<void(TrackEntry*)> Complete;
    float timeScale = 1;
    float defaultMix = 0.15f;

    // Starts `name` on track 0 (the only track); none (and nothing changes) when the track is
    // not 0 or the skeleton has no such animation. The entry stays valid until the track's
    // second next SetAnimation.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* GetCurrent(int track) const { return track == 0 ? current_ : nullptr; }
    void ClearTrack(int track);
    bool HasAnimation(std::string_view name) const;
    const SkeletonData& data() const { return *data_; }

    // Advances time and fires completions.
    void Update(float dt);
    // Poses the skeleton: bones from their setup pose plus the animation at the current time,
    // cross-faded from the previous animation while the mix lasts; keyed slots follow.
    void Apply(Skeleton& skeleton);
    // Apply's two halves, which touch nothing of each other: the bones, and the slots (their
    // colours and attachments). Whoever only looks at what a slot shows poses just the slots.
    void PoseBones(Skeleton& skeleton);
    void PoseSlots(Skeleton& skeleton);

private:
    struct BoneLocal {
        float x, y, rotation, scaleX, scaleY;
    };
    TrackEntry* FreeEntry();
    bool Mixing() const;  // the previous animation still fades out
    static void ApplyBones(const SkeletonAnimationClip& clip, float time, Skeleton& skeleton);

    SkeletonDataPtr data_;
    std::array<TrackEntry, 3> entries_;
    TrackEntry* current_ = nullptr;
    TrackEntry* from_ = nullptr;  // faded out while current_ mixes in
    const SkeletonAnimationClip* applied_ = nullptr;  // what Apply last posed
    std::vector<BoneLocal> fromBones_;
    std::vector<Color> fromColors_;
};

}  // namespace zedu
