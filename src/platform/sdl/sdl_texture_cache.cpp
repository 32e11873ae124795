#include "platform/sdl/sdl_texture_cache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace zedu {
namespace {

std::uint32_t Argb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

SDL_Texture* MakeStatic(SDL_Renderer* r, int w, int h, const std::uint32_t* pixels) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    for (auto& [k, e] : entries_) Free(e);
    for (auto& [k, t] : discs_) SDL_DestroyTexture(t);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

void SdlTextureCache::Free(Entry& e) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.grey) SDL_DestroyTexture(e.grey);
    e.normal = e.grey = nullptr;
}

bool SdlTextureCache::Convert(const Texture& tex, bool grey, std::vector<std::uint32_t>& out) {
    int w = tex.width(), h = tex.height();
    out.resize(static_cast<std::size_t>(w) * h);
    const auto& px = tex.pixels();
    std::uint8_t minAlpha = 255;
    for (int y = 0; y < h; ++y) {
        // CPU textures run bottom-up, SDL textures top-down.
        const Color32* src = &px[static_cast<std::size_t>(h - 1 - y) * w];
        std::uint32_t* dst = &out[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            Color32 c = src[x];
            if (grey) {
                auto l = static_cast<std::uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
                c.r = c.g = c.b = l;
            }
            dst[x] = Argb(c.r, c.g, c.b, c.a);
            minAlpha = std::min(minAlpha, c.a);
        }
    }
    return minAlpha == 255;
}

SDL_Texture* SdlTextureCache::Upload(const Texture& tex, bool grey, SDL_Texture* reuse, bool& opaque) {
    int w = tex.width(), h = tex.height();
    opaque = Convert(tex, grey, scratch_);
    ++uploads_;
    if (reuse) {
        int rw = 0, rh = 0;
        if (SDL_QueryTexture(reuse, nullptr, nullptr, &rw, &rh) == 0 && rw == w && rh == h) {
            SDL_UpdateTexture(reuse, nullptr, scratch_.data(), w * 4);
            return reuse;
        }
        SDL_DestroyTexture(reuse);
    }
    SDL_Texture* t = MakeStatic(renderer_, w, h, scratch_.data());
    if (!t) Log::Error("picture " + tex.name() + ": cannot be uploaded (" + std::to_string(w) + " x " +
                       std::to_string(h) + "): " + SDL_GetError());
    return t;
}

SdlTextureCache::Entry& SdlTextureCache::EntryFor(const TexturePtr& tex) {
    Entry& e = entries_[tex.get()];
    if (e.owner.lock() != tex) {  // first sight, or the address now belongs to another texture
        Free(e);
        e = Entry{};
        e.owner = tex;
    }
    e.lastUsed = frame_;
    return e;
}

static bool Usable(const TexturePtr& tex) {
    return tex && !tex->empty() && tex->pixels().size() == static_cast<std::size_t>(tex->width()) * tex->height();
}

SDL_Texture* SdlTextureCache::Get(const TexturePtr& tex, bool grey, bool* opaque) {
    if (!Usable(tex)) return nullptr;
    Entry& e = EntryFor(tex);
    // A failed upload is not retried until the picture changes.
    std::uint64_t& version = grey ? e.greyVersion : e.version;
    SDL_Texture*& sdl = grey ? e.grey : e.normal;
    if (version != tex->version()) {
        sdl = Upload(*tex, grey, sdl, e.opaque);
        version = tex->version();
    }
    if (opaque) *opaque = e.opaque;
    return sdl;
}

bool SdlTextureCache::Pixels(const TexturePtr& tex, bool grey, PixelSource& out, bool* opaque) {
    if (!Usable(tex)) return false;
    Entry& e = EntryFor(tex);
    std::uint64_t& version = grey ? e.cpuGreyVersion : e.cpuVersion;
    std::vector<std::uint32_t>& px = grey ? e.cpuGrey : e.cpu;
    if (version != tex->version()) {
        e.opaque = Convert(*tex, grey, px);
        version = tex->version();
        ++uploads_;
    }
    out = {px.data(), tex->width(), tex->height()};
    if (opaque) *opaque = e.opaque;
    return true;
}

