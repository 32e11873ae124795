/*
 * Runs the ending in two steps: Init dresses both friends, opens the panel with its buttons hidden
 * and schedules ShowButtons, which reveals them after kButtonsDelay. Close cancels that wait.
 */
#include "screens/ui_ending.h"

#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "screens/dress_like_level.h"

namespace zedu {

void UIEnding::Start() {
    if (buttonPlayAgain) GameHelper::AddListener(buttonPlayAgain.Get(), Bind<&UIEnding::PlayAgainTapped>(this));
    if (buttonHome) GameHelper::AddListener(buttonHome.Get(), Bind<&UIEnding::HomeTapped>(this));
}

void UIEnding::Init() {
    if (GameObject* b = buttons.Get()) b->SetActive(false);
    DressLikeLevel(zedu.Get());
    DressLikeLevel(duzozi.Get());
    Open();
    // A second Init before the delay is over restarts the wait instead of leaving two tasks
    // pending.
    if (showButtons_) StopTask(showButtons_);
    showButtons_ = GameHelper::Schedule(this, kButtonsDelay, Bind<&UIEnding::ShowButtons>(this));
}

void UIEnding::ShowButtons() {
    // The task has run, so its handle is dropped and a later Init or Close won't try to stop it.
    showButtons_ = {};
    if (GameObject* b = buttons.Get()) b->SetActive(true);
}

void UIEnding::Close() {
    if (showButtons_) StopTask(showButtons_);
    showButtons_ = {};
    UIBehaviour::Close();
}

void UIEnding::PlayAgainTapped() {
    Close();
    GameManager::PlayAgain();
}

}  // namespace zedu
