// The campaign's flow through the real panels: start, win and next, losses with and without
// a revive, the last level, replays, the level list, the back key and the rating offer.
#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/tracker_controller.h"
#include "screens/ui_rating.h"
#include "core/game_launcher.h"
#include "screens/ui_setting.h"
#include "campaign/campaign_world.h"
#include "screens/ui_lose.h"
#include "screens/ui_revive.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "screens/ui_cutout.h"
#include "screens/ui_ending.h"

namespace zedu {
namespace {

using test::CampaignWorld;

// Builds the line the recording analytics keeps for a level event, so a test can compare whole
// strings: Status("_finish", 1, 62) gives level_status(action_name=_finish,level=1,duration=62).
// The order of the parameters is part of the match.
std::string Status(const char* action, int level, int duration) {
    return std::string("level_status(action_name=") + action + ",level=" + std::to_string(level) +
           ",duration=" + std::to_string(duration) + ")";
}

// Matches a line as a whole. Where part of a line is unknown, such as a played duration, a test
// has to compare a prefix itself.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Next on the win panel: the cutout closes in, then the next level waits behind the home screen.
void TapNextAndArrive(CampaignWorld& w) {
    // A failed ASSERT in a helper returns from the helper alone, so the calling test still runs on
    // and its next checks may fail as well.
    ASSERT_TRUE(w.Tap("Canvas/UIWin/Content/ButtonNext"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UICutout"}));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIHome>, 5));
    w.Step();
    EXPECT_FALSE(CampaignWorld::IsOpen<UICutout>());
}

TEST(CampaignFlow, StartUpPutsTheHighestLevelBehindTheHomeScreen) {
    // The store is filled before the world is made, since start-up reads the progress from it, and
    // it is declared first so that it outlives the world that points to it.
    MemoryPrefStore store;
    test::StoreProgress(store, 7);
    CampaignWorld w(&store);
    EXPECT_EQ(GameManager::currentData(), 7);
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    ASSERT_NE(CampaignWorld::Level(), nullptr);
    EXPECT_TRUE(CampaignWorld::Level()->gameObject()->activeInHierarchy());
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 7");
    EXPECT_NE(GameManager::UICamera().Get(), nullptr);
}

// A damaged record never points past the campaign's ends; the mended value is stored.
TEST(CampaignFlow, StoredProgressIsKeptWithinTheCampaign) {
    struct Case {
        int stored, kept;
    };
    // Below the range, just past it, far past it, and the top value itself, which has to stay as
    // it is. Each case gets a fresh store and world, because the record is read and mended at
    // start-up.
    for (Case c : {Case{0, 1}, Case{44, 43}, Case{255, 43}, Case{43, 43}}) {
        SCOPED_TRACE(c.stored);
        MemoryPrefStore store;
        test::StoreProgress(store, c.stored);
        CampaignWorld w(&store);
        EXPECT_EQ(CampaignWorld::Progress()->levelHighest, c.kept);
        EXPECT_EQ(GameManager::currentData(), c.kept);
        EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level " + std::to_string(c.kept));
        EXPECT_NE(CampaignWorld::Level(), nullptr);
        EXPECT_NE(store.GetString("DataGame").value_or("").find("\"levelHighest\":" + std::to_string(c.kept)),
                  std::string::npos);
    }
}

TEST(CampaignFlow, AWonLevelUnlocksTheNextAndNextLoadsItBehindTheHome) {
    MemoryPrefStore store;
    test::StoreProgress(store, 3);
    CampaignWorld w(&store);
    // Empties what start-up recorded, so the lines taken after the win belong to this attempt.
    w.Take("");
    // A Ref rather than a raw pointer: it reads null once the object is destroyed, which is how
    // the end of the test sees that the won level was removed.
    Ref<GameObject> played = CampaignWorld::Level()->gameObject();
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIGame", "UIWin"}));
    EXPECT_EQ(UIManager::Get<UIWin>()->ribbonLabel->text(), "COMPLETE!");
    EXPECT_TRUE(UIManager::Get<UIWin>()->zedu->gameObject()->activeSelf()) << "level 3 is about Zedu";
    EXPECT_FALSE(UIManager::Get<UIWin>()->duzozi->gameObject()->activeSelf());
    EXPECT_EQ(GameManager::currentData(), 4);
    EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 4);
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"levelHighest\":4"), std::string::npos);
    auto lines = w.Take("");
    EXPECT_TRUE(Contains(lines, Status("_start", 3, 0)));
    EXPECT_TRUE(Contains(lines, "unlock_level:=4"));
    // Counted by prefix because the duration in the line depends on how long the play took;
    // exactly one finish may be reported for the attempt.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("level_status(action_name=_finish", 0) == 0; }), 1);

