/*
 * Drives the SDL mixer through one sequence of playing, pausing, stopping and failing, following
 * each sound by the voice number that Play returns, where 0 means that nothing was started.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/log.h"
#include "platform/audio/audio_clip.h"
#include "platform/sdl/sdl_audio.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// The real mixer, on SDL's silent "dummy" device.
TEST(SdlAudio, PlaysStopsAndReportsAnUndecodableFileOnce) {
    // The last argument keeps a driver already set in the environment. This has to come before
    // Create, which opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    test::TestEngine t;
    std::string error;
    auto mixer = SdlAudioBackend::Create(error);
    ASSERT_TRUE(mixer) << error;
    auto music = AudioClip::Load("Audio/Music");
    ASSERT_TRUE(music);
    AudioBackend::Voice a = mixer->Play(*music, 0.5f, true);
    // The same clip may sound twice at once, each time under its own voice, so stopping one leaves
    // the other playing.
    AudioBackend::Voice b = mixer->Play(*music, 0.5f, false);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->SetPaused(true);
    EXPECT_TRUE(mixer->IsPlaying(a));  // held, not ended
    mixer->SetPaused(false);
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(b));

    // More one-shots than channels: the oldest give way, the looping voice keeps its channel.
    AudioBackend::Voice loop = mixer->Play(*music, 0.5f, true);
    for (int i = 0; i < 40; ++i) EXPECT_NE(mixer->Play(*music, 0.1f, false), 0u);
    EXPECT_TRUE(mixer->IsPlaying(loop));

    // Cleared so that the count below covers just the two failed plays, the second of which must
    // add no line.
    Log::Clear();
    AudioClip broken = *music;
    broken.file = "/nonexistent/zedu/Broken.wav";
    EXPECT_EQ(mixer->Play(broken, 1, false), 0u);
    EXPECT_EQ(mixer->Play(broken, 1, false), 0u);
    auto lines = Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/zedu/Broken.wav"), std::string::npos);
}

}  // namespace
}  // namespace zedu
