#include "platform/sdl/sdl_image_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace zedu {

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
SdlImageCodec::~SdlImageCodec() { IMG_Quit(); }

std::optional<Texture> SdlImageCodec::Load(const std::string& path, std::string& error) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(raw);
    if (!s) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Texture tex(s->w, s->h);
    auto& px = tex.mutablePixels();
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Surfaces run top-down; textures bottom-up.
        const auto* row = static_cast<const unsigned char*>(s->pixels) + static_cast<std::size_t>(s->h - 1 - y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            px[static_cast<std::size_t>(y) * s->w + x] = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return tex;
}

bool SdlImageCodec::SavePng(const Texture& tex, const std::string& path, std::string& error) {
    if (tex.empty()) {
        error = "empty picture";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, tex.width(), tex.height(), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < tex.height(); ++y) {
        auto* row = static_cast<unsigned char*>(s->pixels) + static_cast<std::size_t>(tex.height() - 1 - y) * s->pitch;
        for (int x = 0; x < tex.width(); ++x) {
            Color32 c = tex.pixels()[static_cast<std::size_t>(y) * tex.width() + x];
            row[x * 4] = c.r; row[x * 4 + 1] = c.g; row[x * 4 + 2] = c.b; row[x * 4 + 3] = c.a;
        }
    }
    SDL_UnlockSurface(s);
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zedu
