#include "platform/ui/image.h"

#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "platform/object/rect_transform.h"

namespace zedu {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) rt->SetSize({sprite_->rect.width, sprite_->rect.height});
}

void Image::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    fadeFrom_ = color.a;
    fadeTo_ = alpha;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
    if (duration <= 0) {
        color.a = alpha;
        fading_ = false;
    }
}

void Image::SetAlpha(float alpha) {
    fading_ = false;
    fadeTo_ = alpha;
    color.a = alpha;
}

void Image::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1;
    if (t >= 1) {
        t = 1;
        fading_ = false;
    }
    color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
}

}  // namespace zedu
