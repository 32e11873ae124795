/*
 * Plays the puzzle screen inside the whole game scene and checks what the player sees, what the
 * record keeps and what is reported. A test opens the screen from the home screen, taps a level
 * card, solves or leaves the board and then reads the cards, the entries of the record, the stored
 * text and the events. An entry above 0 is the fewest moves so far, 0 a level opened by video
 * without a result, and -1 no entry. Tests with a store of their own fill it before the world is
 * built, since the game starts from what it finds there.
 */
#include <gtest/gtest.h>

#include "analytics/data_analytics.h"
#include "core/game_data.h"
#include "platform/anim/skeleton_view.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_solver.h"
#include "puzzle/puzzle_world.h"
#include "screens/ui_button_puzzle_level.h"
#include "screens/ui_widget.h"

namespace zedu::test {
namespace {

struct CardLook {
    bool lock, video, best, grey;
};

CardLook Look(PuzzleWorld& w, int level) {
    const std::string card = LevelCard(level);
    auto* button = w.Find(card)->GetComponent<UIButtonPuzzleLevel>();
    // The icon is grey when it uses the effect's material. The null check is needed because two
    // missing materials would compare equal and pass for grey.
    return {w.Shown(card + "/Lock"), w.Shown(card + "/Video"), w.Shown(card + "/Best"),
            button->iconLevel->material() != nullptr && button->iconLevel->material() == button->grayscale->effectMaterial};
}

std::string Text(PuzzleWorld& w, const std::string& path) { return w.Find(path)->GetComponent<Label>()->text(); }

TEST(UIPuzzle, FirstRunOpensLevelsOneAndTwoAndSignsTheRest) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    EXPECT_EQ(GameData::Load<DataGame>()->listPuzzleData, std::vector<std::int32_t>(10, -1));
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const CardLook look = Look(w, level);
        // Levels 3, 6, 7 and 10 ask for a video, which leaves 4, 5, 8 and 9 locked by progress. A
        // card never shows both signs.
        const bool video = level == 3 || level == 6 || level == 7 || level == 10;
        EXPECT_EQ(look.video, video);
        EXPECT_EQ(look.lock, !video && level > 2);
        EXPECT_FALSE(look.best);
        EXPECT_TRUE(look.grey);
    }
    EXPECT_EQ(Text(w, LevelCard(4) + "/Lock/Level"), "4");
    // The sign shows the campaign level that opens the puzzle, which need not be the puzzle's own
    // number: level 9 opens at 16.
    EXPECT_EQ(Text(w, LevelCard(9) + "/Lock/Level"), "16");
    // Opening the screen is reported with zeros, as no level has been chosen yet.
    EXPECT_EQ(w.Take("game_puzzle"), std::vector<std::string>{PuzzleEvent("_interactive", 0, 0, 0)});
    // The campaign level behind the screen is hidden while it is open, and back on close.
    w.RunFor(0.3f);
    ASSERT_TRUE(CampaignWorld::Level());
    EXPECT_FALSE(CampaignWorld::Level()->gameObject()->activeSelf());
    ASSERT_TRUE(w.Tap(kPuzzle + "Levels/ButtonClose"));
    EXPECT_FALSE(CampaignWorld::IsOpen<UIPuzzle>());
    EXPECT_TRUE(CampaignWorld::Level()->gameObject()->activeSelf());
}

TEST(UIPuzzle, ALevelLockedByProgressShowsTheToastAndOpensAtItsCampaignLevel) {
    MemoryPrefStore store;
    // The two sides of the limit: reaching campaign level 4 is enough to open puzzle level 4,
    // reaching 3 is not.
    for (int highest : {3, 4}) {
        SCOPED_TRACE("levelHighest " + std::to_string(highest));
        StoreProgress(store, highest);
        PuzzleWorld w(&store);
        ASSERT_TRUE(w.OpenScreen());
        EXPECT_EQ(Look(w, 4).lock, highest < 4);
        ASSERT_TRUE(w.Tap(LevelCard(4)));
        UIWidget* toast = UIManager::Get<UIWidget>();
        EXPECT_EQ(toast->isOpen(), highest < 4);
        if (highest < 4) {
            EXPECT_EQ(toast->messageLabel->text(), "Not enough level.");
        }
        EXPECT_EQ(w.InGame(), highest >= 4);
        if (highest >= 4) {
            EXPECT_EQ(Text(w, kPuzzle + "Game/Level"), "LEVEL 4");
        }
    }
}

