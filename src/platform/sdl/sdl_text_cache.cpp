/*
 * Turns a label's text into a picture once and hands the same picture back for as long as nothing
 * about the text changes. Get is the way in: it compares the label's key with its entry and, on a
 * difference, asks Font for an open font, which has File read the font's bytes at first need. The
 * result is kept as an SDL texture or as plain pixels, and a failure is kept too, so it is not
 * tried again each frame. Frame numbers stamped on the entries let Sweep drop labels that are no
 * longer drawn.
 */
#include "platform/sdl/sdl_text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/log.h"

namespace zedu {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontDir, bool keepPixels)
    : renderer_(renderer), fontDir_(std::move(fontDir)), keepPixels_(keepPixels) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("text: the font engine cannot start: ") + TTF_GetError());
}

// The textures go while their renderer must still exist, so this cache has to be destroyed before
// it. Fonts are closed ahead of TTF_Quit, which ends the library they depend on.
SdlTextCache::~SdlTextCache() {
    for (auto& [id, e] : entries_) Release(e);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

SdlTextCache::FontFile& SdlTextCache::File(bool bold) {
    FontFile& f = bold ? boldFile_ : regular_;
    if (f.tried) return f;
    // Set before the read, so a missing or broken file is tried and logged once.
    f.tried = true;
    std::string path = (std::filesystem::path(fontDir_) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
    std::ifstream in(path, std::ios::binary);
    // The bytes must stay in place while a font is open: SDL_RWFromConstMem does not copy them,
    // and the font goes on reading from them.
    if (in) f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (f.bytes.empty()) {
        Log::Error("font " + path + ": cannot be read");
        return f;
    }
    // Check that it really is a font before the first label needs it.
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
    if (!probe) {
        Log::Error("font " + path + ": not a usable font: " + TTF_GetError());
        f.bytes.clear();
        return f;
    }
    TTF_CloseFont(probe);
    return f;
}

bool SdlTextCache::FontAvailable(bool bold) {
    if (!ttfReady_) return false;
    if (!File(bold).bytes.empty()) return true;
    return bold && !File(false).bytes.empty();  // bold falls back to the regular face
}

TTF_Font* SdlTextCache::Font(bool bold, int size) {
    if (!ttfReady_) return nullptr;
    // Falling back before the key is made lets bold and regular labels share one open font when
    // there is no bold face.
    if (bold && File(true).bytes.empty()) bold = false;
    FontFile& f = File(bold);
    if (f.bytes.empty()) return nullptr;
    int key = size * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() > 48) {  // a window dragged through many sizes
        // Entries hold finished pictures, not fonts, so closing every font leaves the labels
        // intact.
        for (auto& [k, font] : fonts_)
            if (font) TTF_CloseFont(font);
        fonts_.clear();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null and found by the lookup above, so it is not repeated until
    // the table is emptied.
    fonts_[key] = font;
    return font;
}

void SdlTextCache::Release(Entry& e) {
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    e.image.texture = nullptr;
    e.image.pixels.clear();
    e.image.width = e.image.height = 0;
}

const SdlTextCache::Image* SdlTextCache::Get(std::uint64_t id, const Key& key) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.Matches(key)) {
        it->second.lastUsed = frame_;
        // An entry that matches but holds no picture is a remembered failure.
        return it->second.drawable() ? &it->second.image : nullptr;
    }
    Entry& e = it != entries_.end() ? it->second : entries_[id];
    Release(e);
    e.text.assign(key.text);
    e.key = key;
    // A view kept here could dangle once the caller's string is gone.
    e.key.text = {};  // the text is kept in e.text
    e.lastUsed = frame_;
    if (e.text.empty() || key.pixelSize < 1) return nullptr;
    TTF_Font* font = Font(key.bold, key.pixelSize);
    if (!font) return nullptr;
    int align = TTF_WRAPPED_ALIGN_CENTER;
    switch (key.align) {
        case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: align = TTF_WRAPPED_ALIGN_LEFT; break;
        case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: align = TTF_WRAPPED_ALIGN_RIGHT; break;
        default: break;
    }
    // The font is shared by all labels of its size and weight, so the alignment is set again
    // before each rasterising.
    TTF_SetFontWrappedAlign(font, align);
    ++rasterizations_;
    SDL_Color fg{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), fg, static_cast<Uint32>(std::max(0, key.wrapWidth)));
    if (!s) return nullptr;  // nothing visible (only spaces) or not valid UTF-8
    e.image.width = s->w;
    e.image.height = s->h;
    if (keepPixels_) {
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            SDL_LockSurface(argb);
            e.image.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
            // Copied row by row because a surface's pitch may be wider than its pixels, while the
            // kept rows are packed.
            for (int y = 0; y < argb->h; ++y)
                std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                                                    static_cast<std::size_t>(y) * argb->pitch),
                            argb->w, e.image.pixels.data() + static_cast<std::size_t>(y) * argb->w);
            SDL_UnlockSurface(argb);
            if (argb != s) SDL_FreeSurface(argb);
        }
    } else {
        e.image.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(s);
    return e.drawable() ? &e.image : nullptr;
}

void SdlTextCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames 60, a label last drawn in frame 100 goes at frame 161. Adding, not
        // subtracting, avoids unsigned wrap-around in the first frames.
        if (it->second.lastUsed + keepFrames < frame) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zedu
