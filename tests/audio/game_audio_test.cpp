/*
 * Plays sounds and music through the static GameAudio calls and checks what reached the recording
 * backend. Each test builds an AudioScene, which starts an engine and gives one GameAudio
 * component its table; the static calls then look ids up in that table. Results are read back as
 * plays of a clip, as raw records, or as the voices audible at that moment. The backend and the
 * listener's volume and pause are global, so the last test checks that one run leaves nothing
 * behind for the next.
 */
#include <gtest/gtest.h>

#include "audio/game_audio.h"
#include "platform/anim/timeline_player.h"
#include "platform/base/log.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/recording_audio_backend.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

RecordingAudioBackend& Recording() {
    auto* r = dynamic_cast<RecordingAudioBackend*>(&AudioBackend::Get());
    // A cast of a pointer gives null on a mismatch, so a wrong backend ends the test with this
    // message instead of a null dereference.
    if (!r) throw std::runtime_error("tests expect the recording backend");
    return *r;
}

// A scene with the audio object and a small table of in-memory clips.
struct AudioScene {
    test::TestEngine t;
    // Not owned here: the component belongs to its game object in the scene, so it must not be
    // used after the engine member is gone.
    GameAudio* audio = nullptr;
    explicit AudioScene(std::vector<AudioData> table) {
        Scene& s = t.scene();
        s.BeginLoad();
        audio = s.CreateGameObject("GameAudio")->AddComponent<GameAudio>();
        // The table is set between BeginLoad and EndLoad, and one Step follows, so a test begins
        // with a component that has its entries and has been through a step.
        audio->listAudioData = std::move(table);
        s.EndLoad();
        t.Step();
    }
};

// An empty clip name makes an entry without a clip, which is how a known but silent id is built.
// The length is in seconds.
AudioData Entry(const std::string& id, float volume, const std::string& clip, float length = 1) {
    return {id, volume, clip.empty() ? nullptr : AudioClip::Create(clip, length)};
}

TEST(GameAudio, MakesItsTwoChannelsUnderItself) {
    AudioScene a({});
    Transform* root = a.audio->transform();
    ASSERT_EQ(root->childCount(), 2u);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "AudioSource:Sound");
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "AudioSource:Music");
    EXPECT_EQ(a.audio->soundAudioSource.Get(), root->GetChild(0)->gameObject()->GetComponent<AudioSource>());
    EXPECT_EQ(a.audio->musicAudioSource.Get(), root->GetChild(1)->gameObject()->GetComponent<AudioSource>());
    EXPECT_TRUE(a.audio->musicAudioSource->loop);
    EXPECT_FALSE(a.audio->soundAudioSource->loop);
}

TEST(GameAudio, FirstEntryWithAnIdWins) {
    AudioScene a({Entry("Choice", 0.5f, "first"), Entry("Choice", 1.0f, "second"),
                  Entry("Music", 0.4f, "theme"), Entry("Music", 0.9f, "other theme")});
    auto& rec = Recording();
    GameAudio::PlaySound("Choice");
    // A given volume replaces the entry's and is not multiplied with it: the result is 0.25, not
    // 0.5 times 0.25.
    GameAudio::PlaySound("Choice", 0.25f);
    GameAudio::PlayMusic("Music");
    EXPECT_TRUE(rec.Plays("second").empty());
    EXPECT_TRUE(rec.Plays("other theme").empty());
    auto sounds = rec.Plays("first");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);  // the entry's own volume
    EXPECT_FLOAT_EQ(sounds[1].volume, 0.25f); // the given one
    EXPECT_FALSE(sounds[0].loop);
    auto music = rec.Plays("theme");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_FLOAT_EQ(music[0].volume, 0.4f);
    EXPECT_TRUE(music[0].loop);
}

TEST(GameAudio, PlayingTheMusicAgainRestartsItFromTheBeginning) {
    AudioScene a({Entry("Music", 0.5f, "theme", 30)});
    auto& rec = Recording();
    GameAudio::PlayMusic("Music");
    // Two seconds into a clip of 30, the first play is still running when the second is asked for.
    a.t.RunFor(2.0f);
    GameAudio::PlayMusic("Music");
    auto plays = rec.Plays("theme");
    ASSERT_EQ(plays.size(), 2u);
    // The first voice was stopped before the second started: one track, heard from its start.
    const auto& r = rec.records();
    // Matched by voice, because both plays carry the same clip name.
    auto stop = std::find_if(r.begin(), r.end(), [&](const AudioRecord& x) {
        return x.kind == AudioRecord::Kind::Stop && x.voice == plays[0].voice;
    });
    ASSERT_NE(stop, r.end());
    auto audible = rec.Audible();
    ASSERT_EQ(audible.size(), 1u);
    EXPECT_EQ(audible[0].voice, plays[1].voice);
}

