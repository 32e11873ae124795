#include "platform/gfx/sprite_renderer.h"

namespace zedu {

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100;
    float w = sprite_->rect.width / ppu, h = sprite_->rect.height / ppu;
    return {-sprite_->pivot.x * w, -sprite_->pivot.y * h, w, h};
}

}  // namespace zedu
