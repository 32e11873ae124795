/*
 * Plays music and sounds through two audio sources that Awake creates under this object, and keeps
 * the player's volume for each. Awake also installs the callbacks through which timelines and
 * buttons ask for sounds. The static functions fetch the live object first and do nothing when
 * there is none. Play calls look ids up in listAudioData, so the list has to be filled before
 * anything can be heard.
 */
#include "audio/game_audio.h"

#include <string>

#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/anim/timeline_player.h"
#include "platform/math.h"
#include "platform/ui/button.h"

namespace zedu {

void GameAudio::Awake() {
    // Runs first so that the Peek check can tell the live object from a duplicate, which must not
    // create sources or replace the callbacks.
    Singleton<GameAudio>::Awake();
    if (Peek() != this) return;  // a duplicate, already on its way out
    soundAudioSource = CreateAudioSource("AudioSource:Sound");
    musicAudioSource = CreateAudioSource("AudioSource:Music");
    musicAudioSource->loop = true;
    // Timeline sound cues name ids of our table; without a live audio object they stay silent.
    TimelinePlayer::SetSoundPlayer([](const std::string& id) {
        // The callback holds no pointer to this object and asks Peek on each cue, so it can stay
        // installed after the object is gone.
        if (Peek()) PlaySound(id);
    });
    // Every button clicks, but for those that make their own sound.
    Button::SetSoundPlayer([](const std::string& sound) {
        // A button's sound name has three cases: "none" is silent, empty means the standard click,
        // and anything else is a table id.
        if (!Peek() || sound == "none") return;
        if (sound.empty()) PlaySound(kButton);
        else PlaySound(sound);
    });
    // The player's volumes, as stored.
    if (const DataGame* data = GameData::Load<DataGame>()) {
        // Stored as percentages: 50 becomes 0.5, and 130 is clamped to 1. Without a record both
        // volumes stay at 1.
        musicVolume_ = Clamp01(data->musicVolume / 100.0f);
        soundVolume_ = Clamp01(data->soundVolume / 100.0f);
    }
    ApplyVolumes();
}

void GameAudio::ApplyVolumes() {
    // A track with volume 0.5 under a player setting of 0.8 plays at 0.4. The sound source carries
    // only the player's setting, since each one-shot brings its own volume.
    if (AudioSource* music = musicAudioSource.Get()) music->SetVolume(musicEntryVolume_ * musicVolume_);
    if (AudioSource* sound = soundAudioSource.Get()) sound->SetVolume(soundVolume_);
}

void GameAudio::SetMusicVolume(float volume) {
    GameAudio* self = Peek();
    if (!self) return;
    self->musicVolume_ = Clamp01(volume);
    self->ApplyVolumes();
}

void GameAudio::SetSoundVolume(float volume) {
    GameAudio* self = Peek();
    if (!self) return;
    self->soundVolume_ = Clamp01(volume);
    self->ApplyVolumes();
}

float GameAudio::musicVolume() {
    GameAudio* self = Peek();
    return self ? self->musicVolume_ : 1.0f;
}

float GameAudio::soundVolume() {
    GameAudio* self = Peek();
    return self ? self->soundVolume_ : 1.0f;
}

AudioSource* GameAudio::CreateAudioSource(const std::string& name) {
    GameObject* go = scene()->CreateGameObject(name, transform());
    return go->AddComponent<AudioSource>();
}

// The result points into listAudioData, so it must not be kept across a change to that list.
const AudioData* GameAudio::Find(const std::string& id) const {
    for (const AudioData& d : listAudioData)
        if (d.id == id) return &d;
    return nullptr;
}

void GameAudio::PlayMusic(const std::string& id) {
    GameAudio* self = Instance();
    if (!self) return;
    const AudioData* d = self->Find(id);
    AudioSource* music = self->musicAudioSource.Get();
    // Returns before touching the source, so an unknown or silent id leaves the current music
    // playing.
    if (!d || !d->clip || !music) return;
    music->clip = d->clip;
    // Remembered so that ApplyVolumes can rescale the running track when the player's setting
    // changes.
    self->musicEntryVolume_ = d->volume;
    music->SetVolume(d->volume * self->musicVolume_);
    music->Play();
}

void GameAudio::PlaySound(const std::string& id) {
    GameAudio* self = Instance();
    if (!self) return;
    const AudioData* d = self->Find(id);
    if (d && d->clip) PlaySound(id, d->volume);
}

void GameAudio::PlaySound(const std::string& id, float volume) {
    GameAudio* self = Instance();
    if (!self) return;
    const AudioData* d = self->Find(id);
    AudioSource* sound = self->soundAudioSource.Get();
    if (d && d->clip && sound) sound->PlayOneShot(d->clip, volume);
}

}  // namespace zedu
