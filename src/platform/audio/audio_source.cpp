/*
 * Plays through backend handles: one main voice, where 0 means none, and a list of one-shots that
 * overlap it. Disabling and destroying both stop them all.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/math.h"

namespace zedu {

void AudioSource::SetVolume(float v) {
    volume_ = Clamp01(v);
    AudioBackend& b = AudioBackend::Get();
    if (voice_) b.SetVoiceVolume(voice_, volume_);
    // The stored scale lets the product be worked out anew: source volume 0.8 and scale 0.5 give
    // 0.4.
    for (const auto& s : oneShots_) b.SetVoiceVolume(s.voice, volume_ * s.scale);
}

void AudioSource::Play() {
    AudioBackend& b = AudioBackend::Get();
    if (voice_) b.Stop(voice_);
    // The old voice is dropped before the checks, so Play without a clip, or on a disabled source,
    // just silences it.
    voice_ = 0;
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = b.Play(*clip, volume_, loop);
}

void AudioSource::Stop() {
    if (voice_) AudioBackend::Get().Stop(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioBackend& b = AudioBackend::Get();
    // Sweeping finished voices before each new one-shot keeps the list from growing.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& s) { return !b.IsPlaying(s.voice); }),
                    oneShots_.end());
    float scale = Clamp01(volumeScale);
    if (AudioBackend::Voice v = b.Play(*oneShot, volume_ * scale, false)) oneShots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const { return voice_ && AudioBackend::Get().IsPlaying(voice_); }

void AudioSource::StopVoices() {
    AudioBackend& b = AudioBackend::Get();
    if (voice_) b.Stop(voice_);
    voice_ = 0;
    for (const auto& s : oneShots_) b.Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::OnDisable() { StopVoices(); }
void AudioSource::OnDestroy() { StopVoices(); }

}  // namespace zedu
