// In a level, through the player's taps and keys: the pause panel holds the level and
// leaves it, a tap on the scene hurries the story beat by beat, the fast toggle doubles the
// pace, and an attempt lost at a later stage is replayed from that stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/campaign_world.h"
#include "platform/audio/audio_listener.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "screens/ui_pause.h"
#include "screens/ui_revive.h"

namespace zedu {
namespace {

using test::CampaignWorld;

constexpr const char* kStart = "Canvas/UIHome/Content/TapToStart";
constexpr const char* kPause = "Canvas/UIGame/Content/ButtonPause";
constexpr const char* kFast = "Canvas/UIGame/Content/ButtonFast";
constexpr const char* kScene = "Canvas/UIGame/Content/Scene";
constexpr const char* kResume = "Canvas/UIPause/Content/Card/ButtonResume";
constexpr const char* kSound = "Canvas/UIPause/Content/Card/ButtonSound";
constexpr const char* kHome = "Canvas/UIPause/Content/Card/ButtonHome";

std::size_t Count(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

double TimelineTime() { return CampaignWorld::Level()->timelinePlayer->time(); }

TEST(LevelPause, TheButtonAndTheBackKeyHoldTheLevelUntilResumed) {
    MemoryPrefStore store;
    test::StoreProgress(store, 4);
    CampaignWorld w(&store);
    ASSERT_TRUE(w.Tap(kStart));
    w.RunFor(0.2f);
    ASSERT_TRUE(w.Tap(kPause));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIGame", "UIPause"}));
    EXPECT_EQ(Time::timeScale(), 0);
    const double held = TimelineTime();
    const float gameTime = Time::time();
    w.RunFor(3);  // past the lead-in's offer, were it running
    EXPECT_EQ(TimelineTime(), held);
    EXPECT_EQ(Time::time(), gameTime) << "play time and ad pacing stand still";
    EXPECT_FALSE(CampaignWorld::ChoicesOffered());
    // The sound switch is the settings' own.
    ASSERT_TRUE(w.Tap(kSound));
    EXPECT_FALSE(CampaignWorld::Progress()->audioEnable);
    EXPECT_EQ(UIManager::Get<UIPause>()->labelSound->text(), "Sound: off");
    EXPECT_EQ(AudioListener::volume(), 0);
    ASSERT_TRUE(w.Tap(kSound));
    EXPECT_TRUE(CampaignWorld::Progress()->audioEnable);
    ASSERT_TRUE(w.Tap(kResume));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIGame"}));
    EXPECT_EQ(Time::timeScale(), 1);
    w.RunFor(0.2f);
    EXPECT_GT(TimelineTime(), held);
    // The back key pauses, and again resumes.
    w.Back();
    EXPECT_TRUE(CampaignWorld::IsOpen<UIPause>());
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UIPause>());
    EXPECT_TRUE(w.RunUntil(&CampaignWorld::ChoicesOffered, 2));
    // An ad on screen holds the game already and gives its time back when it closes: no
    // pause over it, so closing it cannot run the level under the panel.
    Time::SetTimeScale(0);
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UIPause>());
    Time::SetTimeScale(1);
    // Over the lose card the back key does not pause.
    ASSERT_TRUE(w.Choose(false));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UILose>, 3));
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UIPause>());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(LevelPause, HomeEndsTheAttemptAsALossWithThePlayTimeAndKeepsTheProgress) {
    MemoryPrefStore store;
    test::StoreProgress(store, 6, ",\"adCurrency\":250");
    CampaignWorld w(&store);
    GameManager::SelectLevel(3);
    ASSERT_TRUE(w.Tap(kStart));
    ASSERT_TRUE(w.Choose(true));
    w.RunFor(1.5f);  // 2.5 s or so played
    ASSERT_TRUE(w.Tap(kPause));
    w.RunFor(10);  // not counted
    w.Take("");
    ASSERT_TRUE(w.Tap(kHome));
    const auto events = w.Take("level_status");
    EXPECT_EQ(events, (std::vector<std::string>{"level_status(action_name=_finish,level=3,duration=2)"}));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameManager::currentData(), 3);
    ASSERT_NE(CampaignWorld::Level(), nullptr);
    EXPECT_EQ(CampaignWorld::Level()->currentStage, -1);
    EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 6);
    EXPECT_EQ(CampaignWorld::Progress()->adCurrency, 250);
    // The next start is a fresh attempt, from stage 1.
    ASSERT_TRUE(w.Tap(kStart));
    EXPECT_EQ(CampaignWorld::Level()->currentStage, 0);
}

