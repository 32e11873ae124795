#pragma once
// The silent backend of headless runs. It keeps what it was asked to play, with the global
// volume and pause at that moment, so a run (or a test) can tell what a player would have
// heard. A voice that does not loop sounds for its clip's length of unpaused real time.
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace zedu {

struct AudioRecord {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    AudioBackend::Voice voice = 0;
    std::string clip;          // the clip's resource path
    float volume = 0;          // the voice's own volume
    bool loop = false;
    float masterVolume = 1;    // global volume when it happened
    bool paused = false;       // all audio paused when it happened
    // Whether a player would hear it start: a play, not paused, at a volume above 0.
    bool heard() const { return kind == Kind::Play && !paused && volume * masterVolume > 0; }
};

class RecordingAudioBackend : public AudioBackend {
public:
    struct Sounding {
        Voice voice = 0;
        std::string clip;
        float volume = 0;  // the voice's volume times the global volume
        bool loop = false;
    };

    const char* name() const override { return "recording"; }
    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVoiceVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    void SetPaused(bool paused) override;
    // Also forgets what the run played: each run's record starts empty.
    void EndRun() override;

    const std::vector<AudioRecord>& records() const { return records_; }
    // The plays of a clip, in order.
    std::vector<AudioRecord> Plays(const std::string& clip) const;
    // Voices a player would hear now: playing, not paused, at a volume above 0.
    std::vector<Sounding> Audible() const;
    void ClearRecords() { records_.clear(); }

private:
    struct VoiceState {
        Voice voice = 0;
        std::string clip;
        float length = 0;
        float volume = 0;
        bool loop = false;
        double played = 0;      // unpaused seconds before `since`
        double since = 0;       // real time of the last start or resume
    };
    static double Now();
    double Position(const VoiceState& v) const;
    bool Ended(const VoiceState& v) const;
    void Prune();
    void Record(AudioRecord::Kind kind, const VoiceState& v);

    std::vector<VoiceState> voices_;
    std::vector<AudioRecord> records_;
    Voice next_ = 1;
    float master_ = 1;
    bool paused_ = false;
};

}  // namespace zedu