const PixelSource* SdlTextureCache::Scaled(const TexturePtr& tex, bool grey, const PixelRect& part, int w, int h,
                                           float exactW, float exactH) {
    if (w <= 0 || h <= 0 || part.empty() || static_cast<std::int64_t>(w) * h > (std::int64_t(1) << 24)) return nullptr;
    PixelSource src;
    if (!Pixels(tex, grey, src)) return nullptr;
    Entry& e = entries_[tex.get()];
    const Entry::Size size{part, w, h, exactW, exactH, grey};
    for (Entry::ScaledCopy& c : e.scaled)
        if (c.size == size && c.version == tex->version() && !c.pixels.empty()) {
            c.lastUsed = frame_;
            return &c.source;
        }
    bool seen = false;
    for (int i = 0; i < Entry::kScaledCopies; ++i)
        if (e.asked[i] == size && e.askedFrame[i] != 0 && e.askedFrame[i] < frame_) seen = true;
    if (!seen) {
        bool already = false;
        for (int i = 0; i < Entry::kScaledCopies; ++i) already = already || (e.asked[i] == size && e.askedFrame[i] == frame_);
        if (!already) {
            e.asked[e.nextAsked] = size;
            e.askedFrame[e.nextAsked] = frame_;
            e.nextAsked = (e.nextAsked + 1) % Entry::kScaledCopies;
        }
        return nullptr;
    }
    // Kept in place of the copy used least lately.
    Entry::ScaledCopy* slot = &e.scaled[0];
    for (Entry::ScaledCopy& c : e.scaled)
        if (c.pixels.empty() || c.lastUsed < slot->lastUsed) slot = &c;
    // Much smaller than the picture: resampled from the halved copy nearest its size.
    PixelRect from = part;
    float ratio = std::min(float(part.w) / w, float(part.h) / h);
    int level = 0;
    while (level < kLevels && ratio >= 1.6f * float(1 << level)) ++level;
    PixelSource reduced;
    if (level > 0 && Reduced(tex, grey, level, reduced)) {
        float kx = float(reduced.width) / src.width, ky = float(reduced.height) / src.height;
        from = {static_cast<int>(std::floor(part.x * kx)), static_cast<int>(std::floor(part.y * ky)),
                std::max(1, static_cast<int>(std::lround(part.w * kx))), std::max(1, static_cast<int>(std::lround(part.h * ky)))};
        src = reduced;
    }
    // A picture that breathes is scaled again at each new size: every copy gets room for any
    // size up to the picture's own the first time one is made, so those frames never allocate.
    // (A large picture gets its room copy by copy, as each is first used.)
    const std::size_t room = std::max(static_cast<std::size_t>(w) * h, static_cast<std::size_t>(part.w) * part.h);
    if (slot->pixels.capacity() < room) {
        if (room * Entry::kScaledCopies <= (std::size_t(1) << 21))
            for (Entry::ScaledCopy& c : e.scaled) {
                c.pixels.reserve(room);
                c.source.pixels = c.pixels.data();  // a copy kept before has moved with its pixels
            }
        else
            slot->pixels.reserve(room);
    }
    SoftRaster::Resample(src, from.x, from.y, from.w, from.h, w, h, slot->pixels);
    slot->size = size;
    slot->version = tex->version();
    slot->lastUsed = frame_;
    slot->source = {slot->pixels.data(), w, h};
    return &slot->source;
}

bool SdlTextureCache::Reduced(const TexturePtr& tex, bool grey, int level, PixelSource& out) {
    if (level < 1 || level > kLevels) return false;
    PixelSource below;
    if (level == 1 ? !Pixels(tex, grey, below) : !Reduced(tex, grey, level - 1, below)) return false;
    if (below.width < 2 || below.height < 2) return false;
    Entry::Level& l = entries_[tex.get()].levels[grey ? 1 : 0][level - 1];
    if (l.version != tex->version()) {
        l.w = (below.width + 1) / 2;
        l.h = (below.height + 1) / 2;
        l.pixels.resize(static_cast<std::size_t>(l.w) * l.h);
        for (int y = 0; y < l.h; ++y) {
            const std::uint32_t* r0 = below.pixels + static_cast<std::size_t>(std::min(2 * y, below.height - 1)) * below.width;
            const std::uint32_t* r1 = below.pixels + static_cast<std::size_t>(std::min(2 * y + 1, below.height - 1)) * below.width;
            for (int x = 0; x < l.w; ++x) {
                int x0 = std::min(2 * x, below.width - 1), x1 = std::min(2 * x + 1, below.width - 1);
                std::uint32_t p[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
                std::uint32_t v = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    std::uint32_t sum = 2;
                    for (std::uint32_t q : p) sum += (q >> shift) & 0xFFu;
                    v |= (sum / 4) << shift;
                }
                l.pixels[static_cast<std::size_t>(y) * l.w + x] = v;
            }
        }
        l.version = tex->version();
    }
    out = {l.pixels.data(), l.w, l.h};
    return true;
}

PixelSource SdlTextureCache::PlaceholderPixels() {
    constexpr int n = 32;
    if (placeholderPixels_.empty()) {
        placeholderPixels_.resize(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                placeholderPixels_[y * n + x] = ((x / 8 + y / 8) % 2) ? Argb(255, 0, 255, 255) : Argb(0, 0, 0, 255);
    }
    return {placeholderPixels_.data(), n, n};
}

SDL_Texture* SdlTextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    PixelSource px = PlaceholderPixels();
    placeholder_ = MakeStatic(renderer_, px.width, px.height, px.pixels);
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

SDL_Texture* SdlTextureCache::Disc(int radius, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    radius = std::clamp(radius, 1, 2048);
    std::uint64_t key = (std::uint64_t(radius) << 24) | (std::uint64_t(r) << 16) | (std::uint64_t(g) << 8) | b;
    if (auto it = discs_.find(key); it != discs_.end()) return it->second;
    if (discs_.size() >= 256) {  // many sizes or colours (a window being resized)
        for (auto& [k, t] : discs_) SDL_DestroyTexture(t);
        discs_.clear();
    }
    int n = radius * 2;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(n) * n);
    // 4 x 4 samples per pixel give a smooth edge at any size.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float fx = x + (sx + 0.5f) / 4 - radius, fy = y + (sy + 0.5f) / 4 - radius;
                    if (fx * fx + fy * fy <= float(radius) * radius) ++inside;
                }
            px[static_cast<std::size_t>(y) * n + x] = Argb(r, g, b, static_cast<std::uint8_t>(inside * 255 / 16));
        }
    SDL_Texture* t = MakeStatic(renderer_, n, n, px.data());
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    discs_[key] = t;
    return t;
}

void SdlTextureCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.owner.expired() || e.lastUsed + keepFrames < frame) {
            Free(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zedu
