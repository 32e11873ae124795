#include "audio/game_audio.h"

#include "platform/anim/timeline_player.h"

namespace zedu {

void GameAudio::Awake() {
    Singleton<GameAudio>::Awake();
    if (Peek() != this) return;  // a duplicate, already on its way out
    soundAudioSource = CreateAudioSource("AudioSource:Sound");
    musicAudioSource = CreateAudioSource("AudioSource:Music");
    musicAudioSource->loop = true;
    // Timeline sound cues name ids of our table; without a live audio object they stay silent.
    TimelinePlayer::SetSoundPlayer([](const std::string& id) {
        if (Peek()) PlaySound(id);
    });
}

AudioSource* GameAudio::CreateAudioSource(const std::string& name) {
    GameObject* go = scene()->CreateGameObject(name, transform());
    return go->AddComponent<AudioSource>();
}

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
    if (!d || !d->clip || !music) return;
    music->clip = d->clip;
    music->SetVolume(d->volume);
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
