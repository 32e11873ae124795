#pragma once
// Where sound goes. A backend plays clips on voices: each Play starts the clip from its
// beginning on a voice of its own, so voices overlap; a looping voice runs until stopped.
// The global volume scales every voice; pausing holds every voice where it is (and voices
// started while paused wait for the resume).
//
// One backend is installed per program. Without one (headless runs, tests) the recording
// backend is used: silent, it keeps a list of what would have been heard.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace zedu {

class AudioBackend {
public:
    using Voice = std::uint64_t;  // 0 is no voice

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Returns 0 when the clip cannot be heard (its file does not decode, no voice is free).
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVoiceVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void StopAll() = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    // A run of the engine ended: every voice stops.
    virtual void EndRun() { StopAll(); }

    // The registry. Installing hands the new backend the current global volume and pause.
    static void Install(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Get();
    // The default (recording) backend is back in place.
    static void Uninstall();
};

}  // namespace zedu
