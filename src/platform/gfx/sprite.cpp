/*
 * Builds shared sprites. FromTexture covers the whole texture, pivot at the centre, and a null
 * texture gives a zero-sized rectangle; it measures the texture before moving the pointer on.
 */
#include "platform/gfx/sprite.h"

namespace zedu {

SpritePtr Sprite::Create(TexturePtr tex, Rect rect, Vec2 pivot, float ppu, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(tex);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu;
    s->name = std::move(name);
    return s;
}

SpritePtr Sprite::FromTexture(TexturePtr tex, std::string name) {
    Rect r{0, 0, tex ? static_cast<float>(tex->width()) : 0.f, tex ? static_cast<float>(tex->height()) : 0.f};
    return Create(std::move(tex), r, {0.5f, 0.5f}, 100, std::move(name));
}

}  // namespace zedu
