/*
 * Holds pixels that are either present from the start or produced by a stored callback on first
 * use. A set source_ means not decoded yet, so reads and writes of pixels go through Realize
 * first, while size queries do not. Writes raise version_, and the cached opacity answer is valid
 * only for the version it was computed at.
 */
#include "platform/gfx/texture.h"

#include <algorithm>
#include <utility>

namespace zedu {

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(pixels)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, PixelSource source, DirectSource direct) {
    auto tex = std::make_shared<Texture>();
    tex->width_ = std::max(0, width);
    tex->height_ = std::max(0, height);
    tex->source_ = std::move(source);
    tex->direct_ = std::move(direct);
    return tex;
}

// Leaves source_ in place, so the texture stays deferred and can be decoded again. A wrong word
// count is reported as failure, and argb may already have been altered by then.
bool Texture::DecodeInto(std::vector<std::uint32_t>& argb) const {
    if (!source_ || !direct_ || empty()) return false;
    if (!direct_(argb)) return false;
    return argb.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
}

bool Texture::opaqueIfKnown() const {
    if (source_) return opaqueNoted_ && opaque_;
    return opaque();
}

void Texture::NoteOpaque(bool opaque) const {
    if (!source_) return;  // decoded here: the pixels answer for themselves
    opaque_ = opaque;
    opaqueNoted_ = true;
}

// Runs once: source_ is emptied before the call, so a Realize from inside the callback does not
// start it again. The explicit null is needed because a moved-from std::function has an
// unspecified state.
void Texture::RealizeNow() const {
    PixelSource source = std::move(source_);
    source_ = nullptr;
    source(pixels_, placeholder);
    // Versions start at 1, so 0 never matches and opaque() scans afresh.
    opaqueVersion_ = 0;  // whatever was noted before, the pixels answer now
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

Color32 Texture::GetPixel(int x, int y) const {
    if (empty()) return {};
    Realize();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

bool Texture::opaque() const {
    Realize();  // a picture not decoded yet has no pixels to answer with
    if (opaqueVersion_ != version_) {
        opaqueVersion_ = version_;
        opaque_ = !empty() && std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
    }
    return opaque_;
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Realize();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
    ++version_;
}

std::vector<Color32> Texture::GetPixels(int x, int y, int w, int h) const {
    Realize();
    if (w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width_ && y + h <= height_) {
        // Wholly inside: copy row by row without clearing the buffer first.
        std::vector<Color32> out;
        out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int row = 0; row < h; ++row) {
            const Color32* src = &pixels_[static_cast<std::size_t>(y + row) * width_ + x];
            out.insert(out.end(), src, src + w);
        }
        return out;
    }
    // Partly outside: start from default pixels and copy the overlap. With x = -2, w = 5 and width
    // 10, columns 0..2 land at output columns 2..4.
    std::vector<Color32> out(static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h)));
    for (int row = 0; row < h; ++row) {
        int sy = y + row;
        if (sy < 0 || sy >= height_) continue;
        int x0 = std::max(0, x), x1 = std::min(width_, x + w);
        if (x1 <= x0) continue;
        std::copy_n(&pixels_[static_cast<std::size_t>(sy) * width_ + x0], x1 - x0,
                    &out[static_cast<std::size_t>(row) * w + (x0 - x)]);
    }
    return out;
}

// A list too short for the block is ignored whole; otherwise the version rises even if nothing
// overlaps.
void Texture::SetPixels(int x, int y, int w, int h, const std::vector<Color32>& px) {
    if (w <= 0 || h <= 0 || px.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
    Realize();
    for (int row = 0; row < h; ++row) {
        int dy = y + row;
        if (dy < 0 || dy >= height_) continue;
        int x0 = std::max(0, x), x1 = std::min(width_, x + w);
        if (x1 <= x0) continue;
        std::copy_n(&px[static_cast<std::size_t>(row) * w + (x0 - x)], x1 - x0,
                    &pixels_[static_cast<std::size_t>(dy) * width_ + x0]);
    }
    ++version_;
}

}  // namespace zedu
