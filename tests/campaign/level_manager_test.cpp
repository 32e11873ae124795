/*
 * Plays whole levels through the level manager, from the first lead-in to a win, a loss or a
 * revive, and checks the HUD, ads, analytics and saved progress on the way. Load builds a level
 * and makes it the current one, Start runs it up to its first offer, and Choose taps a card and
 * stops just after the result marker, before the one-second delay that settles the stage. Ads stay
 * open until a test plays them to the end, which is how the tests see what waits for an ad. The
 * last test drives the same flow from a headless script.
 */
#include <gtest/gtest.h>

#include "analytics/data_analytics.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "campaign/level_world.h"
#include "campaign/test_level.h"
#include "screens/ui_lose.h"
#include "screens/ui_revive.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scenario_targets.h"
#include "platform/headless/script.h"
#include "platform/res/resources.h"

namespace zedu {
namespace {

using test::StagePlan;

// Builds the exact text an event is compared with, so the order of the parameters matters. Stages
// count from 1 here but from 0 in currentStage: Process("_finish", 5, 2, true) gives
// level_process(action_name=_finish,use_help=_yes,level=5,stage=2) for stage index 1.
std::string Process(const char* action, int level, int stage, bool help) {
    return std::string("level_process(action_name=") + action + ",use_help=" + (help ? "_yes" : "_no") +
           ",level=" + std::to_string(level) + ",stage=" + std::to_string(stage) + ")";
}

// The level a game over reloads: the test registers it under a number no campaign level has.
constexpr int kReloadLevel = 99;
std::vector<StagePlan> g_reloadPlan{{2, 0}, {2, 1}};
// The number in the path must agree with kReloadLevel, or the reload would not find this template.
// The plan is read when the template is built, not when it is registered.
TemplateRegistrar g_reloadTemplate("Campaign/Level99", [](Scene& s, Transform* parent) -> GameObject* {
    return test::BuildLevel<LevelManager>(s, g_reloadPlan, true, parent)->gameObject();
});

class LevelManagerTest : public ::testing::Test {
protected:
    LevelManagerTest() {
        GameManager::Init();
        GameData::Load<DataGame>()->levelHighest = 5;
        GameManager::currentData() = 5;
        // With no spacing and an ad ready, each point in play that asks for an interstitial shows
        // one, so the tests can count them.
        world.ads.remote()->remote_ad_spacing = 0;  // an interstitial may show whenever one is ready
        world.ads.ads->interstitialReady = true;
    }

    LevelManager* Load(const std::vector<StagePlan>& plan, bool withCamera = true) {
        level = test::BuildLevel<LevelManager>(world.scene(), plan, withCamera);
        // Makes this level the current one before its first frame, as the scenario lookup and the
        // game over work on the current level.
        GameManager::levelManager() = level;
        world.Step();
        return level;
    }
    void Start() {
        level->Init();
        world.RunFor(static_cast<float>(test::kOfferAt) + 0.1f);  // the offer and the bar's reveal
    }
    // Taps the shown choice that leads on (right) or loses (wrong), and waits for its marker.
    void Choose(bool right) {
        std::string problem;
        // The lookup finds the card by meaning, since the cards' order on screen varies. The tap
        // then takes the same path as a player's.
        GameObject* b = ScenarioTargets::Find("choose", world.scene(), right ? "right" : "wrong", problem);
        ASSERT_NE(b, nullptr) << problem;
        world.Tap(b);
        // Stops 0.05 s past the marker. The one-second delay is still running, so callers add
        // about 1.05 s to see the stage settled.
        world.RunFor(static_cast<float>(test::kResultAt) + 0.05f);
    }
    std::vector<std::string> ProcessEvents() { return world.TakeEvents("level_process"); }
    Color NodeColor(int i) { return world.hud()->nodeStageArray[static_cast<std::size_t>(i)]->color; }
    bool BarShown() { return world.hud()->chooseBar->activeInHierarchy(); }
    TimelinePlayer* Timeline() { return level->timelinePlayer.Get(); }

