#pragma once
// What a picture says about itself beside its pixels, in content/<path>.sprite.json:
//   {"border": {"left": 40, "bottom": 52, "right": 40, "top": 40}, "pixelsPerUnit": 50}
// The border (whole pixels, members left out are 0) makes the picture nine-sliced: an image
// of type Sliced keeps its corners and stretches only its edges and middle. `pixelsPerUnit`
// (100 when left out) says how densely the picture is stored: a picture written at half its
// size says 50 and is drawn exactly as large as its full-size self would be.
#include <string>

#include "platform/gfx/sprite.h"

namespace zedu {

struct SpriteSettings {
    SpriteBorder border;
    float pixelsPerUnit = Sprite::kPixelsPerUnit;
    bool operator==(const SpriteSettings&) const = default;
};

// Reads a settings document for a picture of width x height pixels. On a problem: false, and
// `error` holds "<shown>: /json/pointer: problem"; `settings` is then left as it was.
bool ParseSpriteSettings(const std::string& text, const std::string& shown, int width, int height,
                         SpriteSettings& settings, std::string& error);

}  // namespace zedu
