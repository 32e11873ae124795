#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

RecordingAudioBackend& Recording() { return dynamic_cast<RecordingAudioBackend&>(AudioBackend::Get()); }

TEST(AudioSource, PlayRestartsItsOwnClipAndOneShotsLayerOnTop) {
    test::TestEngine t;
    auto* src = t.scene().CreateGameObject("S")->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("loop", 10);
    src->loop = true;
    src->Play();
    src->PlayOneShot(AudioClip::Create("blip", 0.3f), 0.5f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(Recording().Audible().size(), 2u);
    src->Play();  // the loop starts over; the one-shot is left alone
    EXPECT_EQ(Recording().Plays("loop").size(), 2u);
    EXPECT_EQ(Recording().Audible().size(), 2u);
    src->SetVolume(0.5f);  // the running voices follow the source's volume
    for (const auto& s : Recording().Audible())
        EXPECT_FLOAT_EQ(s.volume, s.clip == "loop" ? 0.5f : 0.25f);
}

TEST(AudioSource, PauseHoldsEveryVoiceAndDisablingSilencesTheSource) {
    test::TestEngine t;
    GameObject* go = t.scene().CreateGameObject("S");
    auto* src = go->AddComponent<AudioSource>();
    auto blip = AudioClip::Create("blip", 0.5f);
    src->PlayOneShot(blip);
    t.RunFor(0.25f);
    AudioListener::SetPause(true);
    src->PlayOneShot(blip);  // started while paused: waits for the resume
    EXPECT_TRUE(Recording().Audible().empty());
    t.RunFor(2.0f);  // paused time does not count
    AudioListener::SetPause(false);
    EXPECT_EQ(Recording().Audible().size(), 2u);
    t.RunFor(0.3f);
    EXPECT_EQ(Recording().Audible().size(), 1u);  // the first had 0.25 s left
    go->SetActive(false);
    EXPECT_TRUE(Recording().Audible().empty());
    src->PlayOneShot(blip);  // an inactive source stays silent
    EXPECT_TRUE(Recording().Audible().empty());
}

}  // namespace
}  // namespace zedu
