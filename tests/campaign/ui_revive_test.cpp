/*
 * Runs the revive panel and the lose card on simulated time and checks how an attempt ends: in a
 * game over, counted from the level reports, or in a continuation, counted in `revived`. The lose
 * card comes first and, when given a continuation, hands over to the revive panel. GameOvers
 * drains the reports it counts, so a second call sees only those that came since the first.
 */
#include <gtest/gtest.h>

#include "campaign/game_manager.h"
#include "campaign/level_world.h"
#include "screens/ui_lose.h"
#include "screens/ui_revive.h"
#include "core/data_game.h"
#include "core/game_data.h"

namespace zedu {
namespace {

constexpr float kUiReviveDt = 0.1f;

class UIReviveTest : public ::testing::Test {
protected:
    UIReviveTest() {
        GameManager::Init();
        world.ads.remote()->remote_ad_spacing = 1000;  // no interstitial gets in the way
        world.TakeEvents("");
    }
    // Game overs: each ends the attempt with a "_finish" level report.
    int GameOvers() { return static_cast<int>(world.TakeEvents("level_status").size()); }

    test::LevelWorld world;
    UIRevive& revive = *UIManager::Get<UIRevive>();
    UILose& lose = *UIManager::Get<UILose>();
    int revived = 0;
    Action onRevive = [this] { ++revived; };
};

TEST_F(UIReviveTest, TheCountdownReadsWholeSecondsAndEndsTheAttemptAtZero) {
    revive.Init(onRevive);
    EXPECT_TRUE(revive.isOpen());
    EXPECT_FALSE(revive.buttonNoThank->gameObject()->activeSelf());
    std::vector<std::string> labels;
    // 0.125 is a power of two, so 40 steps take exactly 5 s off the clock; steps of 0.1 would
    // leave a rounding remainder and could shift the closing frame.
    constexpr float kExact = 0.125f;  // a step that adds up without rounding
    for (int i = 0; i < 60 && revive.isOpen(); ++i) {
        world.Step(kExact);
        labels.push_back(revive.labelRemain->text());
        if (i == 0) {
            EXPECT_FLOAT_EQ(revive.fillCircle->fillAmount, 1);
        }
    }
    // Frame i shows 5 - i * 0.125 rounded up to whole seconds, so index 7 still reads 5 and index
    // 9 reads 4. Frame 40 begins at exactly 0 and closes the panel, which makes 41 labels.
    ASSERT_EQ(labels.size(), 41u) << "closes in the first frame that begins at or below 0";
    EXPECT_EQ(labels.front(), "5");
    EXPECT_EQ(labels[7], "5");   // 4.125 s left
    EXPECT_EQ(labels[9], "4");   // 3.875 s left
    EXPECT_EQ(labels[39], "1");  // the last second
    EXPECT_FALSE(revive.isOpen());
    EXPECT_EQ(GameOvers(), 1);
    EXPECT_EQ(revived, 0);
}

TEST_F(UIReviveTest, NoThanksShowsAfterADelayAndEndsTheAttempt) {
    revive.Init(onRevive);
    world.RunFor(1.4f, kUiReviveDt);
    EXPECT_FALSE(revive.buttonNoThank->gameObject()->activeSelf());
    // The button must appear between 1.4 s and 1.6 s after Init.
    world.RunFor(0.2f, kUiReviveDt);
    ASSERT_TRUE(revive.buttonNoThank->gameObject()->activeSelf());
    world.Tap(revive.buttonNoThank->gameObject());
    EXPECT_FALSE(revive.isOpen());
    EXPECT_EQ(GameOvers(), 1);
    // Six seconds outlast the five of the countdown, so one still running would report a second
    // game over.
    world.RunFor(6, kUiReviveDt);
    EXPECT_EQ(GameOvers(), 0) << "the closed panel's countdown is stopped";
}

TEST_F(UIReviveTest, AWatchedVideoCallsTheContinuationOnceAndClosesAnUnwatchedOneKeepsCounting) {
    revive.Init(onRevive);
    world.ads.ads->rewardedAvailable = true;
    revive.ButtonAdsCallback();
    // An unwatched video neither revives nor closes the panel; the label still reads 5 because no
    // frame has passed.
    world.ads.ads->PlayRewardedVideo(false);
    EXPECT_TRUE(revive.isOpen());
    EXPECT_EQ(revive.labelRemain->text(), "5");
    revive.ButtonAdsCallback();
    world.ads.ads->PlayRewardedVideo(true);
    EXPECT_EQ(revived, 1);
    EXPECT_FALSE(revive.isOpen());
    world.RunFor(6, kUiReviveDt);
    EXPECT_EQ(GameOvers(), 0);
}

TEST_F(UIReviveTest, WithoutAContinuationTheAttemptEndsAtOnce) {
    // An empty action means there is nothing to continue with, so the panel does not stay open to
    // offer it.
    revive.Init(Action{});
    EXPECT_FALSE(revive.isOpen());
    EXPECT_EQ(GameOvers(), 1);
}

TEST_F(UIReviveTest, TheLoseCardShowsTwoSecondsThenEndsOrOffersTheRevive) {
    lose.Init();
    EXPECT_TRUE(lose.isOpen());
    world.RunFor(1.9f, kUiReviveDt);
    EXPECT_TRUE(lose.isOpen());
    world.RunFor(0.2f, kUiReviveDt);
    EXPECT_FALSE(lose.isOpen());
    EXPECT_FALSE(revive.isOpen());
    EXPECT_EQ(GameOvers(), 1);

    // The same two seconds, now with a continuation: the revive panel opens instead of the attempt
    // ending, so no game over is counted yet.
    lose.Init(onRevive);
    world.RunFor(2.1f, kUiReviveDt);
    EXPECT_FALSE(lose.isOpen());
    EXPECT_TRUE(revive.isOpen());
    EXPECT_EQ(GameOvers(), 0);
    auto sounds = world.TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Audio/Save"), sounds.end());
}

}  // namespace
}  // namespace zedu
