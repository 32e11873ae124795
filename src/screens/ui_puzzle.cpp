/*
 * Runs the picture puzzle from list to board and back. Start builds the level buttons; a tap
 * reaches ButtonPuzzleLevelCallback, which refuses it, asks for a video first or calls LoadLevel.
 * LoadLevel fills the game view, and StartGame hands the level to the puzzle core, which reports
 * moves and completion through bound callbacks. OnCompleteEvent records the result and covers the
 * board with a celebration, whose two outro callbacks return to the refreshed list and then lift
 * the cover. One stored number per level drives this: -1 for nothing, 0 for opened by video, 1 or
 * more for the fewest moves.
 */
#include "screens/ui_puzzle.h"

#include <string>
#include <utility>

#include "ads/advertisement.h"
#include "analytics/data_analytics.h"
#include "analytics/tracking.h"
#include "campaign/game_manager.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "platform/base/log.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/time/time.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_solver.h"
#include "screens/ui_puzzle_congratulations.h"
#include "screens/ui_manager.h"
#include "screens/ui_widget.h"

namespace zedu {

namespace {

using PuzzleAction = Analytics::Feature_GAME_PUZZLE::ACTION_NAME;

// `puzzle solve`: the next tap of a shortest solution of the board on screen, once every
// slide has landed, so each tap meets the board a player would see.
ScenarioTargets::Step SolveStep(Scene&, std::string_view argument, bool first, std::string& problem) {
    using Step = ScenarioTargets::Step;
    if (argument != "solve") {
        problem = "expected \"solve\"";
        return {};
    }
    UIPuzzle* screen = UIManager::Get<UIPuzzle>();
    UIPuzzleCore* core = screen ? screen->puzzleCore.Get() : nullptr;
    // OnCompleteEvent activates blockContent over a finished board, so an active cover means there
    // is nothing left to tap.
    const bool covered = screen && screen->blockContent && screen->blockContent->activeInHierarchy();
    const bool shown = screen && screen->isOpen() && core && core->gameObject()->activeInHierarchy() &&
                       core->IsDealt() && !covered;
    if (!shown) {
        // Once the last slide lands the celebration covers the board: that is the end.
        if (first) problem = "no puzzle board is shown";
        // The same state fails the first step, where a board was expected, but ends later ones
        // normally.
        return {first ? Step::Kind::Fail : Step::Kind::Done, nullptr};
    }
    if (!core->IsSettled()) return {Step::Kind::Wait, nullptr};
    Arrangement state{};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const PuzzleBlock* block = core->BlockAt(x, y);
            if (!block) {
                problem = "the board has an empty cell";
                return {};
            }
            // Cells are numbered row by row with y * 3 + x, while homeY runs the opposite way and
            // is flipped. A block with homeX 1 and homeY 2 is piece 1; with homeY 0 it is piece 7.
            state[static_cast<std::size_t>(y * 3 + x)] = static_cast<std::uint8_t>((2 - block->homeY()) * 3 + block->homeX());
        }
    const std::vector<int> taps = PuzzleSolver::Get().Solution(state);
    if (taps.empty()) {
        // An empty solution has two meanings, and the distance tells them apart: 0 is a solved
        // board, anything else one with no way to the goal.
        if (PuzzleSolver::Get().Distance(state) == 0) return {Step::Kind::Done, nullptr};
        problem = "the board cannot be solved";
        return {};
    }
    // Only the first tap is used, as the board is read afresh at the next step. Cell 5 becomes x =
    // 2, y = 1.
    return {Step::Kind::Tap, core->BlockAt(taps.front() % 3, taps.front() / 3)->gameObject()};
}

}  // namespace

void UIPuzzle::RegisterScenarioSteps() { ScenarioTargets::RegisterSteps("puzzle", SolveStep); }

void UIPuzzle::Start() { InitLevelContent(); }