    // The interstitial between levels shows once the screen is covered.
    w.ads->interstitialReady = true;
    ASSERT_TRUE(w.Tap("Canvas/UIWin/Content/ButtonNext"));
    // The ad is on show but not yet played here, and the home screen stays shut until
    // PlayInterstitial() ends it. Readiness was set before the tap, so that the flow finds an ad
    // when it asks.
    EXPECT_TRUE(w.RunUntil([&] { return w.ads->interstitialShows == 1; }, 5));
    EXPECT_FALSE(CampaignWorld::IsOpen<UIHome>()) << "the next level waits for the ad";
    w.ads->PlayInterstitial();
    w.Step();
    // The ad's coins fly on the reward panel while the home screen opens above it.
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIRewardAd", "UIHome"}));
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 4");
    EXPECT_EQ(played.Get(), nullptr) << "the won level is gone";
    EXPECT_NE(CampaignWorld::Level(), nullptr);
}

TEST(CampaignFlow, TheReportedDurationIsWholeSecondsCutOff) {
    CampaignWorld w;
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    w.Take("");
    // startTime() hands out a reference, so the test moves the start back instead of running the
    // clock: 62.5 s is reported as 62, and 0.99 s below as 0.
    GameManager::startTime() = Time::time() - 62.5f;  // started 62.5 s ago
    GameManager::WinLevel(MainCharacter::Zedu);
    EXPECT_EQ(w.Take("level_status"), (std::vector<std::string>{Status("_finish", 1, 62)}));
    GameManager::startTime() = Time::time() - 0.99f;
    GameManager::GameOver();
    // The win above moved the current level from 1 to 2, so the loss is reported for level 2. A
    // loss uses the same _finish action as a win.
    EXPECT_EQ(w.Take("level_status"), (std::vector<std::string>{Status("_finish", 2, 0)}));
}

TEST(CampaignFlow, AWrongChoiceBeforeTheLastStageEndsTheAttemptAndReloadsTheLevel) {
    MemoryPrefStore store;
    test::StoreProgress(store, 5);
    CampaignWorld w(&store);
    Ref<GameObject> played = CampaignWorld::Level()->gameObject();
    w.ads->interstitialReady = true;
    // false loses at a stage before the last one, which leads from the lose card to the ad and
    // home; true, as in the revive tests, loses at the last stage.
    ASSERT_TRUE(w.PlayToLoss(false));
    w.RunFor(1.9f);
    EXPECT_TRUE(CampaignWorld::IsOpen<UILose>());
    EXPECT_TRUE(w.RunUntil([&] { return w.ads->interstitialShows == 1; }, 1));
    EXPECT_FALSE(CampaignWorld::IsOpen<UIRevive>()) << "no revive before the last stage";
    w.ads->PlayInterstitial();
    w.Step();
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIRewardAd", "UIHome"}));
    EXPECT_EQ(GameManager::currentData(), 5);
    EXPECT_EQ(played.Get(), nullptr) << "the level is loaded anew";
    ASSERT_NE(CampaignWorld::Level(), nullptr);
    // A newly loaded level stands at stage -1 until it is started; the level just lost would be at
    // the stage where the wrong choice was made.
    EXPECT_EQ(CampaignWorld::Level()->currentStage, -1);
}

// The three ways out of the revive offer at the last stage.
TEST(CampaignFlow, TheReviveOfferEndsByVideoNoThanksOrCountdown) {
    enum class Way { Video, NoThanks, Countdown };
    // Each way runs in a world of its own from level 2: the video keeps the attempt alive, so it
    // can still be won and lead to level 3, while the other two go home with level 2 still
    // current.
    for (Way way : {Way::Video, Way::NoThanks, Way::Countdown}) {
        SCOPED_TRACE(static_cast<int>(way));
        MemoryPrefStore store;
        test::StoreProgress(store, 2);
        CampaignWorld w(&store);
        ASSERT_TRUE(w.PlayToLoss(true));
        ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIRevive>, 2.5f));
        EXPECT_FALSE(CampaignWorld::IsOpen<UILose>());
        const char* noThanks = "Canvas/UIRevive/Content/Card/ButtonNoThank";
        EXPECT_FALSE(w.Find(noThanks)->activeInHierarchy()) << "hidden for the first 1.5 s";
        switch (way) {
            case Way::Video: {
                w.ads->rewardedAvailable = true;
                ASSERT_TRUE(w.Tap("Canvas/UIRevive/Content/Card/ButtonAds"));
                EXPECT_EQ(w.ads->rewardedShows, 1);
                w.ads->PlayRewardedVideo(true);
                w.Step();
                EXPECT_FALSE(CampaignWorld::IsOpen<UIRevive>());
                EXPECT_TRUE(CampaignWorld::Level()->useHelp);
                // The level goes on from its last stage, and this time the choice is right.
                ASSERT_TRUE(w.Choose(true));
                EXPECT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIWin>, 3));
                EXPECT_EQ(GameManager::currentData(), 3);
                break;
            }
            case Way::NoThanks:
                // Just past the 1.5 s for which the button is hidden; a tap any earlier would find
                // nothing to press.
                w.RunFor(1.55f);
                ASSERT_TRUE(w.Tap(noThanks));
                w.Step();
                EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
                EXPECT_EQ(GameManager::currentData(), 2);
                break;
            case Way::Countdown:
                // Brackets the five second countdown: the offer is still open after 4.9 s and gone
                // after 5.1 s, when the player is home without having chosen.
                w.RunFor(4.9f);
                EXPECT_TRUE(CampaignWorld::IsOpen<UIRevive>());
                w.RunFor(0.2f);
                EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
                EXPECT_EQ(GameManager::currentData(), 2);
                break;
        }
    }
}

