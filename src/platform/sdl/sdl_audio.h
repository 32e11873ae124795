#pragma once
// Sound through SDL_mixer: every voice is a mixer channel, decoded clips are kept per file.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace zedu {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the audio device; none (with `error` set) when there is no device to open.
    static std::unique_ptr<SdlAudioBackend> Create(std::string& error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "SDL_mixer"; }
    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVoiceVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    SdlAudioBackend() = default;
    struct Channel {
        Voice voice = 0;
        float volume = 0;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(Voice voice) const;
    int FreeChannel(bool loop) const;
    void ApplyVolume(int channel) const;

    std::vector<Channel> channels_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> failed_;  // files already reported
    Voice next_ = 1;
    float master_ = 1;
    bool paused_ = false;
};

// For the windowed game: installs the SDL_mixer backend, or logs in one line why there is
// no sound and leaves the silent backend in place. Returns whether sound is on.
bool InstallSdlAudio();

}  // namespace zedu