TEST(UIPuzzle, AVideoOpensItsLevelOnlyWhenTheRewardIsEarned) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    w.ads->rewardedAvailable = true;

    ASSERT_TRUE(w.Tap(LevelCard(3)));
    EXPECT_EQ(w.ads->rewardedShows, 1);
    // The video ends without a reward, so entry and card must stay as they were and the next tap
    // must offer a video again.
    w.ads->PlayRewardedVideo(false);
    w.Step();
    EXPECT_FALSE(w.InGame());
    EXPECT_EQ(w.Entries()[2], -1);
    EXPECT_TRUE(Look(w, 3).video);

    ASSERT_TRUE(w.Tap(LevelCard(3)));
    EXPECT_EQ(w.ads->rewardedShows, 2);
    // Empties the recorded events, so that the check below sees only what follows the reward.
    w.Take("");
    w.ads->PlayRewardedVideo(true);
    w.Step();
    // The reward changes the entry from -1 to 0. This keeps the level open, and the highscore
    // label is then shown with 0.
    EXPECT_EQ(w.Entries()[2], 0);
    EXPECT_FALSE(Look(w, 3).video);
    EXPECT_TRUE(w.InGame());
    EXPECT_TRUE(w.Shown(kPuzzle + "Game/Info/Highscore"));
    EXPECT_EQ(Text(w, kPuzzle + "Game/Info/Highscore"), "Highscore: 0");
    EXPECT_EQ(w.Take("game_puzzle"), std::vector<std::string>{PuzzleEvent("_start", 3, 0, 0)});
    // Kept for the record's next save, not written at once.
    EXPECT_EQ(w.engine.store().GetString("DataGame").value_or("").find("\"listPuzzleData\":[-1,-1,0"), std::string::npos);

    // Back on the list it opens without another video.
    ASSERT_TRUE(w.Tap(kPuzzle + "Game/ButtonBack"));
    ASSERT_TRUE(w.Tap(LevelCard(3)));
    EXPECT_EQ(w.ads->rewardedShows, 2);
    EXPECT_TRUE(w.InGame());
}

TEST(UIPuzzle, NoVideoToShowLeavesTheLevelLocked) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    ASSERT_TRUE(w.Tap(LevelCard(6)));
    EXPECT_EQ(w.ads->rewardedShows, 0);
    EXPECT_TRUE(UIManager::Get<UIWidget>()->isOpen());  // the ad policy tells the player
    EXPECT_FALSE(w.InGame());
    EXPECT_EQ(w.Entries()[5], -1);
}

