#pragma once
// The game's music and sounds, by id from the audio table. Music loops on one channel;
// sounds are one-shots on a second channel and overlap each other and the music.
#include <string>
#include <vector>

#include "audio/audio_data.h"
#include "core/singleton.h"
#include "platform/audio/audio_source.h"

namespace zedu {

class GameAudio : public Singleton<GameAudio> {
public:
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> soundAudioSource;
    // The first entry with a given id wins.
    std::vector<AudioData> listAudioData;

    static void PlayMusic(const std::string& id);
    static void PlaySound(const std::string& id);
    static void PlaySound(const std::string& id, float volume);

    AudioSource* CreateAudioSource(const std::string& name);

    void Awake() override;

private:
    const AudioData* Find(const std::string& id) const;
};

}  // namespace zedu
