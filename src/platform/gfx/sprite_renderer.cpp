/*
 * Turns the sprite's pixel rectangle into world units around its pivot and queues it for drawing.
 * The pivot lies at the local origin, so a flip mirrors about it: pivot.x 0.25 on width 4 spans
 * -1..3, flipped -3..1.
 */
#include "platform/gfx/sprite_renderer.h"

#include "platform/gfx/draw_list_builder.h"

namespace zedu {

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100;
    float w = sprite_->rect.width / ppu, h = sprite_->rect.height / ppu;
    return {-sprite_->pivot.x * w, -sprite_->pivot.y * h, w, h};
}

void SpriteRenderer::AddDraws(DrawListBuilder& list, const DrawContext& at) {
    if (!sprite_) return;
    list.SetMaterial(material_.get());
    Affine flip = Affine::TRS({0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    list.Picture(*sprite_, at.toPixels * flip, localBounds(), color);
}

}  // namespace zedu