void UIPuzzle::InitLevelContent() {
    listButtonLevel.clear();
    // Each picture needs a condition, because the loops below index levelCondition with the
    // picture's index. Spare conditions without a picture simply get no button.
    if (levelSprites.size() > levelCondition.size()) {
        Log::Error("UIPuzzle: " + std::to_string(levelSprites.size()) + " level pictures for " +
                   std::to_string(levelCondition.size()) + " levels; the extra pictures are left out");
        levelSprites.resize(levelCondition.size());
    }
    RectTransform* list = levelScroll ? levelScroll->content.Get() : nullptr;
    for (std::size_t i = 0; i < levelSprites.size(); ++i) {
        GameObject* copy = list ? Instantiate(levelButtonTemplate, list) : nullptr;
        UIButtonPuzzleLevel* button = copy ? copy->GetComponent<UIButtonPuzzleLevel>() : nullptr;
        if (!button) {
            Log::Error("UIPuzzle: the level button template \"" + levelButtonTemplate + "\" gives no UIButtonPuzzleLevel");
            if (copy) Destroy(copy);
            // The template is the same for each level, so the loop stops at the first failure. The
            // buttons built so far stay without gaps, which keeps index = level - 1 true.
            break;
        }
        const int level = static_cast<int>(i) + 1;
        copy->SetName("ButtonPuzzleLevel" + std::to_string(level));
        button->Init(level, levelCondition[i], levelSprites[i], Bind<&UIPuzzle::ButtonPuzzleLevelCallback>(this));
        copy->transform()->SetLocalScale({1, 1, 1});
        listButtonLevel.emplace_back(button);
    }
    // Wired after the loop whatever its outcome, so the player can still leave a screen whose list
    // came out short or empty.
    if (buttonClose) GameHelper::AddListener(buttonClose.Get(), Bind<&UIPuzzle::CloseFromButton>(this));
    if (buttonBack) GameHelper::AddListener(buttonBack.Get(), Bind<&UIPuzzle::BackButtonCallback>(this));
    if (buttonReset) GameHelper::AddListener(buttonReset.Get(), Bind<&UIPuzzle::ButtonResetCallback>(this));
}

std::int32_t UIPuzzle::Entry(int level) const {
    const DataGame* data = GameData::Load<DataGame>();
    // Reading never grows the list: a level without an entry yet, or one below 1, reads as -1.
    // EntrySlot is the variant that makes room.
    if (!data || level < 1 || static_cast<std::size_t>(level) > data->listPuzzleData.size()) return -1;
    const std::int32_t value = data->listPuzzleData[static_cast<std::size_t>(level - 1)];
    return value < -1 ? -1 : value;
}

std::int32_t* UIPuzzle::EntrySlot(int level) {
    DataGame* data = GameData::Load<DataGame>();
    if (!data || level < 1) return nullptr;
    // Growing to level 5 from two entries fills levels 3 to 5 with -1. The returned pointer goes
    // into the vector, so it must not be kept across a later resize.
    if (data->listPuzzleData.size() < static_cast<std::size_t>(level)) data->listPuzzleData.resize(static_cast<std::size_t>(level), -1);
    return &data->listPuzzleData[static_cast<std::size_t>(level - 1)];
}

SpritePtr UIPuzzle::Sprite(int level) const {
    if (level < 1 || static_cast<std::size_t>(level) > levelSprites.size()) return nullptr;
    return levelSprites[static_cast<std::size_t>(level - 1)];
}

void UIPuzzle::UpdateLevelContent() {
    DataGame* data = GameData::Load<DataGame>();
    if (!data) return;
    std::vector<std::int32_t>& entries = data->listPuzzleData;
    // The appended entries reach storage with the record's next save.
    if (entries.size() < listButtonLevel.size()) entries.resize(listButtonLevel.size(), -1);
    // The flag is set only once something is found, so clean data is checked again at each refresh
    // while bad data is reported a single time.
    if (!reportedBadData_) {
        // Stored values the screen cannot use are kept as they are, and told once.
        int broken = 0;
        for (std::size_t i = 0; i < listButtonLevel.size(); ++i)
            if (entries[i] < -1) ++broken;
        if (broken > 0 || entries.size() > listButtonLevel.size()) {
            reportedBadData_ = true;
            Log::Warning("UIPuzzle: listPuzzleData has " + std::to_string(entries.size()) + " entries for " +
                         std::to_string(listButtonLevel.size()) + " levels and " + std::to_string(broken) +
                         " below -1; those are read as -1 and the extra ones are left alone");
        }
    }
    for (std::size_t i = 0; i < listButtonLevel.size(); ++i) {
        UIButtonPuzzleLevel* button = listButtonLevel[i].Get();
        if (!button) continue;
        const std::int32_t entry = entries[i] < -1 ? -1 : entries[i];
        // Two unlock rules meet here. With the default conditions level 3 has 0 and opens once its
        // entry is 0 or more; level 4 has 4 and opens when levelHighest reaches 4, whatever its
        // entry says.
        const bool isAd = levelCondition[i] == 0;
        const bool isUnlock = isAd ? entry >= 0 : data->levelHighest >= levelCondition[i];
        button->UpdateUI(entry, isAd, isUnlock);
    }
}

