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
    // The density pictures are drawn at: 100 pixels to a world unit, one to a canvas unit.
    static constexpr float kPixelsPerUnit = 100;

    TexturePtr texture;
    Rect rect;               // pixels, origin at the texture's bottom-left
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;
    SpriteBorder border;     // none: the picture only stretches whole
    std::string name;

    static std::shared_ptr<Sprite> Create(TexturePtr tex, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, std::string name = {});
    static std::shared_ptr<Sprite> FromTexture(TexturePtr tex, std::string name = {});

    // Canvas units a stored pixel covers: 1 for a picture at the usual density, 2 for one
    // stored at half its size (50 pixels to a unit).
    float unitsPerPixel() const {
        return pixelsPerUnit > 0 && pixelsPerUnit < 1e9f ? kPixelsPerUnit / pixelsPerUnit : 1.f;
    }
    // The picture's own size in canvas units (and skeleton pixels), whatever its density.
    Vec2 nativeSize() const { return {rect.width * unitsPerPixel(), rect.height * unitsPerPixel()}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace zedu
