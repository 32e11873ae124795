/*
 * Checks a level controller through the events it raises and the state it leaves behind. Apart
 * from the case without subscribers, a test builds a level from stage plans with Load, which also
 * hooks up the recorder, then starts play, lets game time run and answers the recorded offer with
 * Pick. The log is drained between steps, so an expectation covers just what happened since the
 * last drain. The last test puts an owner on top and follows the HUD, the lose and revive screens
 * and the saved level number as well.
 */
#include <gtest/gtest.h>

#include "campaign/game_manager.h"
#include "campaign/level_controller.h"
#include "screens/level_controller_owner.h"
#include "campaign/level_world.h"
#include "campaign/test_level.h"
#include "screens/ui_lose.h"
#include "screens/ui_revive.h"
#include "core/data_game.h"
#include "core/game_data.h"

namespace zedu {
namespace {

using test::StagePlan;

// Writes down every event of a controller, in order, with the game time it came at.
struct Recorder {
    // Entry i here and entry i of at describe the same event: Note pushes to both and Take empties
    // both.
    std::vector<std::string> log;
    std::vector<double> at;
    // Take leaves this alone, because Pick needs the callbacks of the last offer after the log has
    // been drained.
    ChoiceOptionList lastOptions;
    void Note(std::string s) {
        log.push_back(std::move(s));
        at.push_back(Time::timeAsDouble());
    }
    void GameOver() { Note("GameOver"); }
    void LevelEnded() { Note("LevelEnded"); }
    void LevelCompleted() { Note("LevelCompleted"); }
    void StageEnded() { Note("StageEnded"); }
    void StageChanged(int s) { Note("StageChanged " + std::to_string(s)); }
    void ActiveSelection(const ChoiceOptionList& o) {
        lastOptions = o;
        Note("ActiveSelection " + std::to_string(o.size()));
    }
    void Attach(LevelController& c) {
        c.OnGameOver.Add(Bind(this, &Recorder::GameOver));
        c.OnLevelEnded.Add(Bind(this, &Recorder::LevelEnded));
        c.OnLevelCompleted.Add(Bind(this, &Recorder::LevelCompleted));
        c.OnStageEnded.Add(Bind(this, &Recorder::StageEnded));
        c.OnStageChanged.Add(Bind(this, &Recorder::StageChanged));
        c.OnActiveSelection.Add(Bind(this, &Recorder::ActiveSelection));
    }
    std::vector<std::string> Take() {
        at.clear();
        return std::exchange(log, {});
    }
};

class LevelControllerTest : public ::testing::Test {
protected:
    LevelControllerTest() {
        GameManager::Init();
        GameData::Load<DataGame>()->levelHighest = 3;
        GameManager::currentData() = 3;
    }
    LevelController* Load(const std::vector<StagePlan>& plan, bool withOwner = false) {
        level = test::BuildLevel<LevelController>(world.scene(), plan, false);
        if (withOwner) {
            // The owner gets its level inside the load bracket, so the link is set before EndLoad
            // and before the first Step.
            world.scene().BeginLoad();
            owner = level->gameObject()->AddComponent<LevelControllerOwner>();
            owner->level = level;
            world.scene().EndLoad();
        }
        // Attached before the first Step and before play starts, so early events are recorded too.
        rec.Attach(*level);
        world.Step();
        return level;
    }
    // Picks the option of the last offer whose clip leads on (right) or loses.
    void Pick(bool right) {
        // Needs a valid stage index, so Pick may be called only once a stage has made its offer.
        const StageData& stage = level->listStageData[static_cast<std::size_t>(level->currentStage)];
        // Options are matched by icon, not by position in the offer. Choice 0 counts as the right
        // one: with two choices Pick(true) accepts k = 0 and Pick(false) accepts k = 1.
        for (const ChoiceOption& o : rec.lastOptions)
            for (std::size_t k = 0; k < stage.listChoiceData.size(); ++k)
                if (o.first == stage.listChoiceData[k].iconChoice && (static_cast<int>(k) == 0) == right) {
                    o.second();
                    return;
                }
        FAIL() << "no such option offered";
    }

    test::LevelWorld world;
    Recorder rec;
    LevelController* level = nullptr;
    LevelControllerOwner* owner = nullptr;
};

// Choice 0 of every stage leads on in these levels.
TEST_F(LevelControllerTest, RightChoicesReportEachStageThenTheCompletedLevel) {
    Load({{2, 0}, {3, 0}});
    level->Init();
    world.RunFor(0.6f);
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"ActiveSelection 2"}));
    Pick(true);
    world.RunFor(0.45f);
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"StageEnded"}));
    world.RunFor(1.0f);
    // The next lead-in starts at once: no ad between stages.
    EXPECT_EQ(level->timelinePlayer->playableAsset, level->listStageData[1].prepareAsset);
    world.RunFor(0.6f);
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"StageChanged 1", "ActiveSelection 3"}));
    Pick(true);
    world.RunFor(1.5f);
    // StageChanged carries the index moved to, so after the second of two stages it reports 2, one
    // past the last.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"StageEnded", "StageChanged 2", "LevelCompleted"}));
    EXPECT_EQ(world.ads.ads->interstitialShows, 0);
    EXPECT_TRUE(world.TakeEvents("level_process").empty()) << "no analytics here";
}

