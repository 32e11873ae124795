/*
 * Decides which object receives sound: Get returns the installed backend or, while that pointer is
 * null, a recording one that lives in a static.
 */
#include "platform/audio/audio_backend.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/recording_audio_backend.h"

namespace zedu {
namespace {
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
RecordingAudioBackend& Fallback() {
    static RecordingAudioBackend recording;
    return recording;
}
}  // namespace

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    // Comes before the swap because afterwards Get() no longer reaches the outgoing backend, so
    // its voices could not be stopped here.
    Get().StopAll();
    Installed() = std::move(backend);
    AudioBackend& now = Get();
    now.SetMasterVolume(AudioListener::volume());
    now.SetPaused(AudioListener::pause() || AudioListener::background());
}

AudioBackend& AudioBackend::Get() {
    if (auto& b = Installed()) return *b;
    return Fallback();
}

void AudioBackend::Uninstall() { Install(nullptr); }

}  // namespace zedu
