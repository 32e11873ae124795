#pragma once
// The game's music and sounds, by id from the audio table. Music loops on one channel;
// sounds are one-shots on a second channel and overlap each other and the music. Each
// channel has a volume of its own (the player's music and effects settings) under the
// global volume, which the sound switch sets to 0 or 1.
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

    // The channels' volumes, 0..1: a music entry plays at its own volume times the music
    // volume, a sound at its volume times the effects volume. Playing sounds follow at once.
    static void SetMusicVolume(float volume);
    static void SetSoundVolume(float volume);
    static float musicVolume();
    static float soundVolume();
    // The button sound, and the sounds of the puzzle and the wardrobe.
    static constexpr const char* kButton = "Button";
    static constexpr const char* kPuzzleSlide = "Puzzle.Slide";
    static constexpr const char* kPuzzleSolve = "Puzzle.Solve";
    static constexpr const char* kWardrobePick = "Wardrobe.Pick";
    static constexpr const char* kWardrobeBuy = "Wardrobe.Buy";

    AudioSource* CreateAudioSource(const std::string& name);

    void Awake() override;

private:
    const AudioData* Find(const std::string& id) const;
    void ApplyVolumes();

    float musicVolume_ = 1;
    float soundVolume_ = 1;
    float musicEntryVolume_ = 1;  // the playing track's own volume
};

}  // namespace zedu