// While the video is on screen the countdown and the no-thanks reveal stand still.
TEST(CampaignFlow, TheReviveCountdownFreezesUnderAnAd) {
    CampaignWorld w;
    ASSERT_TRUE(w.PlayToLoss(true));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIRevive>, 2.5f));
    UIRevive* revive = UIManager::Get<UIRevive>();
    // 1.1 s of the countdown leaves about 3.9 s, shown as 4, and stays short of the 1.5 s at which
    // the no-thanks button appears, so both timers are caught halfway.
    w.RunFor(1.1f);
    EXPECT_EQ(revive->labelRemain->text(), "4");
    w.ads->rewardedAvailable = true;
    ASSERT_TRUE(w.Tap("Canvas/UIRevive/Content/Card/ButtonAds"));
    // The opened and closed events are raised by hand, so the video can stay on screen for as long
    // as the test wants and end without a reward.
    w.ads->onRewardedVideoAdOpened.Invoke();
    const float left = revive->timing;
    w.RunFor(10);
    EXPECT_EQ(revive->timing, left);
    EXPECT_FALSE(revive->buttonNoThank->gameObject()->activeSelf());
    EXPECT_TRUE(revive->isOpen());
    w.ads->onRewardedVideoAdClosed.Invoke();  // closed before the reward: the offer goes on
    // 1.1 s before the ad plus 0.6 s after it makes 1.7 s, past the 1.5 s reveal, so the button
    // shows while about 3.3 s of the offer remain.
    w.RunFor(0.6f);
    EXPECT_TRUE(revive->isOpen());
    EXPECT_TRUE(revive->buttonNoThank->gameObject()->activeSelf());
    EXPECT_LT(revive->timing, left);
}