    test::LevelWorld world;
    LevelManager* level = nullptr;
    // A clear node stands for a stage that is not decided yet.
    const Color green = Color::RGBA8(123, 207, 49), red = Color::RGBA8(216, 62, 48), clear{0, 0, 0, 0};
};

TEST_F(LevelManagerTest, RightChoicesPlayEveryStageThenWinTheLevel) {
    Load({{3, 1}, {2, 0}});
    level->Init();
    EXPECT_EQ(level->currentStage, 0);
    EXPECT_TRUE(world.hud()->isOpen());
    EXPECT_EQ(world.hud()->labelCurrentStage->text(), "5");
    EXPECT_EQ(world.hud()->labelNextStage->text(), "6");
    EXPECT_EQ(Timeline()->playableAsset, level->listStageData[0].prepareAsset);
    world.RunFor(0.6f);
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(ProcessEvents(), (std::vector<std::string>{Process("_start", 5, 1, false)}));

    Choose(true);
    // Result sprites are indexed by outcome: 1 for right, and 0 for wrong, as the losing test
    // checks on the border.
    EXPECT_EQ(world.hud()->buttonChoiced->iconState->sprite(), world.hud()->buttonChoiced->iconResult[1]);
    EXPECT_EQ(ProcessEvents(), (std::vector<std::string>{Process("_finish", 5, 1, false)}));
    EXPECT_EQ(NodeColor(0), clear);
    // Choose already used 0.05 s of the delay, so this reaches 0.95 s, still short of it. The next
    // 0.15 s brings it to 1.10 s and the node turns green.
    world.RunFor(0.9f);
    EXPECT_EQ(NodeColor(0), clear) << "the node waits a second";
    world.RunFor(0.15f);
    EXPECT_EQ(NodeColor(0), green);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(level->currentStage, 1);
    // Between stages the "NextStage" interstitial shows; the lead-in waits for it.
    EXPECT_EQ(world.ads.ads->interstitialShows, 1);
    // While the ad is open the player still holds the clip of the choice just made; finishing the
    // ad swaps in the next lead-in with no frame in between.
    EXPECT_EQ(Timeline()->playableAsset, level->listStageData[0].listChoiceData[1].choiceAsset);
    world.ads.ads->PlayInterstitial();
    EXPECT_EQ(Timeline()->playableAsset, level->listStageData[1].prepareAsset);
    world.RunFor(0.6f);
    EXPECT_EQ(ProcessEvents(), (std::vector<std::string>{Process("_start", 5, 2, false)}));

    Choose(true);
    world.RunFor(1.05f);
    EXPECT_EQ(NodeColor(1), green);
    EXPECT_EQ(world.ads.ads->interstitialShows, 1) << "no interstitial after the last stage";
    EXPECT_EQ(GameManager::currentData(), 6);
    EXPECT_EQ(GameData::Load<DataGame>()->levelHighest, 6);
    auto lines = world.ads.analytics->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unlock_level:=6"), lines.end());
    EXPECT_EQ(UIManager::Get<UILose>()->isOpen(), false);
}

TEST_F(LevelManagerTest, AWrongChoiceBeforeTheLastStageLosesWithoutARevive) {
    // Set before the level is loaded, so that the game over reloads the template registered above
    // and not a campaign level.
    GameManager::currentData() = kReloadLevel;
    Load({{2, 0}, {2, 1}});
    // A Ref turns false once its object is destroyed, which is how the end of this attempt is seen
    // below.
    Ref<GameObject> first = level->gameObject();
    Start();
    Choose(false);
    EXPECT_EQ(world.hud()->buttonChoiced->borderState->sprite(), world.hud()->buttonChoiced->borderResult[0]);
    world.RunFor(1.05f);
    EXPECT_EQ(NodeColor(0), red);
    EXPECT_FALSE(BarShown());
    UILose* lose = UIManager::Get<UILose>();
    EXPECT_TRUE(lose->isOpen());
    EXPECT_EQ(UIManager::listBehaviourEnable().back(), lose);

    world.RunFor(2.05f);  // the lose card, then the game over with its interstitial
    EXPECT_FALSE(lose->isOpen());
    ASSERT_EQ(world.ads.ads->interstitialShows, 1);
    EXPECT_TRUE(world.hud()->isOpen()) << "the reload waits for the ad";
    world.ads.ads->PlayInterstitial();
    EXPECT_FALSE(UIManager::Get<UIRevive>()->isOpen());
    EXPECT_FALSE(world.hud()->isOpen());
    // The old level is checked after a frame has run. From here the level member points at a
    // destroyed object, so the checks go through GameManager::levelManager().
    world.Step();
    EXPECT_FALSE(first) << "the lost attempt's level is gone";
    ASSERT_TRUE(GameManager::levelManager());
    // The reloaded level has been built but not started: the index is -1 until Init moves it to
    // stage 0.
    EXPECT_EQ(GameManager::levelManager()->currentStage, -1);
    EXPECT_FALSE(GameManager::levelManager()->useHelp);
    EXPECT_EQ(GameManager::currentData(), kReloadLevel);
}

TEST_F(LevelManagerTest, AWrongChoiceAtTheLastStageOffersARevivalThatReplaysTheChoice) {
    Load({{2, 0}, {3, 2}});
    Start();
    Choose(true);
    world.RunFor(1.05f);
    // The next lead-in waits for this ad, so without it the second offer would never come.
    world.ads.ads->PlayInterstitial();
    world.RunFor(0.6f);
    // Discards the events of the first stage and the second _start, leaving just the _finish of
    // the pick below.
    ProcessEvents();

    Choose(false);
    // A wrong pick logs _finish as well; the event does not tell a win from a loss.
    EXPECT_EQ(ProcessEvents(), (std::vector<std::string>{Process("_finish", 5, 2, false)}));
    world.RunFor(1.05f);
    EXPECT_EQ(NodeColor(1), red);
    world.RunFor(2.05f);
    UIRevive* revive = UIManager::Get<UIRevive>();
    ASSERT_TRUE(revive->isOpen());
    world.ads.ads->rewardedAvailable = true;
    world.Tap(revive->buttonAds->gameObject());
    ASSERT_EQ(world.ads.ads->rewardedShows, 1);
    world.ads.ads->PlayRewardedVideo(true);
    // The timeline is put at the end of the stage's lead-in.
    EXPECT_EQ(Timeline()->playableAsset, level->listStageData[1].prepareAsset);
    // Checked before the next Step, since a running timeline would move on from this time.
    EXPECT_DOUBLE_EQ(Timeline()->time(), test::kLeadIn);
    world.Step();

    EXPECT_FALSE(revive->isOpen());
    EXPECT_TRUE(level->useHelp);
    EXPECT_EQ(level->currentStage, 1);
    EXPECT_EQ(NodeColor(1), clear) << "the revived stage is undecided again";
    EXPECT_TRUE(BarShown());
    auto ev = ProcessEvents();
    EXPECT_TRUE(ev.empty()) << "a revive logs no _start: " << (ev.empty() ? "" : ev[0]);

    Choose(true);
    // The same stage finishes a second time, now with use_help set by the revive.
    EXPECT_EQ(ProcessEvents(), (std::vector<std::string>{Process("_finish", 5, 2, true)}));
    world.RunFor(1.05f);
    EXPECT_EQ(NodeColor(1), green);
    EXPECT_EQ(GameManager::currentData(), 6);
}

TEST_F(LevelManagerTest, EveryWrongPickAtTheLastStageOffersAnotherRevive) {
    // A single stage is also the last one, so the first wrong pick already leads to a revive.
    Load({{2, 1}});
    Start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Choose(false);
        // One second of delay and about two seconds of lose card, with a little to spare.
        world.RunFor(3.1f);
        UIRevive* revive = UIManager::Get<UIRevive>();
        ASSERT_TRUE(revive->isOpen());
        world.ads.ads->rewardedAvailable = true;
        revive->ButtonAdsCallback();
        world.ads.ads->PlayRewardedVideo(true);
        world.Step();
        // The bar must be back before the next round, because Choose can only tap a card that is
        // shown.
        EXPECT_TRUE(BarShown());
    }
}

TEST_F(LevelManagerTest, AOneStageLevelWinsAfterASecondWithNoInterstitial) {
    Load({{2, 1}});
    Start();
    Choose(true);
    world.RunFor(1.05f);
    EXPECT_EQ(world.ads.ads->interstitialShows, 0);
    EXPECT_EQ(GameManager::currentData(), 6);
    EXPECT_FALSE(UIManager::Get<UILose>()->isOpen());
}

TEST_F(LevelManagerTest, AStageWithOneChoiceShowsItAlone) {
    Load({{1, 0}});
    Start();
    UIGame* hud = world.hud();
    EXPECT_TRUE(hud->listButton[0]->gameObject()->activeSelf());
    EXPECT_FALSE(hud->listButton[1]->gameObject()->activeSelf());
    EXPECT_FALSE(hud->listButton[2]->gameObject()->activeSelf());
    // Test icons are named by stage and choice index, so s0c0 is choice 0 of stage 0.
    EXPECT_EQ(hud->listButton[0]->iconChoice->sprite()->name, "s0c0");
}

TEST_F(LevelManagerTest, TheOffersComeInEveryOrderAndTheButtonsMatchTheirChoices) {
    Load({{2, 0}});
    int firstIsChoice0 = 0;
    constexpr int kRuns = 200;
    level->Init();
    world.RunFor(0.6f);
    for (int run = 0; run < kRuns; ++run) {
        // Makes the same stage offer its choices again, giving a fresh order each round without
        // replaying the level.
        level->SignalEnableUI();
        world.Step();
        UIGame* hud = world.hud();
        for (int b = 0; b < 2; ++b)
            EXPECT_EQ(hud->listButton[static_cast<std::size_t>(b)]->iconChoice->sprite()->name,
                      "s0c" + std::to_string(level->ShownChoice(b)));
        if (level->ShownChoice(0) == 0) ++firstIsChoice0;
    }
    // An even shuffle puts choice 0 first about 100 times in 200, with a standard deviation near
    // 7. The limits accept 71 to 129, a little over four deviations to each side.
    EXPECT_GT(firstIsChoice0, kRuns / 2 - 30);
    EXPECT_LT(firstIsChoice0, kRuns / 2 + 30);
}

TEST_F(LevelManagerTest, TheShakeMarkerShakesTheCameraWhenTheLevelHasOne) {
    // The third value of the plan puts a shake marker into the stage.
    Load({{2, 0, true}});
    level->Init();
    world.RunFor(0.15f);
    ASSERT_TRUE(level->cameraController);
    EXPECT_TRUE(level->cameraController->shaking);
    world.RunFor(0.5f);
    EXPECT_FALSE(level->cameraController->shaking);
}

TEST_F(LevelManagerTest, WithoutACameraTheShakeMarkerDoesNothing) {
    Load({{2, 0, true}}, false);
    level->Init();
    world.RunFor(0.6f);
    EXPECT_FALSE(level->cameraController);
    EXPECT_TRUE(BarShown());
}

TEST_F(LevelManagerTest, TheResultDelayStandsStillWhileAnAdHoldsTime) {
    Load({{2, 0}, {2, 0}});
    Start();
    Choose(true);
    Time::SetTimeScale(0);
    // At scale 0 these two seconds add nothing to the result delay, so the node stays clear. After
    // the scale is restored the usual 1.05 s is enough.
    world.RunFor(2.0f);
    EXPECT_EQ(NodeColor(0), clear);
    Time::SetTimeScale(1);
    world.RunFor(1.05f);
    EXPECT_EQ(NodeColor(0), green);
}

TEST_F(LevelManagerTest, ChoosingWhenNothingIsOfferedSaysSo) {
    Load({{2, 0}});
    std::string problem;
    EXPECT_EQ(ScenarioTargets::Find("choose", world.scene(), "right", problem), nullptr);
    EXPECT_EQ(problem, "no choices are shown");
    // Choices have to be on screen first, so that the bad word is reported and not the lack of
    // cards.
    Start();
    EXPECT_EQ(ScenarioTargets::Find("choose", world.scene(), "sideways", problem), nullptr);
    EXPECT_EQ(problem, "expected \"right\" or \"wrong\"");
    Load({{1, 0}});  // a stage whose only choice is right
    GameManager::levelManager() = level;
    Start();
    EXPECT_EQ(ScenarioTargets::Find("choose", world.scene(), "wrong", problem), nullptr);
    EXPECT_EQ(problem, "no shown choice loses the level");
}

TEST_F(LevelManagerTest, AScenarioChoosesThroughThePlayersTapAndListsTheCards) {
    // A script cannot play an interstitial to its end here, and an open one would hold back the
    // second stage.
    world.ads.ads->interstitialReady = false;
    Load({{3, 2}, {2, 1}});
    Start();
    std::vector<std::string> printed;
    HeadlessOptions o;
    o.script = ParseScript(
                   "buttons\n"
                   "choose right\n"
                   "wait 2.2\n"      // the result, a second, the next lead-in up to its offer
                   "buttons\n"
                   "choose wrong\n"
                   "wait 0.5\n"
                   "buttons\n"       // picked: the block panel takes every tap
                   "wait 1.0\n"
                   "choose right\n",  // the bar is gone
                   "s.txt")
                   .actions;
    // Captures the local list by reference, so the list has to outlive the run.
    o.print = [&](const std::string& line) { printed.push_back(line); };
    HeadlessResult r = HeadlessRunner(world.ads.engine.engine(), std::move(o)).Run();
    // The run stops at the failing ninth line, by which time the losing pick has settled and
    // hidden the bar.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.error, "script line 9: \"choose right\": no choices are shown");
    const std::string bar = "Canvas/UIGame/Content/ChooseBar/Buttons/ButtonChoice";
    // After the cards, the HUD's own buttons: fast, pause and the scene behind (its tap hurries
    // the story); once a card is picked the block panel takes the cards' taps, not theirs.
    const std::string hud = "Canvas/UIGame/Content/";
    const std::vector<std::string> own{hud + "ButtonFast", hud + "ButtonPause", hud + "Scene"};
    // Three listings in a row: three cards for the first stage, two for the second, then none
    // after the pick. The HUD's own buttons follow each time.
    std::vector<std::string> expected{bar + "2", bar + "1", bar + "0"};
    expected.insert(expected.end(), own.begin(), own.end());
    expected.insert(expected.end(), {bar + "1", bar + "0"});
    expected.insert(expected.end(), own.begin(), own.end());
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(level->currentStage, 1);
    EXPECT_EQ(NodeColor(0), green);
    EXPECT_EQ(NodeColor(1), red);
    EXPECT_TRUE(UIManager::Get<UILose>()->isOpen());
}

}  // namespace
}  // namespace zedu
