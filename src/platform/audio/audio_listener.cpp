/*
 * Keeps the global volume and two pause flags and pushes each change to the current backend. The
 * backend sees just the OR of the flags, so audio resumes when both are clear.
 */
#include "platform/audio/audio_listener.h"

#include "platform/base/reset_hooks.h"
#include "platform/audio/audio_backend.h"
#include "platform/math.h"

namespace zedu {
namespace {
ResetRegistrar g_reset([] {
    // Voices end before Reset lifts the pause, which could otherwise let held ones sound again.
    AudioBackend::Get().EndRun();
    AudioListener::Reset();
});
}  // namespace

void AudioListener::SetVolume(float v) {
    volume_ = Clamp01(v);
    AudioBackend::Get().SetMasterVolume(volume_);
}

void AudioListener::SetPause(bool p) {
    pause_ = p;
    AudioBackend::Get().SetPaused(pause_ || background_);
}

void AudioListener::SetBackground(bool b) {
    background_ = b;
    AudioBackend::Get().SetPaused(pause_ || background_);
}

void AudioListener::Reset() {
    volume_ = 1;
    pause_ = false;
    background_ = false;
    AudioBackend::Get().SetMasterVolume(1);
    AudioBackend::Get().SetPaused(false);
}

}  // namespace zedu
