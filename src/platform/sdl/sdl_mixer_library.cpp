// The mixer's library is loaded when the window's sound starts, not when the program starts:
// it and the codec libraries behind it take longer to load than much of the game's own
// start-up, and a headless run never plays a sound. These are the few mixer functions the
// audio backend calls, each forwarding to the library once it is loaded; without the
// library they fail the way the mixer itself fails (an error code and SDL's error text).
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

namespace {

void* Library() {
    static void* const lib = [] {
        void* h = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h) h = dlopen("libSDL2_mixer.so", RTLD_NOW | RTLD_LOCAL);
        return h;
    }();
    return lib;
}

template <class F>
F Find(const char* name) {
    void* lib = Library();
    F fn = lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
    if (!fn) SDL_SetError("sound: the mixer library cannot be loaded (%s)", lib ? name : "libSDL2_mixer-2.0.so.0");
    return fn;
}

}  // namespace

#define ZEDU_MIXER(ret, name, params, args, failure)      \
    extern "C" ret SDLCALL name params {                  \
        using Fn = ret(SDLCALL*) params;                  \
        static const Fn fn = Find<Fn>(#name);             \
        if (!fn) return failure;                          \
        return fn args;                                   \
    }
#define ZEDU_MIXER_VOID(name, params, args)               \
    extern "C" void SDLCALL name params {                 \
        using Fn = void(SDLCALL*) params;                 \
        static const Fn fn = Find<Fn>(#name);             \
        if (fn) fn args;                                  \
    }

ZEDU_MIXER(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
           (frequency, format, channels, chunksize), -1)
ZEDU_MIXER_VOID(Mix_CloseAudio, (void), ())
ZEDU_MIXER(int, Mix_AllocateChannels, (int numchans), (numchans), 0)
ZEDU_MIXER(int, Mix_ReserveChannels, (int num), (num), 0)
ZEDU_MIXER(int, Mix_GroupChannels, (int from, int to, int tag), (from, to, tag), 0)
ZEDU_MIXER(int, Mix_GroupOldest, (int tag), (tag), -1)
ZEDU_MIXER(Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)
ZEDU_MIXER_VOID(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
ZEDU_MIXER(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
ZEDU_MIXER(int, Mix_PlayChannelTimed, (int channel, Mix_Chunk* chunk, int loops, int ticks),
           (channel, chunk, loops, ticks), -1)
ZEDU_MIXER(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
ZEDU_MIXER(int, Mix_HaltChannel, (int channel), (channel), 0)
ZEDU_MIXER_VOID(Mix_Pause, (int channel), (channel))
ZEDU_MIXER_VOID(Mix_Resume, (int channel), (channel))
ZEDU_MIXER(int, Mix_Playing, (int channel), (channel), 0)