// What a player does through a scenario: a level won, the next one paused, resumed, paused by
// the back key and left; the store holds the level won and nothing of the one left.
TEST(LevelPause, AScenarioPausesResumesAndLeavesAndTheStoreKeepsTheProgress) {
    MemoryPrefStore store;
    test::StoreProgress(store, 2);
    CampaignWorld w(&store);
    HeadlessOptions o;
    o.script = ParseScript(
                   "tap Canvas/UIHome/Content/TapToStart\n"
                   "await Canvas/UIGame/Content/ChooseBar\n"
                   "wait 0.1\n"
                   "choose right\n"
                   "wait 1.6\n"  // the result shows for a second, then the bar goes until the next offer
                   "await Canvas/UIGame/Content/ChooseBar 10\n"
                   "wait 0.1\n"
                   "choose right\n"
                   "await Canvas/UIWin/Content/ButtonNext 10\n"
                   "tap Canvas/UIWin/Content/ButtonNext\n"
                   "await Canvas/UIHome/Content/TapToStart 10\n"
                   "tap Canvas/UIHome/Content/TapToStart\n"
                   "await Canvas/UIGame/Content/ChooseBar\n"
                   "wait 0.1\n"
                   "choose right\n"
                   "wait 0.2\n"
                   "tap Canvas/UIGame/Content/ButtonPause\n"
                   "wait 5\n"
                   "tap Canvas/UIPause/Content/Card/ButtonResume\n"
                   "wait 0.5\n"
                   "key back\n"
                   "await Canvas/UIPause/Content/Card/ButtonHome 1\n"
                   "tap Canvas/UIPause/Content/Card/ButtonHome\n"
                   "await Canvas/UIHome/Content/TapToStart 2\n",
                   "pause.txt")
                   .actions;
    HeadlessResult r = HeadlessRunner(w.engine.engine(), std::move(o)).Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(GameManager::currentData(), 3);
    EXPECT_EQ(CampaignWorld::Level()->currentStage, -1);
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    const auto stored = store.GetString("DataGame");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("\"levelHighest\":3,"), std::string::npos) << *stored;
    const auto status = w.Take("level_status");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back().rfind("level_status(action_name=_finish,level=3,", 0), 0u) << status.back();
}

// The first stage's lead-in told in three beats, the offer in the middle of the last.
void TellTheLeadIn(LevelManager& level) {
    auto a = std::make_shared<TimelineAsset>();
    a->duration = 3.0;
    a->markers = {{2.5, "SignalEnableUI"}};
    TimelineTrack captions;
    captions.kind = TimelineTrackKind::Caption;
    captions.captions = {{0.15, 1.0, "One."}, {1.15, 2.0, "Two."}, {2.15, 3.0, "Three."}};
    a->tracks.push_back(captions);
    a->Finish();
    level.listStageData[0].prepareAsset = a;
}

