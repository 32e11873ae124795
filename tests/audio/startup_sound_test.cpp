#include <gtest/gtest.h>

#include "app/scene_parts.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/recording_audio_backend.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

RecordingAudioBackend& StartupSoundRecording() { return dynamic_cast<RecordingAudioBackend&>(AudioBackend::Get()); }

// The whole game scene: the theme starts when the loading screen ends, at the global volume
// that the stored sound setting gives.
class StartupSound : public ::testing::Test {
protected:
    void Run(MemoryPrefStore& store) {
        engine_ = std::make_unique<test::TestEngine>(&store);
        BuildGameScene(engine_->scene());
        engine_->RunFor(4.0f);
    }
    std::unique_ptr<test::TestEngine> engine_;
};

TEST_F(StartupSound, TheThemeLoopsOnceLoadingEnds) {
    MemoryPrefStore store;
    Run(store);
    auto plays = StartupSoundRecording().Plays("Audio/Music");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_TRUE(plays[0].heard());
    ASSERT_EQ(StartupSoundRecording().Audible().size(), 1u);
}

TEST_F(StartupSound, WithSoundStoredOffNothingIsHeardUntilItIsSwitchedOn) {
    MemoryPrefStore store;
    store.SetString("DataGame", R"({"audioEnable":false})");
    Run(store);
    auto plays = StartupSoundRecording().Plays("Audio/Music");
    ASSERT_EQ(plays.size(), 1u);  // it plays, silently, so switching sound on brings it in
    EXPECT_FALSE(plays[0].heard());
    EXPECT_TRUE(StartupSoundRecording().Audible().empty());
    AudioListener::SetVolume(1);
    ASSERT_EQ(StartupSoundRecording().Audible().size(), 1u);
    EXPECT_EQ(StartupSoundRecording().Audible()[0].clip, "Audio/Music");
}

TEST_F(StartupSound, AudioHoldsInTheBackgroundAndComesBackAfter) {
    MemoryPrefStore store;
    Run(store);
    ASSERT_EQ(StartupSoundRecording().Audible().size(), 1u);
    engine_->engine().Pause(true);
    EXPECT_TRUE(StartupSoundRecording().Audible().empty());
    engine_->engine().Pause(false);
    EXPECT_EQ(StartupSoundRecording().Audible().size(), 1u);

    // Under a full-screen ad the audio stays paused when the application comes back.
    AudioListener::SetPause(true);
    engine_->engine().Pause(true);
    engine_->engine().Pause(false);
    EXPECT_TRUE(StartupSoundRecording().Audible().empty());
    AudioListener::SetPause(false);
    EXPECT_EQ(StartupSoundRecording().Audible().size(), 1u);
}

}  // namespace
}  // namespace zedu
