/*
 * Connects a LevelController's events to the HUD, the lose panel and GameManager. Awake subscribes
 * the handlers, Begin sets up the HUD and starts the level, and OnDestroy takes the handlers off
 * again. The handlers look the HUD up afresh and skip their HUD calls when there is none.
 */
#include "campaign/level_controller_owner.h"

#include "campaign/game_manager.h"
#include "campaign/ui_game.h"
#include "campaign/ui_lose.h"
#include "ui/ui_manager.h"

namespace zedu {

void LevelControllerOwner::Awake() {
    if (!level) level = GetComponent<LevelController>();
    Subscribe(true);
}

void LevelControllerOwner::OnDestroy() { Subscribe(false); }

void LevelControllerOwner::Subscribe(bool on) {
    LevelController* target = on ? level.Get() : subscribed_;
    // Turning on twice does nothing. Turning off uses the remembered target, so the handlers leave
    // the level they were added to even if `level` has changed since.
    if (!target || (on && subscribed_)) return;
    auto apply = [on](auto& event, auto cb) {
        if (on) event.AddUnique(cb);
        else event.Remove(cb);
    };
    apply(target->OnActiveSelection, Bind<&LevelControllerOwner::ShowOptions>(this));
    apply(target->OnStageEnded, Bind<&LevelControllerOwner::StageEnded>(this));
    apply(target->OnLevelEnded, Bind<&LevelControllerOwner::LevelEnded>(this));
    apply(target->OnStageChanged, Bind<&LevelControllerOwner::StageChanged>(this));
    apply(target->OnLevelCompleted, Bind<&LevelControllerOwner::LevelCompleted>(this));
    apply(target->OnGameOver, Bind<&LevelControllerOwner::Lost>(this));
    subscribed_ = on ? target : nullptr;
}

// The HUD is set up before the level starts, so events raised during the level's Init find it
// ready.
void LevelControllerOwner::Begin() {
    LevelController* l = level.Get();
    if (!l) return;
    if (UIGame* hud = UIManager::Get<UIGame>())
        hud->Init(static_cast<int>(l->listStageData.size()), GameManager::currentData, GameManager::currentData + 1);
    l->Init();
}

void LevelControllerOwner::ShowOptions(const ChoiceOptionList& options) {
    UIGame* hud = UIManager::Get<UIGame>();
    if (!hud || !level) return;
    hud->UpdateButtonChoice(options);
    hud->SetStageProcessColorClear(level->currentStage);
}

void LevelControllerOwner::StageEnded() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->UpdateChoiceResult(true);
}

void LevelControllerOwner::LevelEnded() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->UpdateChoiceResult(false);
}

void LevelControllerOwner::StageChanged(int stage) {
    if (UIGame* hud = UIManager::Get<UIGame>()) {
        hud->SetChooseBarEnable(false);
        // One below the reported stage: stage 1 marks index 0.
        hud->SetStageProcess(stage - 1, true);
    }
}

void LevelControllerOwner::LevelCompleted() {
    if (level) GameManager::WinLevel(level->mainCharacter);
}

void LevelControllerOwner::Lost() {
    if (UIGame* hud = UIManager::Get<UIGame>()) {
        hud->SetChooseBarEnable(false);
        if (level) hud->SetStageProcess(level->currentStage, false);
    }
    UILose* lose = UIManager::Get<UILose>();
    // Without a lose panel the loss goes straight to GameManager.
    if (!lose) {
        GameManager::GameOver();
        return;
    }
    if (!offerRevive) {
        lose->Init();
        return;
    }
    // The callback holds a Ref, so a revive chosen after the level is gone does nothing.
    Ref<LevelController> target = level;
    lose->Init([target] {
        if (LevelController* l = target.Get()) l->Revive();
    });
}

}  // namespace zedu
