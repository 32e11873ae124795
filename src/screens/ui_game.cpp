/*
 * Turns a stage engine's events into HUD changes. Once Follow has subscribed, an offer fills the
 * buttons and shows the bar a frame later, a tap marks the pick and raises the block panel, and
 * the outcome changes the picked button and the stage's node. buttonChoiced carries the pick from
 * the tap to the result, and followed_ supplies the current stage. While the HUD is open, a
 * repeated update also hides the captions under blocking panels.
 */
#include "screens/ui_game.h"

#include <algorithm>
#include <string>

#include "audio/game_audio.h"
#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "core/game_update.h"
#include "screens/ui_manager.h"
#include "platform/anim/timeline_player.h"
#include "platform/base/hex_digit.h"
#include "platform/base/random.h"
#include "platform/time/time.h"

namespace zedu {

namespace {

// Past this number the next-level label reads End: nextLevel 43 shows 43, 44 shows End.
constexpr int kLastLevel = 43;
constexpr Color kClear{0, 0, 0, 0};

}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        int d = HexDigit(text[i]);
        if (d < 0) return false;
        // Each digit moves the earlier ones up four bits: "#7BCF31" goes through 0x7, 0x7B and
        // 0x7BC to 0x7BCF31.
        rgb = rgb << 4 | static_cast<std::uint32_t>(d);
    }
    out = Color::Hex(rgb, 1);
    return true;
}

void UIGame::Init(int stageCount, int currentLevel, int nextLevel) {
    for (std::size_t i = 0; i < nodeStageArray.size(); ++i) {
        Image* node = nodeStageArray[i].Get();
        if (!node) continue;
        // Hidden nodes are cleared too, so no colour from an earlier level is left when a longer
        // one shows them.
        node->color = kClear;
        node->gameObject()->SetActive(static_cast<int>(i) < stageCount);
    }
    if (Label* l = labelCurrentStage.Get()) l->SetText(std::to_string(currentLevel));
    if (Label* l = labelNextStage.Get()) l->SetText(nextLevel > kLastLevel ? std::string("End") : std::to_string(nextLevel));
    SetChooseBarEnable(false);
    RefreshFast();
    Open();
}

void UIGame::Start() {
    if (buttonPause) GameHelper::AddListener(buttonPause.Get(), &GameManager::PauseLevel);
    if (buttonFast) GameHelper::AddListener(buttonFast.Get(), Bind<&UIGame::FastTapped>(this));
    if (buttonScene) GameHelper::AddListener(buttonScene.Get(), &GameManager::HurryStory);
}

void UIGame::FastTapped() {
    GameManager::FastChange();
    RefreshFast();
}

void UIGame::RefreshFast() {
    if (GameObject* on = fastOn.Get()) on->SetActive(GameManager::FastStory());
}

void UIGame::Open() {
    UIBehaviour::Open();
    // Removing first keeps a single registration when Open runs on a HUD that is already open.
    GameUpdate::RemoveUpdate(Bind<&UIGame::KeepStoryClear>(this));
    GameUpdate::AddUpdate(Bind<&UIGame::KeepStoryClear>(this));
    KeepStoryClear(0);
}

void UIGame::Close() {
    if (GameUpdate::Peek()) GameUpdate::RemoveUpdate(Bind<&UIGame::KeepStoryClear>(this));
    // The update that would bring the story back has just been removed, so a holder hidden under a
    // card is shown here and doesn't stay hidden.
    if (GameObject* holder = story.Get()) holder->SetActive(true);
    UIBehaviour::Close();
}

void UIGame::KeepStoryClear(float) {
    GameObject* holder = story.Get();
    if (!holder) return;
    // Later entries lie higher, so only panels listed after this one can cover the story. A
    // blocking card after the HUD sets covered; the same card before it doesn't.
    bool covered = false, above = false;
    for (const UIBehaviour* panel : UIManager::listBehaviourEnable()) {
        if (panel == this) above = true;
        else if (above && panel->blockOnEnable()) covered = true;
    }
    // Equal values mean the holder is in the wrong state, so SetActive runs only when something
    // has to change.
    if (holder->activeSelf() == covered) holder->SetActive(!covered);
}

