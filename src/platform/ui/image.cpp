/*
 * Turns an image's sprite, color and type into draw list commands, and fades its alpha over time.
 * AddDraws chooses between sliced, filled and plain drawing; a sliced image without a usable
 * border is drawn plain. A fade is state shared by three methods: CrossFadeAlpha sets it up and
 * registers the image with its scene, Update advances it, and either Update or SetAlpha ends it
 * and unregisters the image.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/draw_list_builder.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/time/time.h"
#include "platform/object/rect_transform.h"

namespace zedu {

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) rt->SetSize(sprite_->nativeSize());
}

// Starts from the current alpha, so a fade begun halfway through another carries on without a
// jump. A duration of zero or less sets the alpha at once.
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
    Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!scene) return;
    // An instant change may replace a fade still under way, so the image has to be unregistered
    // here too.
    if (fading_) scene->StartUpdating(this);
    else scene->StopUpdating(this);
}

void Image::SetAlpha(float alpha) {
    // Ends a running fade first; otherwise the next Update would overwrite the alpha set here.
    if (fading_ && gameObject() && gameObject()->scene()) gameObject()->scene()->StopUpdating(this);
    fading_ = false;
    fadeTo_ = alpha;
    color.a = alpha;
}

// Nine pieces (drawn by the renderer as one picture): the corners at the border's size, the
// edges stretched along their side and the middle both ways. A rectangle smaller than its two
// borders shrinks all four alike, so the corners still meet and keep their shape.
void Image::AddSliced(DrawListBuilder& list, const Affine& m, Rect local, const Sprite& sp) const {
    const float w = sp.rect.width, h = sp.rect.height;
    const SpriteBorder& b = sp.border;
    // A multiplier that is not finite, or not above 0.01, counts as 1, since the borders are
    // divided by it. At 2, with one unit per pixel, a border of 40 is drawn 20 wide.
    float perUnit = std::isfinite(pixelsPerUnitMultiplier) && pixelsPerUnitMultiplier > 0.01f ? pixelsPerUnitMultiplier : 1;
    perUnit /= sp.unitsPerPixel();  // a picture stored small keeps its corners' drawn size
    float left = b.left / perUnit, right = b.right / perUnit, bottom = b.bottom / perUnit, top = b.top / perUnit;
    // Shrunk alike both ways, so a corner keeps its shape (a pill's end stays a half circle).
    float k = 1;
    // Borders of 30 and 30 in a width of 40 give k = 40 / 60, so each shrinks to 20 and they just
    // meet.
    if (float across = left + right; across > local.width && across > 0) k = std::min(k, local.width / across);
    if (float up = bottom + top; up > local.height && up > 0) k = std::min(k, local.height / up);
    left *= k;
    right *= k;
    bottom *= k;
    top *= k;
    // The fractions use the unshrunk border over the sprite's size, so shrinking changes where a
    // corner is drawn, not which part of the picture it shows. AddDraws has already ruled out a
    // zero width or height.
    list.SlicedPicture(sp, m, local, color, {left, bottom, right, top},
                       {b.left / w, b.bottom / h, b.right / w, b.top / h}, fillCenter);
}

void Image::AddDraws(DrawListBuilder& list, const DrawContext& at) {
    if (at.maskGraphicHidden) return;
    list.SetMaterial(&renderMaterial());
    const Affine& m = at.toPixels;
    const Sprite* sp = sprite_.get();
    Rect local = at.rect;
    if (type == Type::Sliced && sp && sp->border.any() && sp->rect.width > 0 && sp->rect.height > 0) {
        AddSliced(list, m, local, *sp);
        return;
    }
    if (sp && preserveAspect && sp->rect.width > 0 && sp->rect.height > 0 && local.width > 0 && local.height > 0) {
        // The smaller ratio fits the whole sprite inside. A 100 by 50 sprite in a 200 by 200
        // rectangle gets k = 2, is drawn 200 by 100, and sits 50 up from the bottom.
        float k = std::min(local.width / sp->rect.width, local.height / sp->rect.height);
        float w = sp->rect.width * k, h = sp->rect.height * k;
        local = {local.x + (local.width - w) * 0.5f, local.y + (local.height - h) * 0.5f, w, h};
    }
    if (type == Type::Filled) {
        // NaN and infinity count as 0, which draws nothing.
        float amount = Clamp01(std::isfinite(fillAmount) ? fillAmount : 0);
        if (amount <= 0) return;
        switch (fillMethod) {
            case FillMethod::Horizontal: {
                if (!sp && cornerRadius > 0) {
                    // A rounded bar grows as a pill; below two radii it is cut from one.
                    float radius = std::min(cornerRadius, local.height * 0.5f);
                    float fw = local.width * amount;
                    // With radius 10 and width 100, an amount of 0.1 gives a fill 10 wide, too
                    // narrow for two round ends. A pill 20 wide is then drawn through a clip 10
                    // wide, so the left end keeps its curve.
                    if (fw >= 2 * radius) {
                        list.RoundedFill(m, {local.x, local.y, fw, local.height}, radius, color);
                    } else {
                        list.PushClip(m, {local.x, local.y, fw, local.height});
                        list.RoundedFill(m, {local.x, local.y, std::min(local.width, 2 * radius), local.height}, radius, color);
                        list.PopClip();
                    }
                    return;
                }
                Rect part{local.x, local.y, local.width * amount, local.height};
                // Rectangle and picture are cut by the same fraction, so the sprite is uncovered
                // rather than squeezed.
                if (sp) list.Picture(*sp, m, part, color, {0, 0, amount, 1});
                else list.Fill(m, part, color);
                return;
            }
            case FillMethod::Vertical: {
                Rect part{local.x, local.y, local.width, local.height * amount};
                if (sp) list.Picture(*sp, m, part, color, {0, 0, 1, amount});
                else list.Fill(m, part, color);
                return;
            }
            case FillMethod::Radial360:
                if (amount >= 1) break;  // whole: drawn as a simple image below
                list.Radial(sp, m, local, color, amount, fillClockwise);
                return;
        }
    }
    if (sp) list.Picture(*sp, m, local, color);
    else if (cornerRadius > 0) list.RoundedFill(m, local, cornerRadius, color);
    else list.Fill(m, local, color);
}

void Image::Update() {
    if (!fading_) return;
    // An unscaled fade keeps running while the time scale is 0.
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1;
    // A frame that overshoots is held at 1: 1.1 s into a 1 s fade still lands on the target alpha.
    if (t >= 1) {
        t = 1;
        fading_ = false;
        gameObject()->scene()->StopUpdating(this);
    }
    color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
}

}  // namespace zedu