TEST(CampaignFlow, TheLastLevelAnnouncesMoreLevelsAndNextLeadsToTheEnding) {
    MemoryPrefStore store;
    test::StoreProgress(store, 43);
    CampaignWorld w(&store);
    ASSERT_TRUE(w.PlayToWin());
    UIWin* win = UIManager::Get<UIWin>();
    EXPECT_EQ(win->ribbonLabel->text(), "MORE LEVELS COMING SOON!");
    EXPECT_FALSE(win->zedu->gameObject()->activeSelf());
    EXPECT_TRUE(win->duzozi->gameObject()->activeSelf());
    // With no track playing this would be null, so the test stops here before the next line
    // dereferences it. The name compared there, with its double m, has to match the animation data
    // letter for letter.
    ASSERT_NE(win->duzozi->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(win->duzozi->state()->GetCurrent(0)->animation().name, "Comming_Soon");
    // There is no level 44, so a win here leaves both the current and the highest level at 43, and
    // the rating card stays away because 43 is not a multiple of ten.
    EXPECT_EQ(GameManager::currentData(), 43);
    EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 43);
    EXPECT_FALSE(CampaignWorld::IsOpen<UIRating>());
    TapNextAndArrive(w);
    // Level 43 again behind the home screen, and the ending in front of both.
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 43");
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UIEnding"}));
}

// The ending's ways on: the campaign again from level 1 with everything kept, or home.
TEST(CampaignFlow, TheEndingPlaysTheCampaignAgainFromLevelOneKeepingEverything) {
    // A JSON fragment that is added to the stored record, hence the leading comma. The worn head
    // skin is also in the unlocked list, so the record agrees with itself.
    const std::string kept = R"(,"adCurrency":420,"skinHead":"skin.head.03","listPuzzleData":[12,-1,30],)"
                             R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.03"])";
    for (bool again : {true, false}) {
        SCOPED_TRACE(again);
        MemoryPrefStore store;
        test::StoreProgress(store, 43, kept);
        CampaignWorld w(&store);
        ASSERT_TRUE(w.PlayToWin());
        TapNextAndArrive(w);
        ASSERT_TRUE(CampaignWorld::IsOpen<UIEnding>());
        const char* playAgain = "Canvas/UIEnding/Content/Buttons/ButtonPlayAgain";
        EXPECT_FALSE(w.Find(playAgain)->activeInHierarchy()) << "the ending plays a moment first";
        w.RunFor(UIEnding::kButtonsDelay + 0.1f);
        // Saves first, so that the snapshot is in the form the game itself writes and already
        // holds what the win changed. The same save further down must then give an identical
        // string.
        GameData::Save<DataGame>();
        const auto before = store.GetString("DataGame");
        const int adCurrency = CampaignWorld::Progress()->adCurrency;
        if (again) {
            ASSERT_TRUE(w.Tap(playAgain));
            EXPECT_EQ(GameManager::currentData(), 1);
            EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 1");
        } else {
            w.Back();  // the back key goes home, as the home button does
            EXPECT_EQ(GameManager::currentData(), 43);
        }
        EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
        DataGame* d = CampaignWorld::Progress();
        EXPECT_EQ(d->levelHighest, 43);
        EXPECT_EQ(d->adCurrency, adCurrency);
        EXPECT_EQ(d->skinHead, "skin.head.03");
        EXPECT_EQ(d->listPuzzleData, (std::vector<std::int32_t>{12, -1, 30}));
        GameData::Save<DataGame>();
        EXPECT_EQ(store.GetString("DataGame"), before) << "nothing stored changes";
        // Going home ends here. After playing again the current level runs from 1 to 2 while the
        // highest stays 43, so the two values must be kept apart.
        if (!again) continue;
        // The campaign goes on from there: level 1 won leads to level 2, nothing to unlock.
        ASSERT_TRUE(w.PlayToWin());
        EXPECT_EQ(GameManager::currentData(), 2);
        EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 43);
    }
}

