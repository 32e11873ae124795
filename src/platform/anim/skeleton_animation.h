#pragma once
// A 2D skeleton view: named slots with attachments (pictures), and an animation state that
// plays named animations of known durations on track 0 and reports completions.
#include <map>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/gfx/color.h"
#include "platform/gfx/drawable.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"

namespace zedu {

struct SkeletonAnimationData {
    std::string name;
    float duration = 1;
};

struct SkeletonSlot {
    std::string name;
    std::string attachmentName;
    SpritePtr attachment;  // region attachment made from a picture; none hides the slot
    Vec2 offset{};         // slot position relative to the skeleton root, canvas units
    Vec2 size{100, 100};
    float rotation = 0;
    int drawOrder = 0;
};

class AnimationState {
public:
    struct TrackEntry {
        std::string animation;
        bool loop = false;
        float time = 0;
        float duration = 0;
    };

    // Called with the completed entry each time an animation reaches its end (every loop).
    Event<void(const TrackEntry&)> Complete;

    void AddAnimation(std::string name, float duration) { animations_[std::move(name)] = duration; }
    bool HasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    // Returns false (and keeps the current animation) when the name is unknown.
    bool SetAnimation(int track, const std::string& name, bool loop);
    const TrackEntry* GetCurrent(int track) const;
    void Update(float dt);
    float timeScale = 1;

private:
    std::map<std::string, float> animations_;
    TrackEntry track0_;
    bool hasTrack0_ = false;
};

// One key of a slot's motion within an animation: where the slot is, relative to its rest
// place, at `time` seconds into the animation. Between keys the pose eases in and out.
struct SkeletonKey {
    float time = 0;
    Vec2 offset{};
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    float alpha = 1;
};

// A slot's pose at the current time of track 0.
struct SlotPose {
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

class SkeletonAnimation : public Drawable {
public:
    AnimationState state;
    std::vector<SkeletonSlot> slots;
    Color color{1, 1, 1, 1};
    // Scaled time by default; the skeleton stands still while the time scale is 0.
    bool unscaledTime = false;

    SkeletonSlot* FindSlot(const std::string& name);
    // Keys are kept sorted by time; a slot without keys in the playing animation rests.
    void AddKey(const std::string& animation, const std::string& slot, SkeletonKey key);
    SlotPose PoseOf(const SkeletonSlot& slot) const;
    unsigned Ticks() const override { return kTickAnimation; }
    void AnimationUpdate() override;
    // Each slot's attachment, posed, by draw order (then slot order).
    void AddDraws(DrawListBuilder& list, const DrawContext& at) override;

private:
    std::vector<int> order_;  // scratch of AddDraws, kept between frames
    std::map<std::string, std::map<std::string, std::vector<SkeletonKey>>> keys_;  // animation -> slot -> keys
};

}  // namespace zedu