void UIPuzzle::SwitchContent(bool levelEnable, bool puzzleEnable) {
    if (GameObject* list = levelContent.Get()) list->SetActive(levelEnable);
    if (GameObject* game = puzzleContent.Get()) game->SetActive(puzzleEnable);
    if (ScrollRect* scroll = levelScroll.Get()) {
        // The scroll is stopped before the list goes back to its origin, so leftover movement does
        // not carry it away again.
        scroll->StopMovement();
        if (RectTransform* list = scroll->content.Get()) list->anchoredPosition = {0, 0};
    }
}

void UIPuzzle::Open() {
    // The list view is chosen before the panel opens, so a board left from an earlier visit does
    // not appear.
    SwitchContent(true, false);
    UIBehaviour::Open();
    UpdateLevelContent();
    // Paired with EnableLevel(true) in Close: the campaign level is off for as long as this screen
    // is open.
    GameManager::EnableLevel(false);
    Tracking::Puzzle(PuzzleAction::_interactive, 0, 0, 0);
}

void UIPuzzle::Close() {
    GameManager::EnableLevel(true);
    UIBehaviour::Close();
}

void UIPuzzle::ButtonPuzzleLevelCallback(int level) {
    // Guards the indexing below. The bound is levelCondition, which may be longer than the button
    // list.
    if (level < 1 || static_cast<std::size_t>(level) > levelCondition.size()) return;
    const std::int32_t condition = levelCondition[static_cast<std::size_t>(level - 1)];
    if (condition > 0) {
        const DataGame* data = GameData::Load<DataGame>();
        // The button stays tappable while locked, so the progress is checked again here and a
        // refusal is explained by a toast.
        if (!data || data->levelHighest < condition) {
            if (UIWidget* toast = UIManager::Get<UIWidget>()) toast->Init(kNotEnoughLevel);
            return;
        }
        LoadLevel(level);
        return;
    }
    // Only -1 asks for the video. After one viewing the entry is 0 or a move count, and the level
    // loads directly from then on.
    if (Entry(level) == -1) {
        // The reward may arrive after the screen is gone; the Ref is looked up again then, and
        // nothing is done if it yields null.
        Ref<UIPuzzle> self(this);
        Advertisement::ShowRewardedVideo(
            [self, level] {
                if (UIPuzzle* screen = self.Get()) screen->UnlockByVideo(level);
            },
            "PuzzleUnlocked");
        return;
    }
    LoadLevel(level);
}

void UIPuzzle::UnlockByVideo(int level) {
    // 0 marks the level as opened but unplayed. It is below 1, so OnCompleteEvent takes the first
    // result whatever its move count.
    if (std::int32_t* entry = EntrySlot(level)) *entry = 0;
    // A level can have a condition but no button, so the list's own size is checked as well.
    if (static_cast<std::size_t>(level) <= listButtonLevel.size())
        if (UIButtonPuzzleLevel* button = listButtonLevel[static_cast<std::size_t>(level - 1)].Get())
            button->UpdateUI(0, true, true);
    LoadLevel(level);
}

void UIPuzzle::LoadLevel(int level) {
    levelSelect = level;
    // The game view is activated before its labels are filled and the board is dealt.
    SwitchContent(false, true);
    SpritePtr picture = Sprite(levelSelect);
    if (!picture) Log::Error("UIPuzzle: level " + std::to_string(levelSelect) + " has no picture");
    if (Image* sample = sampleImage.Get()) sample->SetSprite(picture);
    if (Label* label = labelLevel.Get()) label->SetText(GameHelper::CreateString("LEVEL {0}", {levelSelect}));
    const std::int32_t best = Entry(levelSelect);
    if (Label* label = labelHighscore.Get()) {
        // A level with no stored entry hides the label instead of showing -1; it is switched on
        // again for the next level that has one.
        label->gameObject()->SetActive(best != -1);
        if (best != -1) label->SetText(GameHelper::CreateString("Highscore: {0}", {best}));
    }
    StartGame();
    // The clock starts here and not in StartGame, so a reset deals a new board but Duration goes
    // on counting from the load.
    levelSinceStartup = Time::time();
    if (DataAnalytics* stats = GameData::Load<DataAnalytics>()) stats->StartPuzzle();
    Tracking::Puzzle(PuzzleAction::_start, levelSelect, Entry(levelSelect), 0);
}

