#pragma once
// A picture in the world, drawn through the main camera. Its size in world units is the
// sprite's pixel size divided by its pixels per unit, times the transform's scale; the
// sprite's pivot sits on the transform's position.
#include "platform/gfx/color.h"
#include "platform/gfx/drawable.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"

namespace zedu {

class SpriteRenderer : public Drawable {
public:
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite_);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
    }

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    MaterialPtr material() const { return material_ ? material_ : Material::Default(); }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); }

    // The picture's rectangle in the object's local space (world units before the transform).
    Rect localBounds() const;

    void AddDraws(DrawListBuilder& list, const DrawContext& at) override;

private:
    SpritePtr sprite_;
    MaterialPtr material_;
};

}  // namespace zedu
