/*
 * Connects one level to the HUD, the campaign and the lose card. Awake settles which level is
 * meant and subscribes to its results, Begin sets up the HUD and then starts the level, and
 * OnDestroy takes the handlers off again.
 */
#include "screens/level_controller_owner.h"

#include "campaign/game_manager.h"
#include "screens/ui_game.h"
#include "screens/ui_lose.h"
#include "screens/ui_manager.h"

namespace zedu {

void LevelControllerOwner::Awake() {
    if (!level) level = GetComponent<LevelController>();
    Subscribe(true);
}

void LevelControllerOwner::OnDestroy() { Subscribe(false); }

void LevelControllerOwner::Subscribe(bool on) {
    // Unsubscribing goes by the level that was subscribed to, because the public `level` field may
    // have changed since. While one is held, a second subscribe does nothing.
    LevelController* target = on ? level.Get() : subscribed_;
    if (!target || (on && subscribed_)) return;
    // The HUD follows the level first, so it has shown a result before the owner acts on it.
    if (UIGame* hud = UIManager::Get<UIGame>(); hud && on) hud->Follow(*target);
    auto apply = [on](auto& event, auto cb) {
        if (on) event.AddUnique(cb);
        else event.Remove(cb);
    };
    apply(target->OnLevelCompleted, Bind<&LevelControllerOwner::LevelCompleted>(this));
    apply(target->OnGameOver, Bind<&LevelControllerOwner::Lost>(this));
    subscribed_ = on ? target : nullptr;
}

void LevelControllerOwner::Begin() {
    LevelController* l = level.Get();
    if (!l) return;
    if (UIGame* hud = UIManager::Get<UIGame>()) {
        hud->Init(l->StageCount(), GameManager::currentData(), GameManager::currentData() + 1);
        hud->Follow(*l);
    }
    // Started last, so the HUD is already set up and following when the level begins.
    l->Init();
}

void LevelControllerOwner::LevelCompleted() {
    if (level) GameManager::WinLevel(level->mainCharacter);
}

void LevelControllerOwner::Lost() {
    UILose* lose = UIManager::Get<UILose>();
    if (!lose) {
        GameManager::GameOver();
        return;
    }
    if (!offerRevive) {
        lose->Init();
        return;
    }
    // The revive comes later, so the callback keeps its own reference and checks it again before
    // use.
    Ref<LevelController> target = level;
    lose->Init([target] {
        if (LevelController* l = target.Get()) l->Revive();
    });
}

}  // namespace zedu
