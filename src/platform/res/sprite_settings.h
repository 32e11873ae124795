#pragma once
// What a picture says about itself beside its pixels, in content/<path>.sprite.json:
//   {"border": {"left": 40, "bottom": 52, "right": 40, "top": 40}}
// The border (whole pixels, members left out are 0) makes the picture nine-sliced: an image
// of type Sliced keeps its corners and stretches only its edges and middle.
#include <string>

#include "platform/gfx/sprite.h"

namespace zedu {

// Reads a settings document for a picture of width x height pixels. On a problem: false, and
// `error` holds "<shown>: /json/pointer: problem"; `border` is then left as it was.
bool ParseSpriteSettings(const std::string& text, const std::string& shown, int width, int height, SpriteBorder& border,
                         std::string& error);

}  // namespace zedu
