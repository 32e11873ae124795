#include "platform/sdl/sdl_text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/log.h"

namespace zedu {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(std::string("text: the font engine cannot start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
    for (auto& [id, e] : entries_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

SdlTextCache::FontFile& SdlTextCache::File(bool bold) {
    FontFile& f = bold ? boldFile_ : regular_;
    if (f.tried) return f;
    f.tried = true;
    std::string path = (std::filesystem::path(fontDir_) / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
    std::ifstream in(path, std::ios::binary);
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
    if (bold && File(true).bytes.empty()) bold = false;
    FontFile& f = File(bold);
    if (f.bytes.empty()) return nullptr;
    int key = size * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() > 48) {  // a window dragged through many sizes
        for (auto& [k, font] : fonts_)
            if (font) TTF_CloseFont(font);
        fonts_.clear();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

const SdlTextCache::Image* SdlTextCache::Get(std::uint64_t id, const Key& key) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.key == key) {
        it->second.lastUsed = frame_;
        return it->second.image.texture ? &it->second.image : nullptr;
    }
    Entry& e = entries_[id];
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    e = Entry{key, {}, frame_};
    if (key.text.empty() || key.pixelSize < 1) return nullptr;
    TTF_Font* font = Font(key.bold, key.pixelSize);
    if (!font) return nullptr;
    int align = TTF_WRAPPED_ALIGN_CENTER;
    switch (key.align) {
        case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: align = TTF_WRAPPED_ALIGN_LEFT; break;
        case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: align = TTF_WRAPPED_ALIGN_RIGHT; break;
        default: break;
    }
    TTF_SetFontWrappedAlign(font, align);
    ++rasterizations_;
    SDL_Color fg{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), fg,
                                                    static_cast<Uint32>(std::max(0, key.wrapWidth)));
    if (!s) return nullptr;  // nothing visible (only spaces) or not valid UTF-8
    e.image.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.image.width = s->w;
    e.image.height = s->h;
    SDL_FreeSurface(s);
    if (!e.image.texture) return nullptr;
    SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
    return &e.image;
}

void SdlTextCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed + keepFrames < frame) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zedu