TEST(LevelHurry, ATapOnTheSceneEndsTheBeatAndTheOfferComesOnceInOrder) {
    CampaignWorld w;
    TellTheLeadIn(*CampaignWorld::Level());
    ASSERT_TRUE(w.Tap(kStart));
    w.RunFor(0.3f);
    w.Take("");
    ASSERT_TRUE(w.Tap(kScene));
    w.Step();
    EXPECT_NEAR(TimelineTime(), 1.0 + CampaignWorld::kDt, 1e-4);
    Input::QueueKeyDown(KeyCode::Space);  // on a desktop the space bar does the same
    w.Step();
    w.Step();
    EXPECT_NEAR(TimelineTime(), 2.0 + CampaignWorld::kDt, 1e-4);
    EXPECT_FALSE(CampaignWorld::ChoicesOffered());
    ASSERT_TRUE(w.Tap(kScene));  // over the offer at 2.5 to the end
    EXPECT_TRUE(w.RunUntil(&CampaignWorld::ChoicesOffered, 0.1f));
    ASSERT_TRUE(w.Tap(kScene));  // nothing is left to hurry; no card is picked
    w.RunFor(0.5f);
    EXPECT_TRUE(CampaignWorld::ChoicesOffered());
    ASSERT_TRUE(w.Choose(true));
    w.RunFor(1.6f);  // its result at 0.4 s, a second, the next stage
    const auto process = w.Take("level_process");
    ASSERT_EQ(process.size(), 2u);
    EXPECT_EQ(Count(process, "level_process(action_name=_start"), 1u);
    EXPECT_EQ(process[0].rfind("level_process(action_name=_start", 0), 0u) << "the offer before the result";
    EXPECT_EQ(CampaignWorld::Level()->currentStage, 1);
}

TEST(LevelHurry, TheFastTogglePlaysTheClipsAtTwiceThePaceForTheRun) {
    CampaignWorld w;
    ASSERT_TRUE(w.Tap(kStart));
    UIGame* hud = UIManager::Get<UIGame>();
    EXPECT_FALSE(hud->fastOn->activeSelf());
    ASSERT_TRUE(w.Tap(kFast));
    EXPECT_TRUE(hud->fastOn->activeSelf());
    EXPECT_EQ(CampaignWorld::Level()->timelinePlayer->speed, 2);
    // The offer at 0.5 s of the lead-in comes after a quarter of a second.
    EXPECT_TRUE(w.RunUntil(&CampaignWorld::ChoicesOffered, 0.3f));
    ASSERT_TRUE(w.Choose(true));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::ChoicesOffered, 2));
    ASSERT_TRUE(w.Choose(true));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIWin>, 2));
    ASSERT_TRUE(w.Tap("Canvas/UIWin/Content/ButtonNext"));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIHome>, 5));
    w.Step();
    ASSERT_TRUE(w.Tap(kStart));  // the next level keeps the pace
    EXPECT_EQ(CampaignWorld::Level()->timelinePlayer->speed, 2);
    EXPECT_TRUE(hud->fastOn->activeSelf());
    ASSERT_TRUE(w.Tap(kFast));
    EXPECT_EQ(CampaignWorld::Level()->timelinePlayer->speed, 1);
}

TEST(LevelReplay, AnAttemptLostAtALaterStageIsReplayedFromThatStagesLeadIn) {
    MemoryPrefStore store;
    test::StoreProgress(store, 2);
    CampaignWorld w(&store);
    ASSERT_TRUE(w.PlayToLoss(true));  // right at stage 1, wrong at stage 2
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIRevive>, 2.5f));
    w.RunFor(1.55f);
    ASSERT_TRUE(w.Tap("Canvas/UIRevive/Content/Card/ButtonNoThank"));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIHome>, 2));
    w.Take("");
    ASSERT_TRUE(w.Tap(kStart));
    EXPECT_EQ(CampaignWorld::Level()->currentStage, 1);
    UIGame* hud = UIManager::Get<UIGame>();
    EXPECT_EQ(hud->nodeStageArray[0]->color, Color::Hex(0x7BCF31, 1)) << "the first stage was passed";
    EXPECT_EQ(hud->nodeStageArray[1]->color.a, 0);
    ASSERT_TRUE(w.Choose(true));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIWin>, 3));
    const auto process = w.Take("level_process");
    ASSERT_FALSE(process.empty());
    EXPECT_EQ(process[0], "level_process(action_name=_start,use_help=_no,level=2,stage=2)");
    // Once won, the level starts from its beginning again.
    ASSERT_TRUE(w.Tap("Canvas/UIWin/Content/ButtonNext"));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIHome>, 5));
    w.Step();
    GameManager::SelectLevel(2);
    ASSERT_TRUE(w.Tap(kStart));
    EXPECT_EQ(CampaignWorld::Level()->currentStage, 0);
}

}  // namespace
}  // namespace zedu