TEST(GameAudio, SoundsOverlapEachOtherAndTheMusic) {
    AudioScene a({Entry("Music", 0.5f, "theme", 30), Entry("Choice", 1, "tap", 0.5f),
                  Entry("Choice.True.1", 1, "chime", 1)});
    GameAudio::PlayMusic("Music");
    GameAudio::PlaySound("Choice.True.1");
    a.t.Steps(3);
    GameAudio::PlaySound("Choice");
    GameAudio::PlaySound("Choice");
    auto audible = Recording().Audible();
    // The theme, the chime and two separate taps: a repeated sound gets a voice of its own and
    // does not cut off the earlier one.
    EXPECT_EQ(audible.size(), 4u);
    // A one-shot ends after its clip's length; the music goes on.
    a.t.RunFor(1.2f);
    // Asked for again, since the earlier list describes the moment before the run. By now 1.2
    // seconds have passed, more than the chime's 1 and the taps' 0.5.
    audible = Recording().Audible();
    ASSERT_EQ(audible.size(), 1u);
    EXPECT_EQ(audible[0].clip, "theme");
}

TEST(GameAudio, TimelineSoundCuesPlayTheTablesClips) {
    AudioScene a({Entry("Door", 0.8f, "door-creak", 0.5f)});
    std::vector<std::string> errors;
    auto clip = TimelineAsset::FromJson(nlohmann::ordered_json::parse(
        R"({"duration": 1, "tracks": [{"type": "sound", "clips": [{"time": 0.5, "id": "Door"}, {"time": 0.75, "id": "Nope"}]}]})"),
        "test.json", "", errors);
    ASSERT_NE(clip, nullptr);
    auto* player = a.t.scene().CreateGameObject("Level")->AddComponent<TimelinePlayer>();
    a.t.Step();
    player->Play(clip);
    // Runs past both cues, at 0.5 and 0.75 seconds, so the unknown id has had its turn before the
    // records are counted.
    a.t.RunFor(1.2f);
    auto plays = Recording().Plays("door-creak");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_EQ(Recording().records().size(), 1u);  // an id the table does not know plays nothing
}

TEST(GameAudio, UnknownIdsAndEntriesWithoutClipPlayNothingAndSayNothing) {
    AudioScene a({Entry("Save", 1, "")});
    // Cleared after the scene is built, so only lines from the play calls could fail the test.
    Log::Clear();
    GameAudio::PlaySound("Save");
    GameAudio::PlaySound("Save", 1);
    GameAudio::PlayMusic("Save");
    GameAudio::PlaySound("save");  // ids compare exactly
    GameAudio::PlayMusic("Music");
    EXPECT_TRUE(Recording().records().empty());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(GameAudio, WithSoundOffAtStartNothingIsHeardUntilItIsSwitchedOn) {
    AudioScene a({Entry("Music", 0.5f, "theme", 30), Entry("Choice", 1, "tap", 0.5f)});
    // What the start-up does with a stored "sound off": the global volume goes to 0 before
    // the music starts.
    AudioListener::SetVolume(0);
    GameAudio::PlayMusic("Music");
    GameAudio::PlaySound("Choice");
    auto& rec = Recording();
    // Both plays are recorded even at volume 0. The music has to be running silently for switching
    // sound on to bring it in.
    ASSERT_EQ(rec.records().size(), 2u);
    for (const auto& r : rec.records()) EXPECT_FALSE(r.heard());
    EXPECT_TRUE(rec.Audible().empty());
    // Long enough for the half-second tap to end unheard, so only the theme is left when the
    // volume returns.
    a.t.RunFor(1.0f);
    AudioListener::SetVolume(1);  // the player switches sound back on
    auto audible = rec.Audible();
    ASSERT_EQ(audible.size(), 1u);
    EXPECT_EQ(audible[0].clip, "theme");
    EXPECT_FLOAT_EQ(audible[0].volume, 0.5f);
}

TEST(GameAudio, ARunEndsSilentAndTheNextStartsAtFullVolume) {
    {
        // This scene ends with the block while the listener is still muted and paused, which is
        // the state the next scene must not inherit.
        AudioScene a({Entry("Music", 0.5f, "theme", 30)});
        AudioListener::SetVolume(0);
        AudioListener::SetPause(true);
        GameAudio::PlayMusic("Music");
    }
    EXPECT_TRUE(Recording().Audible().empty());
    AudioScene b({Entry("Music", 0.5f, "theme", 30)});
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
    // Building a scene starts no sound by itself, and the first run's records are gone.
    EXPECT_TRUE(Recording().records().empty());
    GameAudio::PlayMusic("Music");
    EXPECT_EQ(Recording().Audible().size(), 1u);
}

}  // namespace
}  // namespace zedu
