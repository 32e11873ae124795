/*
 * Turns the texture a backend's Load returns into top-down ARGB words, for codecs that do not
 * override LoadArgb.
 */
#include "platform/gfx/image_codec.h"

namespace zedu {

bool ImageCodec::LoadArgb(const std::string& path, std::vector<std::uint32_t>& out, int& width, int& height,
                          std::string& error) {
    std::optional<Texture> tex = Load(path, error);
    // On failure `out`, `width` and `height` keep their old values.
    if (!tex) return false;
    width = tex->width();
    height = tex->height();
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::vector<Color32>& px = tex->pixels();
    for (int y = 0; y < height; ++y) {
        // With a height of 4, output row 0 reads texture row 3 and row 3 reads row 0.
        const Color32* src = &px[static_cast<std::size_t>(height - 1 - y) * width];  // textures run bottom-up
        std::uint32_t* dst = &out[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x)
            dst[x] = (std::uint32_t(src[x].a) << 24) | (std::uint32_t(src[x].r) << 16) | (std::uint32_t(src[x].g) << 8) |
                     src[x].b;
    }
    return true;
}

}  // namespace zedu
