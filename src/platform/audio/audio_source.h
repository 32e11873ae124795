#pragma once
// A sound channel on a scene object. Play starts its clip from the beginning (stopping what
// the source itself was playing); PlayOneShot lays a clip over whatever plays. Disabling the
// source or its object silences it.
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/component.h"

namespace zedu {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float volume() const { return volume_; }
    // 0..1; a clip that is playing follows at once.
    void SetVolume(float v);

    void Play();
    void Stop();
    // `volumeScale` times the source's volume.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    // The source's own clip (not its one-shots) is sounding.
    bool isPlaying() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        AudioBackend::Voice voice;
        float scale;
    };
    void StopVoices();

    float volume_ = 1;
    AudioBackend::Voice voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace zedu
