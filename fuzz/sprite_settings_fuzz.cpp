// A picture's settings file: a border that is read fits the picture and is whole pixels; a
// refusal names the file and says why on one printable line.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "platform/res/sprite_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    if (size < 2) return 0;
    // The first two bytes choose the picture's size, the rest is the document.
    const int width = 1 + data[0], height = 1 + data[1];
    SpriteSettings settings;
    std::string error;
    if (!ParseSpriteSettings(fuzz::Text(data + 2, size - 2), "content/X.sprite.json", width, height, settings, error)) {
        if (error.rfind("content/X.sprite.json: ", 0) != 0) fuzz::Broken();
        for (unsigned char c : error)
            if (c < 0x20 || c == 0x7f) fuzz::Broken();
        return 0;
    }
    const SpriteBorder& border = settings.border;
    if (!(settings.pixelsPerUnit >= 1 && settings.pixelsPerUnit <= 10000)) fuzz::Broken();
    for (float side : {border.left, border.bottom, border.right, border.top})
        if (!(side >= 0) || side != std::floor(side)) fuzz::Broken();
    if (border.left + border.right > width || border.bottom + border.top > height) fuzz::Broken();
    return 0;
}