TEST(CampaignFlow, ReplayingAnEarlierLevelUnlocksAndSavesNothing) {
    MemoryPrefStore store;
    test::StoreProgress(store, 20);
    CampaignWorld w(&store);
    GameManager::SelectLevel(5);
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 5");
    w.Take("");
    // Counted after the level was selected and before it is played, so the later comparison covers
    // the win alone: with level 20 already reached, winning level 5 has nothing new to store.
    const std::size_t writes = store.writes();
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_EQ(GameManager::currentData(), 6);
    EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 20);
    EXPECT_EQ(store.writes(), writes);
    EXPECT_TRUE(w.Take("unlock_level").empty());
    EXPECT_TRUE(UIManager::Get<UIWin>()->zedu->gameObject()->activeSelf()) << "level 5 is about Zedu";
    TapNextAndArrive(w);
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 6");
}

// After a first win of level 10, 20, 30 or 40 the rating card opens above the win panel, on
// every such win (replays too) until the player agrees.
TEST(CampaignFlow, TheRatingOfferComesEveryTenLevelsUntilAgreed) {
    MemoryPrefStore store;
    test::StoreProgress(store, 10);
    CampaignWorld w(&store);
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIGame", "UIWin", "UIRating"}));
    w.Back();  // the back key and the backdrop leave the card alone
    EXPECT_TRUE(CampaignWorld::IsOpen<UIRating>());
    ASSERT_TRUE(w.Tap("Canvas/UIRating/Content/Card/ButtonLater"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIGame", "UIWin"}));
    EXPECT_FALSE(CampaignWorld::Progress()->rateUs);
    TapNextAndArrive(w);

    // Level 11 is no tenth level.
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_FALSE(CampaignWorld::IsOpen<UIRating>());
    TapNextAndArrive(w);

    // By now the highest level is 12, so this win of level 10 is a replay: the offer depends on
    // the level's number and on rateUs, not on an unlock.
    GameManager::SelectLevel(10);
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(CampaignWorld::IsOpen<UIRating>()) << "offered again on a replay";
    ASSERT_TRUE(w.Tap("Canvas/UIRating/Content/Card/ButtonYes"));
    ASSERT_TRUE(w.PassParentalGate());
    EXPECT_FALSE(CampaignWorld::IsOpen<UIRating>());
    EXPECT_TRUE(CampaignWorld::Progress()->rateUs);
    EXPECT_NE(store.GetString("DataGame").value_or("").find("\"rateUs\":true"), std::string::npos);
    EXPECT_EQ(w.openedUrls, (std::vector<std::string>{"market://details?id=com.zedu.tales"}));
    TapNextAndArrive(w);

    GameManager::SelectLevel(10);
    ASSERT_TRUE(w.PlayToWin());
    EXPECT_FALSE(CampaignWorld::IsOpen<UIRating>());
}

// The back key closes only the panels that close by it; the backdrop's tap acts alike.
TEST(CampaignFlow, TheBackKeyClosesTheListAndTheSettingsOnly) {
    CampaignWorld w;
    w.Back();  // on the home screen it asks before quitting; again, it stays
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UIQuit"}));
    w.Back();
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UILevel"}));
    w.Back();
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Top/ButtonSetting"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UISetting"}));
    w.Back();
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/Top/ButtonSetting"));
    // Beside the card, the tap lands on the backdrop.
    Input::QueueTap({540, 200});
    // QueueTap() just puts the tap in line; the step delivers it.
    w.Step();
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));

    // In a level: the HUD, then the lose card and the revive offer ignore it.
    ASSERT_TRUE(w.PlayToLoss(true));
    w.Back();
    EXPECT_TRUE(CampaignWorld::IsOpen<UILose>());
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIRevive>, 2.5f));
    w.Back();
    EXPECT_TRUE(CampaignWorld::IsOpen<UIRevive>());
    // No video is taken, so the five second countdown runs out and leads home; six seconds give it
    // room.
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIHome>, 6));
    ASSERT_TRUE(w.PlayToWin());
    w.Back();
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIGame", "UIWin"}));
}

