#pragma once
// Plays named clips on the object it sits on (and its children). One clip plays at a time;
// Play starts a clip from its beginning. A clip that does not loop stops at its end, with
// the properties left at their end values. Scaled time unless unscaledTime is set, so a
// time scale of 0 holds the clip where it is.
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/object/component.h"

namespace zedu {

class ClipPlayer : public Component {
public:
    std::vector<AnimationClipPtr> clips;
    AnimationClipPtr clip;         // the default clip
    bool playAutomatically = true; // play the default clip whenever the object is shown
    bool unscaledTime = false;

    // Clips listed by content; the first becomes the default when none is set.
    template <class V>
    void Fields(V& v) {
        v("clips", clips);
        v("playAutomatically", playAutomatically);
        v("unscaledTime", unscaledTime);
    }

    // Adds a clip; the first one added becomes the default.
    void AddClip(AnimationClipPtr c);
    AnimationClipPtr GetClip(const std::string& name) const;

    bool Play();                          // the default clip
    bool Play(const std::string& name);   // false (and nothing changes) for an unknown name
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return current_ && current_->name == name; }
    float time() const { return time_; }
    const AnimationClip* current() const { return current_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    unsigned Ticks() const override { return kTickAnimation; }
    void AnimationUpdate() override;

private:
    AnimationClipPtr current_;
    ClipSampleCache sampled_;  // of current_
    float time_ = 0;
};

}  // namespace zedu
