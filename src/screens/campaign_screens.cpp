#include "screens/campaign_screens.h"

#include <string>
#include <string_view>

#include "campaign/game_manager.h"
#include "campaign/stage_engine.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "screens/ui_cutout.h"
#include "screens/ui_ending.h"
#include "screens/ui_game.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_lose.h"
#include "screens/ui_manager.h"
#include "screens/ui_pause.h"
#include "screens/ui_quit.h"
#include "screens/ui_rating.h"
#include "screens/ui_wardrobe.h"
#include "screens/ui_widget.h"
#include "screens/ui_win.h"

namespace zedu {
namespace {

void LevelLoaded() {
    if (UIHome* home = UIManager::Get<UIHome>()) home->Open();
}

void LevelInit(StageEngine& level) {
    UIGame* hud = UIManager::Get<UIGame>();
    if (!hud) return;
    hud->Init(level.StageCount(), GameManager::currentData(), GameManager::currentData() + 1);
    // A replayed attempt begins further on: the stages before it were passed.
    for (int i = 0; i < level.firstStage && i < level.StageCount(); ++i) hud->SetStageProcess(i, true);
    hud->Follow(level);
}

void LevelStarted() {
    if (UIHome* home = UIManager::Get<UIHome>()) home->Close();
}

void LevelWon(MainCharacter mainCharacter, bool lastLevel) {
    UIWin* win = UIManager::Get<UIWin>();
    if (!win) return;
    if (lastLevel) win->InitMaxLevel();
    else win->Init(mainCharacter);
}

void RatingAsked() {
    if (UIRating* rating = UIManager::Get<UIRating>()) rating->Open();
}

void LevelLost(const Action& revive) {
    UILose* lose = UIManager::Get<UILose>();
    if (!lose) {
        GameManager::GameOver();
        return;
    }
    if (revive) lose->Init(revive);
    else lose->Init();
}

void Retry() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->Close();
}

void LeaveLevel(Vec3 at, Action& then) {
    UIManager::CloseAll();
    UICutout* cutout = UIManager::Get<UICutout>();
    if (!cutout) return;
    cutout->InitExtension(at.x, at.y, std::move(then));
    then = {};
    cutout->Open();
}

void Uncover() {
    if (UICutout* cutout = UIManager::Get<UICutout>()) cutout->Close();
}

void ShopAsked() {
    if (UIWardrobe* wardrobe = UIManager::Get<UIWardrobe>()) wardrobe->Open();
}

void LevelPicked() {
    if (UILevel* list = UIManager::Get<UILevel>()) list->Close();
}

// A level that cannot be loaded: the player hears of it and can pick another.
void LevelNotLoaded() {
    if (UIWidget* toast = UIManager::Get<UIWidget>()) toast->Init(CampaignScreens::kLevelNotLoaded);
    if (UILevel* list = UIManager::Get<UILevel>(); list && !list->isOpen()) list->Open();
}

// In a level with nothing over the HUD the back key pauses; on the home screen with nothing
// over it, it asks whether to quit; otherwise it closes the top panel (the pause panel itself
// among them, which resumes).
void BackKey() {
    UIGame* hud = UIManager::Get<UIGame>();
    if (hud && UIManager::Top() == hud) {
        GameManager::PauseLevel();
        return;
    }
    if (UIHome* home = UIManager::Get<UIHome>(); home && UIManager::Top() == home) {
        if (UIQuit* quit = UIManager::Get<UIQuit>()) quit->Open();
        return;
    }
    UIManager::CloseTop();
}

void EndingAsked() {
    if (UIEnding* ending = UIManager::Get<UIEnding>()) ending->Init();
}

// The space bar hurries the story only where a tap on the scene would reach it.
void HurryKey() {
    UIGame* hud = UIManager::Get<UIGame>();
    if (hud && UIManager::Top() == hud) GameManager::HurryStory();
}

void LevelPaused() {
    if (UIPause* pause = UIManager::Get<UIPause>()) pause->Open();
    else GameManager::ResumeLevel();  // nothing to resume from: the level goes on
}

// `choose right` / `choose wrong`: the shown choice button whose clip carries the
// next-stage or the game-over marker.
GameObject* FindChoiceButton(Scene&, std::string_view which, std::string& problem) {
    if (which != "right" && which != "wrong") {
        problem = "expected \"right\" or \"wrong\"";
        return nullptr;
    }
    UIGame* hud = UIManager::Get<UIGame>();
    StageEngine* level = GameManager::LoadedLevel();
    if (!level) level = Scene::Current() ? Scene::Current()->FindObjectOfType<StageEngine>() : nullptr;
    if (!hud || !level || !hud->chooseBar || !hud->chooseBar->activeInHierarchy()) {
        problem = "no choices are shown";
        return nullptr;
    }
    const bool right = which == "right";
    for (std::size_t i = 0; i < hud->listButton.size(); ++i) {
        UIButtonChoice* b = hud->listButton[i].Get();
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        int choice = level->ShownChoice(static_cast<int>(i));
        if (choice >= 0 && level->IsRightChoice(choice) == right) return b->gameObject();
    }
    problem = right ? "no shown choice leads to the next stage" : "no shown choice loses the level";
    return nullptr;
}

template <class E, class F>
void Apply(bool on, E& event, F* f) {
    if (on) event.AddUnique(f);
    else event.Remove(f);
}

}  // namespace

void CampaignScreens::Listen(bool on) {
    Apply(on, GameManager::onLevelLoaded(), &LevelLoaded);
    Apply(on, GameManager::onLevelInit(), &LevelInit);
    Apply(on, GameManager::onLevelStarted(), &LevelStarted);
    Apply(on, GameManager::onLevelWon(), &LevelWon);
    Apply(on, GameManager::onRatingAsked(), &RatingAsked);
    Apply(on, GameManager::onLevelLost(), &LevelLost);
    Apply(on, GameManager::onRetry(), &Retry);
    Apply(on, GameManager::onLeaveLevel(), &LeaveLevel);
    Apply(on, GameManager::onUncover(), &Uncover);
    Apply(on, GameManager::onShopAsked(), &ShopAsked);
    Apply(on, GameManager::onLevelPicked(), &LevelPicked);
    Apply(on, GameManager::onLevelNotLoaded(), &LevelNotLoaded);
    Apply(on, GameManager::onBackKey(), &BackKey);
    Apply(on, GameManager::onLevelPaused(), &LevelPaused);
    Apply(on, GameManager::onEndingAsked(), &EndingAsked);
    Apply(on, GameManager::onHurryKey(), &HurryKey);
}

void CampaignScreens::RegisterScenarioTargets() { ScenarioTargets::Register("choose", FindChoiceButton); }

}  // namespace zedu