// The stored entry before a completion, and what it is after: fewer moves win, an equal or
// worse result changes nothing, and -1 or 0 (opened by video) always take the new result.
TEST(UIPuzzle, ACompletionKeepsTheFewestMovesAndReportsTheStoredBest) {
    struct Case {
        int level;
        std::int32_t before;
        bool better;  // the new result replaces it
    };
    // Each result is certain to fall on the intended side. The gap starts and ends in the same
    // corner, so a solution has an even number of moves and cannot reach 1; no arrangement needs
    // more than 31, so 100 is beaten. The stored -7 is treated like -1.
    for (const Case c : {Case{1, -1, true}, Case{2, 100, true}, Case{1, 1, false}, Case{3, 0, true}, Case{2, -7, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stored " + std::to_string(c.before));
        MemoryPrefStore store;
        std::string list = "[";
        // Puts the tested value at its level's place and -1 elsewhere: level 2 with 100 gives
        // [-1,100,-1, and so on.
        for (int i = 0; i < 10; ++i) list += (i ? "," : "") + std::to_string(i + 1 == c.level ? c.before : -1);
        StoreProgress(store, 1, ",\"listPuzzleData\":" + list + "]");
        PuzzleWorld w(&store);
        ASSERT_TRUE(w.OpenScreen());
        ASSERT_TRUE(w.Tap(LevelCard(c.level)));
        ASSERT_TRUE(w.InGame());
        // Drops the events of opening and starting, so the finish must be the only one left.
        w.Take("");
        const int moves = w.Solve();
        ASSERT_GT(moves, 0);
        EXPECT_TRUE(w.Celebrating());
        const std::int32_t best = c.better ? moves : c.before;
        EXPECT_EQ(w.Entries()[static_cast<std::size_t>(c.level - 1)], best);
        const auto events = w.Take("game_puzzle");
        ASSERT_EQ(events.size(), 1u);
        // rfind with position 0 compares only the beginning of the line; the duration after it
        // depends on how long the solution took and is left open.
        EXPECT_EQ(events[0].rfind("game_puzzle(action_name=_finish,level=" + std::to_string(c.level) +
                                      ",highscore=" + std::to_string(best) + ",",
                                  0),
                  0u)
            << events[0];
        // A better result is written to the store at once, unlike a level opened by video, which
        // waits for the record's next save.
        if (c.better) {
            const std::string stored = w.engine.store().GetString("DataGame").value_or("");
            EXPECT_NE(stored.find("\"listPuzzleData\":["), std::string::npos);
            EXPECT_NE(stored.find(std::to_string(moves)), std::string::npos) << stored;
        }
        // After the celebration the list shows the result, in colour.
        ASSERT_TRUE(w.FinishCelebration());
        EXPECT_FALSE(w.InGame());
        const CardLook look = Look(w, c.level);
        EXPECT_TRUE(look.best);
        EXPECT_FALSE(look.grey);
        EXPECT_EQ(Text(w, LevelCard(c.level) + "/Best"), std::to_string(best));
    }
}

// The moves a shortest solution of the board on screen takes.
int ShortestSolution() {
    UIPuzzleCore* core = PuzzleWorld::Screen()->puzzleCore.Get();
    Arrangement a{};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const PuzzleBlock* b = core->BlockAt(x, y);
            // Home rows count from the bottom but tile numbers from the top, hence 2 - homeY: the
            // piece of (0, 2) is tile 0 and that of (2, 0) is tile 8.
            a[static_cast<std::size_t>(y * 3 + x)] = static_cast<std::uint8_t>((2 - b->homeY()) * 3 + b->homeX());
        }
    return PuzzleSolver::Get().Distance(a);
}

TEST(UIPuzzle, AnEqualResultChangesNothingAndWritesNothing) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    ASSERT_TRUE(w.Tap(LevelCard(2)));
    const int moves = ShortestSolution();
    ASSERT_GT(moves, 0);
    // Solve plays a shortest solution, so its result is known beforehand and can be stored as the
    // best, which makes the coming result exactly equal.
    CampaignWorld::Progress()->listPuzzleData[1] = moves;
    GameData::Save<DataGame>();
    const std::string stored = w.engine.store().GetString("DataGame").value_or("");
    CampaignWorld::Progress()->adCurrency += 7;  // unsaved, so any save would show
    ASSERT_EQ(w.Solve(), moves);
    EXPECT_TRUE(w.Celebrating());
    EXPECT_EQ(w.Entries()[1], moves);
    // The changed currency is only in memory, so the text in the store stays the same only if the
    // completion saved nothing.
    EXPECT_EQ(w.engine.store().GetString("DataGame").value_or(""), stored);
}

