#include "platform/sdl/sdl_paths.h"

#include <SDL2/SDL.h>

namespace zedu {

std::string UserDataDir() {
    char* p = SDL_GetPrefPath("zedu", "tales");
    if (!p) return {};
    std::string dir = p;
    SDL_free(p);
    return dir;
}

}  // namespace zedu
