#include "platform/sdl/sdl_paths.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace zedu {

std::string UserDataDir() {
    // An empty XDG_DATA_HOME means unset (the base directory rules say so); taken as it stands
    // it would put the store under /zedu/tales at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) ::unsetenv("XDG_DATA_HOME");
    char* p = SDL_GetPrefPath("zedu", "tales");
    if (!p) return {};
    std::string dir = p;
    SDL_free(p);
    return dir;
}

}  // namespace zedu
