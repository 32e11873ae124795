/*
 * Plays the engine's clips through SDL_mixer. Playing a clip loads or reuses its cached chunk,
 * picks a mixer channel and records a fresh voice number there; later calls look that number up to
 * find the channel again. The channel table, indexed by mixer channel number, is the shared state
 * behind stopping, volume and playing queries.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "platform/base/log.h"

namespace zedu {
namespace {
constexpr int kChannels = 32;
// The first channels are kept for looping voices (music), so a burst of one-shots can
// never take the music's channel.
constexpr int kLoopChannels = 2;
constexpr int kOneShotGroup = 1;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem init above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kLoopChannels);
    // The range is inclusive: channels 2 to 31 form the one-shot group.
    Mix_GroupChannels(kLoopChannels, kChannels - 1, kOneShotGroup);
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    b->channels_.resize(kChannels);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    // At program exit SDL may already be down; then the process is ending and the
    // chunks go with it.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
    // Order matters: playback stops before the chunks are freed, and they are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads each file once and keeps the chunk until destruction. A file that failed is remembered, so
// it is logged once and not read again.
Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    if (clip.file.empty()) return nullptr;  // a clip made in memory has nothing to play
    if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
    if (failed_.count(clip.file)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk) {
        Log::Error("sound " + clip.file + ": " + Mix_GetError());
        failed_.insert(clip.file);
        return nullptr;
    }
    chunks_.emplace(clip.file, chunk);
    return chunk;
}

// Returns -1 for voice 0 and for a voice whose channel has since been given to another sound, so
// old handles do nothing.
int SdlAudioBackend::ChannelOf(Voice voice) const {
    if (!voice) return -1;
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].voice == voice) return i;
    return -1;
}

int SdlAudioBackend::FreeChannel(bool loop) const {
    int from = loop ? 0 : kLoopChannels;
    int to = loop ? kLoopChannels : kChannels;
    for (int i = from; i < to; ++i)
        if (!Mix_Playing(i)) return i;
    if (loop) return FreeChannel(false);
    // Every one-shot channel is busy: the oldest sound gives way to the new one.
    return Mix_GroupOldest(kOneShotGroup);
}

// Scales to the mixer's 0 to 128 range: volume 0.5 with master 0.8 gives 51.2, rounded to 51.
void SdlAudioBackend::ApplyVolume(int channel) const {
    float v = channels_[channel].volume * master_;
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int ch = FreeChannel(loop);
    if (ch < 0) return 0;
    channels_[ch] = {next_++, volume};
    // Set before playback starts, or the sound would begin at the level left by the channel's
    // previous one.
    ApplyVolume(ch);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        channels_[ch] = {};
        return 0;
    }
    // A sound started during a pause waits for the resume with the others.
    if (paused_) Mix_Pause(ch);
    return channels_[ch].voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch] = {};
}

void SdlAudioBackend::SetVoiceVolume(Voice voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    channels_[ch].volume = volume;
    ApplyVolume(ch);
}

// A finished sound keeps its table entry, so the mixer is asked too. Paused channels still count
// as playing.
bool SdlAudioBackend::IsPlaying(Voice voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    for (auto& c : channels_) c = {};
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    master_ = volume;
    for (int i = 0; i < kChannels; ++i) ApplyVolume(i);
}

void SdlAudioBackend::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

bool InstallSdlAudio() {
    std::string error;
    auto backend = SdlAudioBackend::Create(error);
    if (!backend) {
        Log::Warning("no sound: " + error);
        return false;
    }
    AudioBackend::Install(std::move(backend));
    return true;
}

}  // namespace zedu
