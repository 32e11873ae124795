#include "platform/sdl/sdl_paths.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace zedu {

#if !defined(__EMSCRIPTEN__)
namespace {
constexpr const char* kOrg = "zedu";
constexpr const char* kApp = "tales";
}  // namespace
#endif

std::string UserDataDir(bool create) {
#if defined(__EMSCRIPTEN__)
    // In a page: the folder that web/pre.js restores from the browser's store before the game
    // starts and writes back to it after every save.
    (void)create;
    return "/data/";
#else
    // An empty XDG_DATA_HOME means unset (the base directory rules say so); taken as it stands
    // it would put the store under /zedu/tales at the root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) ::unsetenv("XDG_DATA_HOME");
#if defined(__linux__)
    // SDL always makes the folder it names; this is the same name, made by nobody.
    if (!create) {
        std::string base;
        if (const char* xdg = std::getenv("XDG_DATA_HOME")) base = xdg;
        else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
        else return {};
        if (base.back() != '/') base += '/';
        return base + kOrg + "/" + kApp + "/";
    }
#else
    (void)create;
#endif
    char* p = SDL_GetPrefPath(kOrg, kApp);
    if (!p) return {};
    std::string dir = p;
    SDL_free(p);
    return dir;
#endif
}

}  // namespace zedu