void UIPuzzle::StartGame() {
    // Puts the counter back to 0 at once, since the core reports through this same method only
    // when it calls back.
    OnMoveEvent(0);
    if (UIPuzzleCore* core = puzzleCore.Get())
        core->Init(levelSelect, Sprite(levelSelect), Bind<&UIPuzzle::OnMoveEvent>(this), Bind<&UIPuzzle::OnCompleteEvent>(this));
}

void UIPuzzle::OnMoveEvent(int moves) {
    if (Label* label = labelMoves.Get()) label->SetText(GameHelper::CreateString("Moves: {0}", {moves}));
}

// The cast cuts the fraction off: 12.9 seconds count as 12.
std::int32_t UIPuzzle::Duration() const { return static_cast<std::int32_t>(Time::time() - levelSinceStartup); }

void UIPuzzle::ButtonResetCallback() {
    Ref<UIPuzzle> self(this);
    Advertisement::ShowPuzzleFullAd(
        [self] {
            UIPuzzle* screen = self.Get();
            if (!screen) return;
            // The restart waits inside the callback, so the board in play stays untouched until
            // the advertisement hands control back.
            screen->StartGame();
            Tracking::Puzzle(PuzzleAction::_reset, screen->levelSelect, screen->Entry(screen->levelSelect), screen->Duration());
        },
        "PuzzleReset");
}

void UIPuzzle::BackButtonCallback() {
    // Only the view changes; the board is not reset here, because choosing a level deals a new one
    // through LoadLevel.
    SwitchContent(true, false);
    Tracking::Puzzle(PuzzleAction::_back, levelSelect, Entry(levelSelect), Duration());
}

void UIPuzzle::OnCompleteEvent(int moves) {
    if (std::int32_t* entry = EntrySlot(levelSelect)) {
        const std::int32_t best = *entry < -1 ? -1 : *entry;
        // Fewer moves are better, and -1 or 0 means no result yet. With a best of 14, finishing in
        // 12 stores 12, while 14 or 15 changes nothing and skips the save.
        if (best < 1 || moves < best) {
            *entry = moves;
            GameData::Save<DataGame>();
        }
    }
    // The cover goes up before the celebration is created, which also becomes its child, and stays
    // until OnCongratulationsEndedOutro.
    if (GameObject* block = blockContent.Get()) block->SetActive(true);
    // A missing celebration costs the show only: the result is saved and the screen goes on.
    const std::string path = celebrationPath + std::to_string(levelSelect);
    // With the default path level 3 loads "Puzzle/Picture3".
    GameObject* celebration = blockContent ? Instantiate(path, blockContent->transform()) : nullptr;
    UIPuzzleCongratulations* congratulations = celebration ? celebration->GetComponent<UIPuzzleCongratulations>() : nullptr;
    if (congratulations) {
        celebration->transform()->SetLocalScale({1, 1, 1});
        congratulations->Init(Bind<&UIPuzzle::OnCongratulationsBeginOutro>(this),
                              Bind<&UIPuzzle::OnCongratulationsEndedOutro>(this));
    } else {
        Log::Error("UIPuzzle: no celebration at \"" + path + "\"");
        if (celebration) Destroy(celebration);
    }
    // Sent after the entry is updated, so the tracked value is the best including this result.
    Tracking::Puzzle(PuzzleAction::_finish, levelSelect, Entry(levelSelect), Duration());
    // With no celebration to call them, both outro steps run here in their usual order; otherwise
    // the cover would stay up and the list would not return.
    if (!congratulations) {
        OnCongratulationsBeginOutro();
        OnCongratulationsEndedOutro();
    }
}

void UIPuzzle::OnCongratulationsBeginOutro() {
    // The list is switched in and refreshed while the cover is still active, so the new best is in
    // place when the cover goes.
    SwitchContent(true, false);
    UpdateLevelContent();
}

void UIPuzzle::OnCongratulationsEndedOutro() {
    // The cover is lifted before the advertisement is requested. No callback is passed, so the
    // screen does not depend on how the advertisement ends.
    if (GameObject* block = blockContent.Get()) block->SetActive(false);
    Advertisement::ShowPuzzleFullAd(nullptr, "PuzzleCompleted");
}

}  // namespace zedu