TEST(CampaignFlow, AMissingLevelIsLoggedAndTheHomeStaysUsable) {
    CampaignWorld w;
    // Written straight through the reference instead of by SelectLevel(), so LoadLevel() meets a
    // number that has no template.
    GameManager::currentData() = 77;  // no campaign level has this number
    GameManager::LoadLevel();
    w.Step();
    EXPECT_TRUE(Log::Contains("GameManager: no level template at Campaign/Level77"));
    // The level loaded at start-up is gone too, so after a missing template there is no level at
    // all and callers of Level() get null.
    EXPECT_EQ(CampaignWorld::Level(), nullptr);
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome"}));
    // Nothing to start: the toast says so and the level list is offered.
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UIWidget", "UILevel"}));
    ASSERT_TRUE(w.Tap("Canvas/UILevel/Content/List/Levels/ButtonLevel1"));
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UIWidget"}));  // the toast fades on its own
    EXPECT_NE(CampaignWorld::Level(), nullptr);
    EXPECT_EQ(UIManager::Get<UIHome>()->labelLevel->text(), "Level 1");
}

// What a scenario (or the bot) does: the panels' buttons by their paths, through the runner.
TEST(CampaignFlow, AScenarioPlaysALevelThroughThePanelsByTheirPaths) {
    Application::SetCanVibrate(true);  // a phone, with the vibration row to tap
    MemoryPrefStore store;
    test::StoreProgress(store, 2);
    CampaignWorld w(&store);
    std::vector<std::string> printed;
    HeadlessOptions o;
    // The script turns vibration off, picks level 1 from the list although level 2 is open, makes
    // the right choice at both stages and goes on with Next. The 0.2 s wait outlasts the 0.1 s
    // slide of the switch.
    o.script = ParseScript(
                   "tap Canvas/UIHome/Content/Top/ButtonSetting\n"
                   "tap Canvas/UISetting/Content/Card/Vibration/Switch\n"
                   "wait 0.2\n"
                   "tap Canvas/UISetting/Content/Card/ButtonClose\n"
                   "tap Canvas/UIHome/Content/Buttons/ButtonLevel\n"
                   "tap Canvas/UILevel/Content/List/Levels/ButtonLevel1\n"
                   "tap Canvas/UIHome/Content/Buttons/ButtonLevel\n"
                   "tap Canvas/UILevel/Content/ButtonClose\n"
                   "tap Canvas/UIHome/Content/TapToStart\n"
                   "await Canvas/UIGame/Content/ChooseBar\n"
                   "wait 0.1\n"
                   "choose right\n"
                   "wait 1.6\n"  // the result shows for a second, then the bar goes until the next offer
                   "await Canvas/UIGame/Content/ChooseBar 10\n"
                   "wait 0.1\n"
                   "choose right\n"
                   "await Canvas/UIWin/Content 10\n"
                   "buttons\n"
                   "tap Canvas/UIWin/Content/ButtonNext\n"
                   "await Canvas/UIHome/Content 10\n"
                   "wait 0.1\n"
                   "buttons\n",
                   "campaign.txt")
                   .actions;
    o.print = [&](const std::string& line) { printed.push_back(line); };
    HeadlessResult r = HeadlessRunner(w.engine.engine(), std::move(o)).Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_FALSE(CampaignWorld::Progress()->vibrateEnable);
    EXPECT_EQ(GameManager::currentData(), 2) << "level 1 replayed, then on to level 2";
    EXPECT_EQ(CampaignWorld::Progress()->levelHighest, 2);
    // Output of both "buttons" commands in one list: the first two entries come from the win
    // panel, the other five from the home screen after Next.
    EXPECT_EQ(printed, (std::vector<std::string>{"Canvas/UIWin/Content/ButtonNext", "Canvas/UIWin/BlockRaycast",
                                                 "Canvas/UIHome/Content/Buttons/ButtonCloths",
                                                 "Canvas/UIHome/Content/Buttons/ButtonPuzzle",
                                                 "Canvas/UIHome/Content/Buttons/ButtonLevel",
                                                 "Canvas/UIHome/Content/Top/ButtonSetting",
                                                 "Canvas/UIHome/Content/TapToStart"}));
}

