#pragma once
#include "platform/enum_names.h"
#include "platform/gfx/sprite.h"
#include "platform/ui/graphic.h"

namespace zedu {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;       // 0..1 for Filled images
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Rounded corners in canvas units, drawn by the renderer (0 = square).
    float cornerRadius = 0;
    // Sliced images: whether the middle piece is drawn, and how many picture pixels make one
    // canvas unit of the border (2 draws a picture's corners at half their size).
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite_);
        v("imageType", type);  // "type" names the component in a document
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("preserveAspect", preserveAspect);
        v("cornerRadius", cornerRadius);
        v("fillCenter", fillCenter);
        v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    }

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); SetDirty(); }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // Fades the colour's alpha to `alpha` over `duration` seconds of real time when
    // ignoreTimeScale is set, otherwise of scaled time.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Sets the alpha at once; a cross-fade still running is dropped so it cannot undo this.
    void SetAlpha(float alpha);

    void AddDraws(DrawListBuilder& list, const DrawContext& at) override;

    // Ticks only while a cross-fade runs.
    void Update() override;

private:
    void AddSliced(DrawListBuilder& list, const Affine& m, Rect local, const Sprite& sp) const;

    SpritePtr sprite_;
    float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
    bool fading_ = false, fadeUnscaled_ = false;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr std::pair<Image::Type, const char*> kNames[] = {
        {Image::Type::Simple, "Simple"}, {Image::Type::Filled, "Filled"}, {Image::Type::Sliced, "Sliced"}};
};
template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::pair<Image::FillMethod, const char*> kNames[] = {
        {Image::FillMethod::Horizontal, "Horizontal"},
        {Image::FillMethod::Vertical, "Vertical"},
        {Image::FillMethod::Radial360, "Radial360"}};
};

}  // namespace zedu