TEST(UIPuzzle, ResetAndBackReportWithTheTimeSinceTheLevelWasLoaded) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    ASSERT_TRUE(w.Tap(LevelCard(2)));
    auto* core = PuzzleWorld::Screen()->puzzleCore.Get();
    // One move, so the reset has something to undo.
    std::string problem;
    // NextStep only names the tile to tap. The tap is made separately below, so exactly one move
    // is played.
    const auto step = ScenarioTargets::NextStep("puzzle", w.scene(), "solve", true, problem);
    ASSERT_EQ(step.kind, ScenarioTargets::Step::Kind::Tap);
    ASSERT_TRUE(w.Tap(step.target));
    EXPECT_EQ(Text(w, kPuzzle + "Game/Info/MovesPill/Moves"), "Moves: 1");
    w.RunFor(2.5f);
    w.Take("");

    ASSERT_TRUE(w.Tap(kPuzzle + "Game/ButtonReset"));  // no interstitial is ready: at once
    EXPECT_EQ(Text(w, kPuzzle + "Game/Info/MovesPill/Moves"), "Moves: 0");
    EXPECT_TRUE(core->IsDealt());
    EXPECT_EQ(w.Entries()[1], -1);
    // A little over 2.5 s is reported as 2 whole seconds, and the highscore is -1 because the
    // level has no entry.
    EXPECT_EQ(w.Take("game_puzzle"), std::vector<std::string>{PuzzleEvent("_reset", 2, -1, 2)});

    w.RunFor(1.0f);
    ASSERT_TRUE(w.Tap(kPuzzle + "Game/ButtonBack"));
    EXPECT_FALSE(w.InGame());
    EXPECT_TRUE(w.Shown(kPuzzle + "Levels"));
    // The time runs on through a reset: 2.5 s and 1.0 s give 3 whole seconds, where a clock
    // started again by the reset would give 1.
    EXPECT_EQ(w.Take("game_puzzle"), std::vector<std::string>{PuzzleEvent("_back", 2, -1, 3)});
}

TEST(UIPuzzle, ResetWaitsForAnInterstitialWhenOneShows) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    ASSERT_TRUE(w.Tap(LevelCard(1)));
    w.ads->interstitialReady = true;
    w.Take("");
    ASSERT_TRUE(w.Tap(kPuzzle + "Game/ButtonReset"));
    ASSERT_TRUE(w.RunUntil([&] { return w.ads->interstitialShows == 1; }, 5));
    // While the interstitial is up the reset has not happened yet; its event comes only after the
    // ad has been played.
    EXPECT_TRUE(w.Take("game_puzzle").empty());
    w.ads->PlayInterstitial();
    w.Step();
    EXPECT_EQ(w.Take("game_puzzle").size(), 1u);
}

TEST(UIPuzzle, EverySwitchOfViewsScrollsTheListBackToItsStart) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    RectTransform* grid = w.Find(kPuzzle + "Levels/List/Grid")->rectTransform();
    // Moves the list away from its start by hand, and again before going back, so both directions
    // are tested separately.
    grid->anchoredPosition = {0, 150};
    ASSERT_TRUE(w.Tap(LevelCard(1)));
    EXPECT_TRUE(grid->anchoredPosition == Vec2(0, 0));
    grid->anchoredPosition = {0, 150};
    ASSERT_TRUE(w.Tap(kPuzzle + "Game/ButtonBack"));
    EXPECT_TRUE(grid->anchoredPosition == Vec2(0, 0));
}

TEST(UIPuzzle, CountsPuzzleStartsInThePlayerStatistics) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    const int before = GameData::Load<DataAnalytics>()->startPuzzle;
    for (int i = 0; i < 4; ++i) {
        // Takes levels 1, 2, 1, 2, so the total of 4 shows that repeated starts of a level count
        // as well.
        ASSERT_TRUE(w.Tap(LevelCard(1 + i % 2)));
        ASSERT_TRUE(w.Tap(kPuzzle + "Game/ButtonBack"));
    }
    EXPECT_EQ(GameData::Load<DataAnalytics>()->startPuzzle, before + 4);
    // The fourth start on the first day is a milestone.
    EXPECT_EQ(w.Take("fs_game_puzzle_start_4_d0").size(), 1u);
}

