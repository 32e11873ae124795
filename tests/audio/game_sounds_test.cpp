// What the player hears beyond the story: a click for every menu button (but for the buttons
// that make their own sound), the puzzle's slides and its solve, the wardrobe's picks and a
// purchase; and the music's and the effects' volumes, stored and applied from the start.
#include <gtest/gtest.h>

#include "campaign/campaign_world.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "screens/ui_puzzle.h"
#include "screens/ui_setting.h"
#include "screens/ui_wardrobe.h"

namespace zedu {
namespace {

using test::CampaignWorld;

RecordingAudioBackend& GameSoundsRecording() { return dynamic_cast<RecordingAudioBackend&>(AudioBackend::Get()); }
std::size_t Plays(const char* clip) { return GameSoundsRecording().Plays(clip).size(); }

constexpr const char* kSettings = "Canvas/UIHome/Content/Top/ButtonSetting";
constexpr const char* kCard = "Canvas/UISetting/Content/Card/";

TEST(GameSounds, MenuButtonsClickAndTheCardsMakeTheirOwnSounds) {
    CampaignWorld w;
    GameSoundsRecording().ClearRecords();
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    EXPECT_EQ(Plays("Audio/Button"), 1u);
    ASSERT_TRUE(w.Tap("Canvas/UILevel/Content/ButtonClose"));
    EXPECT_EQ(Plays("Audio/Button"), 2u);

    // A choice card plays the choice's sound, not the click.
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    GameSoundsRecording().ClearRecords();
    ASSERT_TRUE(w.Choose(true));
    EXPECT_EQ(Plays("Audio/Choice"), 1u);
    EXPECT_EQ(Plays("Audio/Button"), 0u);
}

TEST(GameSounds, TheWardrobePicksAndAPurchaseRing) {
    MemoryPrefStore store;
    test::StoreProgress(store, 12, ",\"adCurrency\":100000");
    CampaignWorld w(&store);
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Buttons/ButtonCloths"));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIWardrobe>, 5));
    w.RunFor(0.5f);
    GameSoundsRecording().ClearRecords();
    ASSERT_TRUE(w.Tap("Canvas/UIWardrobe/Content/Tabs/Tab1"));
    ASSERT_TRUE(w.Tap("Canvas/UIWardrobe/Content/Cards/Row/Card2"));
    EXPECT_EQ(Plays("Audio/WardrobePick"), 2u);
    EXPECT_EQ(Plays("Audio/WardrobeBuy"), 0u);
    ASSERT_TRUE(w.Tap("Canvas/UIWardrobe/Content/ButtonBuy"));
    EXPECT_EQ(Plays("Audio/WardrobeBuy"), 1u);
    EXPECT_LT(CampaignWorld::Progress()->adCurrency, 100000);
}

TEST(GameSounds, EverySlideIsHeardAndTheSolveOnce) {
    MemoryPrefStore store;
    test::StoreProgress(store, 12);
    CampaignWorld w(&store);
    HeadlessOptions o;
    o.script = ParseScript(
                   "tap Canvas/UIHome/Content/Buttons/ButtonPuzzle\n"
                   "tap Canvas/UIPuzzle/Content/Levels/List/Grid/ButtonPuzzleLevel1\n"
                   "wait 0.5\n"
                   "puzzle solve\n"
                   "wait 0.5\n",
                   "puzzle.txt")
                   .actions;
    GameSoundsRecording().ClearRecords();
    HeadlessResult r = HeadlessRunner(w.engine.engine(), std::move(o)).Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    Label* moves = UIManager::Get<UIPuzzle>()->labelMoves.Get();
    ASSERT_TRUE(moves);
    ASSERT_GE(Plays("Audio/PuzzleSlide"), 1u);
    EXPECT_EQ(moves->text(), "Moves: " + std::to_string(Plays("Audio/PuzzleSlide"))) << "one slide a move";
    EXPECT_EQ(Plays("Audio/PuzzleSolve"), 1u);
    // The tiles make their own sound: the two taps that opened the board clicked, no more.
    EXPECT_EQ(Plays("Audio/Button"), 2u);
}

// The music entry's volume is 0.45 and the button's 0.5 in the audio table.
constexpr float kMusicEntry = 0.45f, kButtonEntry = 0.5f;

TEST(GameSounds, TheStoredVolumesHoldFromTheStartAndTheStepsAreKept) {
    MemoryPrefStore store;
    store.SetString("DataGame", R"({"musicVolume":40,"soundVolume":50})");
    {
        CampaignWorld w(&store);
        auto music = GameSoundsRecording().Plays("Audio/Music");
        ASSERT_EQ(music.size(), 1u);
        EXPECT_FLOAT_EQ(music[0].volume, kMusicEntry * 0.4f);
        ASSERT_TRUE(w.Tap(kSettings));
        auto click = GameSoundsRecording().Plays("Audio/Button");
        ASSERT_EQ(click.size(), 1u);
        EXPECT_FLOAT_EQ(click[0].volume, kButtonEntry * 0.5f);

        // Effects up a step: the step is heard at the new volume.
        GameSoundsRecording().ClearRecords();
        ASSERT_TRUE(w.Tap(std::string(kCard) + "Effects/Plus"));
        click = GameSoundsRecording().Plays("Audio/Button");
        ASSERT_EQ(click.size(), 1u);
        EXPECT_FLOAT_EQ(click[0].volume, kButtonEntry * 0.6f);
        // Music down: the playing theme follows at once, and a step more silences it.
        auto Theme = [] {
            for (const auto& s : GameSoundsRecording().Audible())
                if (s.clip == "Audio/Music") return s.volume;
            return 0.0f;
        };
        ASSERT_TRUE(w.Tap(std::string(kCard) + "Music/Minus"));
        EXPECT_FLOAT_EQ(Theme(), kMusicEntry * 0.2f);
        ASSERT_TRUE(w.Tap(std::string(kCard) + "Music/Minus"));
        EXPECT_EQ(Theme(), 0.0f);
        EXPECT_EQ(CampaignWorld::Progress()->musicVolume, 0);
    }
    const std::string stored = store.GetString("DataGame").value_or("");
    EXPECT_NE(stored.find(R"("musicVolume":0,"soundVolume":60)"), std::string::npos) << stored;

    CampaignWorld w(&store);
    auto music = GameSoundsRecording().Plays("Audio/Music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_FALSE(music[0].heard()) << "silent music stays silent on the next run";
    ASSERT_TRUE(w.Tap(kSettings));
    EXPECT_FLOAT_EQ(GameSoundsRecording().Plays("Audio/Button").at(0).volume, kButtonEntry * 0.6f);
}

// The steps run from silent to full in fifths; a value stored between two steps goes to the
// neighbouring one either way; nothing leaves 0..100.
TEST(GameSounds, VolumeStepsStayOnTheScale) {
    struct Case {
        int from, down, up;
    };
    for (Case c : {Case{100, 80, 100}, Case{80, 60, 100}, Case{0, 0, 20}, Case{50, 40, 60}, Case{1, 0, 20},
                   Case{99, 80, 100}, Case{-30, 0, 20}, Case{400, 80, 100}}) {
        EXPECT_EQ(UISetting::StepDown(c.from), c.down) << c.from;
        EXPECT_EQ(UISetting::StepUp(c.from), c.up) << c.from;
    }
}

TEST(GameSounds, TheSoundSwitchStillSilencesEverythingAndKeepsTheVolumes) {
    MemoryPrefStore store;
    store.SetString("DataGame", R"({"musicVolume":60,"soundVolume":80})");
    CampaignWorld w(&store);
    ASSERT_TRUE(w.Tap(kSettings));
    ASSERT_TRUE(w.Tap(std::string(kCard) + "Sound/Switch"));
    EXPECT_EQ(AudioListener::volume(), 0);
    w.RunFor(0.2f);
    GameSoundsRecording().ClearRecords();
    ASSERT_TRUE(w.Tap(std::string(kCard) + "Effects/Minus"));
    ASSERT_EQ(Plays("Audio/Button"), 1u);
    EXPECT_FALSE(GameSoundsRecording().Plays("Audio/Button")[0].heard());
    EXPECT_TRUE(GameSoundsRecording().Audible().empty());
    EXPECT_EQ(CampaignWorld::Progress()->soundVolume, 60);
    EXPECT_EQ(CampaignWorld::Progress()->musicVolume, 60);
}

}  // namespace
}  // namespace zedu