// The campaign joins the launcher's pause list at start-up, after the player statistics.
TEST(CampaignFlow, GoingToTheBackgroundReportsThePlayTimeOnce) {
    CampaignWorld w;
    w.Take("");
    w.engine.engine().Pause(true);
    w.engine.engine().Pause(false);
    // The play time is reported when going to the background and not on coming back, so one line
    // is expected for the pair of calls.
    EXPECT_EQ(w.Take("time_play").size(), 1u);
    // The statistics record's handler, the campaign's, the return notification's.
    ASSERT_EQ(GameLauncher::onApplicationPause().Count(), 3u);
    // Handlers are kept in the order they join, so index 1 checks the campaign's place and not
    // just its presence; one more handler would change the count above.
    EXPECT_TRUE(GameLauncher::onApplicationPause()[1] == ActionBool(&GameManager::OnAppPause));
}

TEST(CampaignFlow, PausingReportsThePlayTimeRoundedHalfToEven) {
    test::TestEngine engine;
    auto rec = std::make_unique<test::RecordingAnalytics>();
    // The raw pointer is taken before the unique_ptr is moved into Services, which owns the
    // recorder from then on; rec is null after that.
    test::RecordingAnalytics* analytics = rec.get();
    Services::InstallAnalytics(std::move(rec));
    engine.scene().CreateGameObject("TrackerController")->AddComponent<TrackerController>();
    struct Case {
        double at;
        const char* reported;
    };
    // Ties go to the even second, 2.5 to 2 and 3.5 to 4, while 4.25 and 4.75 go to the nearest.
    // The times must rise from case to case, because the clock is stepped forward and not set
    // back.
    for (Case c : {Case{2.5, "2"}, Case{3.5, "4"}, Case{4.25, "4"}, Case{4.75, "5"}}) {
        while (Time::timeAsDouble() < c.at) engine.Step(0.25f);
        // An exact comparison works because quarter seconds add up without error in binary
        // floating point.
        ASSERT_EQ(Time::timeAsDouble(), c.at);
        analytics->Take();
        GameManager::OnAppPause(true);
        GameManager::OnAppPause(false);  // resuming reports nothing
        EXPECT_EQ(analytics->Take(), (std::vector<std::string>{std::string("time_play:=") + c.reported}));
    }
}

}  // namespace
}  // namespace zedu

namespace zedu {
namespace {

// A card that dims the level (lose, revive, win) hides the caption strip rather than cutting
// through it; once the HUD is on top again the story shows.
TEST(CampaignFlow, CardsOverTheLevelHideTheCaptionStrip) {
    MemoryPrefStore store;
    test::StoreProgress(store, 2);
    CampaignWorld w(&store);
    auto storyShown = [] { return UIManager::Get<UIGame>()->story->activeSelf(); };
    ASSERT_TRUE(w.Tap("Canvas/UIHome/Content/TapToStart"));
    w.Step();
    EXPECT_TRUE(storyShown());
    ASSERT_TRUE(w.Choose(true));
    // Level 2 has two stages: right at the first, wrong at the last, which is what brings the
    // revive offer after the lose card.
    ASSERT_TRUE(w.Choose(false));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UILose>, 5));
    w.Step();
    EXPECT_FALSE(storyShown()) << "under the lose card";
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIRevive>, 2.5f));
    w.Step();
    EXPECT_FALSE(storyShown()) << "under the revive card";
    w.ads->rewardedAvailable = true;
    ASSERT_TRUE(w.Tap("Canvas/UIRevive/Content/Card/ButtonAds"));
    w.ads->PlayRewardedVideo(true);
    w.Step();
    // The revive card closes within the first step; the second gives the HUD, on top again, a
    // frame to bring the strip back.
    w.Step();
    EXPECT_TRUE(storyShown()) << "the level goes on";
    ASSERT_TRUE(w.Choose(true));
    ASSERT_TRUE(w.RunUntil(&CampaignWorld::IsOpen<UIWin>, 3));
    w.Step();
    EXPECT_FALSE(storyShown()) << "under the win ribbon";
}

}  // namespace
}  // namespace zedu