void UIGame::UpdateButtonChoice(const ChoiceOptionList& listOption) {
    buttonChoiced = nullptr;
    // Options beyond the buttons are dropped and buttons beyond the options are hidden: three
    // buttons and two options leave the third button hidden.
    const std::size_t count = std::min(listButton.size(), listOption.size());
    for (std::size_t i = 0; i < listButton.size(); ++i) {
        UIButtonChoice* b = listButton[i].Get();
        if (!b) continue;
        b->gameObject()->SetActive(i < count);
        if (i < count) b->UpdateUI(listOption[i].first, listOption[i].second);
    }
    if (GameObject* block = blockPanel.Get()) block->SetActive(false);
    // One frame later, so the bar appears with its buttons already filled.
    GameHelper::Schedule(this, Time::deltaTime(), Bind<&UIGame::ShowChooseBar>(this));
}

void UIGame::ButtonChoiced(UIButtonChoice* buttonChoice) {
    // The button reports here before it runs its option's callback, so the pick is already stored
    // if that callback leads to UpdateChoiceResult.
    buttonChoiced = buttonChoice;
    for (const Ref<UIButtonChoice>& ref : listButton) {
        UIButtonChoice* b = ref.Get();
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        b->SetAnimation(b == buttonChoice ? "Selected" : "Unselect");
    }
    GameAudio::PlaySound("Choice");
    if (GameObject* block = blockPanel.Get()) block->SetActive(true);
}

void UIGame::UpdateChoiceResult(bool result) {
    if (UIButtonChoice* b = buttonChoiced.Get()) b->SetResult(result);
    GameAudio::PlaySound(GameHelper::CreateString("Choice.{0}.{1}", {result ? "True" : "False", Random::Range(1, 3)}));
}

void UIGame::SetChooseBarEnable(bool state) {
    if (GameObject* bar = chooseBar.Get()) bar->SetActive(state);
    if (state) GameAudio::PlaySound(GameHelper::CreateString("Choice.Appear.{0}", {Random::Range(1, 3)}));
}

Image* UIGame::NodeAt(int stageIndex) const {
    if (nodeStageArray.empty()) return nullptr;
    const int last = static_cast<int>(nodeStageArray.size()) - 1;
    // Clamped to the ends: with five nodes, index -1 gives the first and 7 the last.
    return nodeStageArray[static_cast<std::size_t>(std::clamp(stageIndex, 0, last))].Get();
}

void UIGame::SetStageProcess(int stageIndex, bool state) {
    Color c;
    if (!TryParseHtmlColor(state ? kRightColor : kWrongColor, c)) return;
    if (Image* node = NodeAt(stageIndex)) node->color = c;
}

void UIGame::SetStageProcessColorClear(int stageIndex) {
    if (Image* node = NodeAt(stageIndex)) node->color = kClear;
}

void UIGame::Follow(StageEngine& level) {
    followed_ = &level;
    // Captions are redirected only if the level has a player and the HUD a label; otherwise the
    // player keeps the label and strip it has.
    if (TimelinePlayer* player = level.GetComponent<TimelinePlayer>(); player && captionLabel) {
        player->captionLabel = captionLabel;
        player->captionStrip = captionStrip;
    }
    level.OnActiveSelection.AddUnique(Bind<&UIGame::ShowOptions>(this));
    level.OnStageEnded.AddUnique(Bind<&UIGame::ShowRight>(this));
    level.OnLevelEnded.AddUnique(Bind<&UIGame::ShowWrong>(this));
    level.OnStageChanged.AddUnique(Bind<&UIGame::StagePassed>(this));
    level.OnGameOver.AddUnique(Bind<&UIGame::StageLost>(this));
}

void UIGame::ShowOptions(const ChoiceOptionList& options) {
    UpdateButtonChoice(options);
    // An offer on a stage marked wrong earlier clears that mark, so the node waits for the new
    // result.
    if (StageEngine* level = followed_.Get()) SetStageProcessColorClear(level->currentStage);
}

void UIGame::StagePassed(int stage) {
    SetChooseBarEnable(false);
    // The passed stage is the one before the number received: stage 2 puts kRightColor on node 1.
    SetStageProcess(stage - 1, true);
}

void UIGame::StageLost() {
    SetChooseBarEnable(false);
    if (StageEngine* level = followed_.Get()) SetStageProcess(level->currentStage, false);
}

}  // namespace zedu