TEST(UIPuzzle, AShortOrBrokenListIsReadAsNoEntriesAndALongOneIsKept) {
    MemoryPrefStore store;
    StoreProgress(store, 1, ",\"listPuzzleData\":[5,-9]");
    {
        // The first world ends with this block, before the store gets the record for the second.
        PuzzleWorld w(&store);
        ASSERT_TRUE(w.OpenScreen());
        // The two stored entries are extended to ten with -1, and the -9 becomes -1 as well.
        std::vector<std::int32_t> grown(10, -1);
        grown[0] = 5;  // -9 below it is no entry, as the record reads it
        EXPECT_EQ(w.Entries(), grown);
        EXPECT_TRUE(Look(w, 1).best);
        EXPECT_FALSE(Look(w, 2).best);
        EXPECT_TRUE(Look(w, 2).grey);
        ASSERT_TRUE(w.Tap(LevelCard(2)));
        EXPECT_FALSE(w.Shown(kPuzzle + "Game/Info/Highscore"));  // read as no entry
    }
    // A list longer than the levels is left alone.
    StoreProgress(store, 1, ",\"listPuzzleData\":[1,2,3,4,5,6,7,8,9,10,11,12]");
    PuzzleWorld w(&store);
    ASSERT_TRUE(w.OpenScreen());
    EXPECT_EQ(w.Entries().size(), 12u);
    // Level 10 reads the tenth entry; the two after it belong to no card and are kept unchanged.
    EXPECT_EQ(Text(w, LevelCard(10) + "/Best"), "10");
}

TEST(UIPuzzle, AMissingCelebrationStillCountsTheCompletion) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    // Nothing can be loaded from this path, so the screen must go back to the list by itself, with
    // the result already entered.
    PuzzleWorld::Screen()->celebrationPath = "Puzzle/NoSuchCelebration";
    ASSERT_TRUE(w.Tap(LevelCard(1)));
    const int moves = w.Solve();
    ASSERT_GT(moves, 0);
    EXPECT_EQ(w.Entries()[0], moves);
    EXPECT_FALSE(w.Celebrating());
    EXPECT_FALSE(w.InGame());
    EXPECT_TRUE(Look(w, 1).best);
    ASSERT_TRUE(w.Tap(LevelCard(1)));  // still playable
    EXPECT_TRUE(w.InGame());
}

TEST(UIPuzzle, ALevelWithoutAPictureIsStillPlayed) {
    PuzzleWorld w;
    ASSERT_TRUE(w.OpenScreen());
    // The pictures count from 0, so this removes the one of level 2.
    PuzzleWorld::Screen()->levelSprites[1] = nullptr;
    ASSERT_TRUE(w.Tap(LevelCard(2)));
    ASSERT_TRUE(w.InGame());
    const int moves = w.Solve();
    ASSERT_GT(moves, 0);
    EXPECT_EQ(w.Entries()[1], moves);
}

TEST(UIPuzzle, SolveStepsNeedABoardOnScreen) {
    PuzzleWorld w;
    std::string problem;
    EXPECT_EQ(ScenarioTargets::NextStep("puzzle", w.scene(), "solve", true, problem).kind,
              ScenarioTargets::Step::Kind::Fail);
    EXPECT_EQ(problem, "no puzzle board is shown");
    ASSERT_TRUE(w.OpenScreen());
    // The open screen shows the list and no board has been dealt, so solving is refused here as
    // well.
    EXPECT_EQ(ScenarioTargets::NextStep("puzzle", w.scene(), "solve", true, problem).kind,
              ScenarioTargets::Step::Kind::Fail);
}

}  // namespace
}  // namespace zedu::test