TEST_F(LevelControllerTest, AWrongChoiceEndsAtOnceAndLosesExactlyOneSecondLater) {
    Load({{2, 0}, {2, 0}});
    level->Init();
    world.RunFor(0.6f);
    // Drops the offer, so that entries 0 and 1 below are the end of the level and the loss.
    rec.Take();
    Pick(false);
    world.RunFor(2.0f, 0.05f);
    ASSERT_EQ(rec.log, (std::vector<std::string>{"LevelEnded", "GameOver"}));
    EXPECT_NEAR(rec.at[1] - rec.at[0], 1.0, 0.051);  // one 0.05 s frame of rounding at most
    EXPECT_EQ(level->currentStage, 0) << "no stage rule: the owner decides";
}

TEST_F(LevelControllerTest, ReviveOffersTheStageAgainFromTheEndOfItsLeadIn) {
    Load({{2, 0}});
    level->Init();
    world.RunFor(0.6f);
    Pick(false);
    world.RunFor(1.5f);
    rec.Take();
    level->Revive();
    // No frame runs between Revive and this check, so the offer has to be raised inside the call.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"ActiveSelection 2"}));
    EXPECT_DOUBLE_EQ(level->timelinePlayer->time(), test::kLeadIn);
    world.RunFor(0.5f);
    EXPECT_TRUE(rec.Take().empty()) << "the jump to the end offers nothing twice";
}

TEST_F(LevelControllerTest, WithoutSubscribersTheOfferIsDropped) {
    // Load is bypassed because it would attach the recorder, and this test needs a controller
    // nobody listens to.
    level = test::BuildLevel<LevelController>(world.scene(), {{2, 0}}, false);
    world.Step();
    level->Init();
    world.RunFor(0.6f);
    EXPECT_EQ(level->currentStage, 0);
    EXPECT_FALSE(world.hud()->chooseBar->activeInHierarchy());
}

TEST_F(LevelControllerTest, PlaysWithThePlayersOwnWrapMode) {
    Load({{2, 0}});
    // With Hold the clock stops at the end of the lead-in while the player still counts as
    // playing, even though 1.5 s pass without a pick.
    level->GetComponent<TimelinePlayer>()->extrapolationMode = WrapMode::Hold;
    level->Init();
    world.RunFor(1.5f);
    EXPECT_TRUE(level->timelinePlayer->isPlaying());
    EXPECT_DOUBLE_EQ(level->timelinePlayer->time(), test::kLeadIn);
}

TEST_F(LevelControllerTest, TheOwnerPlaysTheLevelOnTheHudAndRevivesAfterALoss) {
    // Recorder and owner are both present, so Pick can answer from the recorded options while the
    // owner runs the screens.
    Load({{2, 0}, {2, 0}}, true);
    owner->Begin();
    UIGame* hud = world.hud();
    EXPECT_TRUE(hud->isOpen());
    world.RunFor(0.6f);
    EXPECT_TRUE(hud->chooseBar->activeInHierarchy());
    Pick(true);
    world.RunFor(1.5f);
    EXPECT_EQ(hud->nodeStageArray[0]->color, Color::RGBA8(123, 207, 49));
    world.RunFor(0.6f);
    Pick(false);
    world.RunFor(1.5f);
    EXPECT_EQ(hud->nodeStageArray[1]->color, Color::RGBA8(216, 62, 48));
    EXPECT_TRUE(UIManager::Get<UILose>()->isOpen());
    world.RunFor(2.05f);
    UIRevive* revive = UIManager::Get<UIRevive>();
    ASSERT_TRUE(revive->isOpen());
    world.ads.ads->rewardedAvailable = true;
    revive->ButtonAdsCallback();
    world.ads.ads->PlayRewardedVideo(true);
    world.Step();
    EXPECT_TRUE(hud->chooseBar->activeInHierarchy());
    EXPECT_EQ(hud->nodeStageArray[1]->color, (Color{0, 0, 0, 0}));
    Pick(true);
    world.RunFor(1.5f);
    // The fixture starts at level 3, so winning after the revive moves it to 4.
    EXPECT_EQ(GameManager::currentData(), 4);
}

}  // namespace
}  // namespace zedu
