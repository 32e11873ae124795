#pragma once
// A picture: a rectangle of a texture with a pivot (fractions of the rectangle).
#include <memory>
#include <string>

#include "platform/gfx/texture.h"
#include "platform/math.h"

namespace zedu {

// The edges of a nine-sliced picture, in pixels of its rectangle: corners keep their size,
// edges stretch along their side and the middle both ways.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    TexturePtr texture;
    Rect rect;               // pixels, origin at the texture's bottom-left
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;     // none: the picture only stretches whole
    std::string name;

    static std::shared_ptr<Sprite> Create(TexturePtr tex, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, std::string name = {});
    static std::shared_ptr<Sprite> FromTexture(TexturePtr tex, std::string name = {});
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace zedu
