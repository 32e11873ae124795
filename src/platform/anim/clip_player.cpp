#include "platform/anim/clip_player.h"

#include <cmath>

#include "platform/time/time.h"

namespace zedu {

void ClipPlayer::AddClip(AnimationClipPtr c) {
    if (!c) return;
    if (!clip) clip = c;
    clips.push_back(std::move(c));
}

AnimationClipPtr ClipPlayer::GetClip(const std::string& name) const {
    for (const auto& c : clips)
        if (c && c->name == name) return c;
    if (clip && clip->name == name) return clip;
    return nullptr;
}

bool ClipPlayer::Play() {
    // Content lists its clips without naming a default: the first one is.
    const AnimationClipPtr& c = clip ? clip : (clips.empty() ? clip : clips.front());
    return c && Play(c->name);
}

bool ClipPlayer::Play(const std::string& name) {
    AnimationClipPtr c = GetClip(name);
    if (!c) return false;
    current_ = std::move(c);
    time_ = 0;
    sampled_.graphics.clear();
    current_->Sample(gameObject(), 0, &sampled_);  // the first frame shown is the clip's start
    return true;
}

void ClipPlayer::Stop() {
    current_ = nullptr;
    time_ = 0;
}

void ClipPlayer::OnEnable() {
    if (playAutomatically) Play();
}

void ClipPlayer::OnDisable() { Stop(); }

void ClipPlayer::AnimationUpdate() {
    if (!current_) return;
    time_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    AnimationClipPtr c = current_;  // sampling may not outlive a Stop from elsewhere
    float length = c->length;
    if (c->loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else if (time_ >= length) {
        c->Sample(gameObject(), length, &sampled_);
        Stop();
        return;
    }
    c->Sample(gameObject(), time_, &sampled_);
}

}  // namespace zedu
