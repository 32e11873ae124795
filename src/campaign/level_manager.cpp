#include "campaign/level_manager.h"

#include <string>

#include "ads/advertisement.h"
#include "analytics/tracking.h"
#include "campaign/game_manager.h"
#include "campaign/level_check.h"
#include "campaign/ui_game.h"
#include "campaign/ui_lose.h"
#include "core/game_helper.h"
#include "platform/base/log.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/res/component_registry.h"
#include "ui/ui_manager.h"

namespace zedu {
namespace {

using ProcessAction = Analytics::Feature_LEVEL_PROCESS::ACTION_NAME;

bool HasMarker(const TimelineAssetPtr& clip, std::string_view name) {
    if (!clip) return false;
    for (const TimelineMarker& m : clip->markers)
        if (m.name == name) return true;
    return false;
}

// `choose right` / `choose wrong`: the shown choice button whose clip carries the
// next-stage or the game-over marker.
GameObject* FindChoiceButton(Scene&, std::string_view which, std::string& problem) {
    if (which != "right" && which != "wrong") {
        problem = "expected \"right\" or \"wrong\"";
        return nullptr;
    }
    UIGame* hud = UIManager::Get<UIGame>();
    LevelManager* level = GameManager::levelManager.Get();
    if (!level) level = Scene::Current() ? Scene::Current()->FindObjectOfType<LevelManager>() : nullptr;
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

ScenarioTargetRegistrar g_choose("choose", FindChoiceButton);

}  // namespace

ZEDU_REGISTER_COMPONENT(LevelManager);

void LevelManager::Awake() {
    // The level's timeline calls these by marker name.
    if (TimelinePlayer* player = GetComponent<TimelinePlayer>()) {
        player->BindMarker("SignalEnableUI", Bind<&LevelManager::SignalEnableUI>(this));
        player->BindMarker("SignalNextStage", Bind<&LevelManager::SignalNextStage>(this));
        player->BindMarker("SignalGameOver", Bind<&LevelManager::SignalGameOver>(this));
        player->BindMarker("SignalCamShake", Bind<&LevelManager::SignalCamShake>(this));
    }
}

void LevelManager::Init() {
    UIGame* hud = UIManager::Get<UIGame>();
    if (hud) hud->Init(StageCount(), GameManager::currentData, GameManager::currentData + 1);
    cameraController = GetComponentInChildren<CameraController>();
    timelinePlayer = GetComponent<TimelinePlayer>();
    // The level is a world object; its story is told on the HUD's caption strip, above the cards.
    if (TimelinePlayer* player = timelinePlayer.Get(); player && hud && hud->captionLabel) {
        player->captionLabel = hud->captionLabel;
        player->captionStrip = hud->captionStrip;
    }
    ReportBrokenContract();
    ++currentStage;
    PlayCurrentStage();
}

void LevelManager::ReportBrokenContract() const {
    // Where the level was written, from its clips: "content/Campaign/Level3.json" and the
    // pointer of this component in it, so the log says what the checker says.
    std::string file, pointer;
    for (const StageData& s : listStageData)
        if (s.prepareAsset && !s.prepareAsset->file.empty()) {
            file = s.prepareAsset->file;
            pointer = s.prepareAsset->pointer.substr(0, s.prepareAsset->pointer.find("/listStageData"));
            break;
        }
    if (file.empty()) file = "level \"" + gameObject()->name() + "\"";
    std::vector<std::string> problems;
    LevelCheck::Contract(*this, file, pointer, problems);
    for (const std::string& p : problems) Log::Error(p);
}

const StageData* LevelManager::CurrentStage() const {
    if (currentStage < 0 || currentStage >= StageCount()) return nullptr;
    return &listStageData[static_cast<std::size_t>(currentStage)];
}

void LevelManager::PlayCurrentStage() {
    if (const StageData* stage = CurrentStage()) Play(stage->prepareAsset, 0);
}

void LevelManager::Play(const TimelineAssetPtr& clip, float normalize) {
    TimelinePlayer* player = timelinePlayer.Get();
    if (!player || !clip) return;
    // The play under way ends first, so the time is not held to that clip's length.
    player->Stop();
    player->SetTime(clip->duration * static_cast<double>(normalize));
    player->Play(clip);
}

void LevelManager::Schedule(float delay, Action callback) { GameHelper::Schedule(this, delay, std::move(callback)); }

ChoiceOption LevelManager::GetChoiceData(int index) {
    const ChoiceData& choice = CurrentStage()->listChoiceData[static_cast<std::size_t>(index)];
    TimelineAssetPtr clip = choice.choiceAsset;
    Ref<LevelManager> self(this);
    return {choice.iconChoice, [self, clip] {
                if (LevelManager* level = self.Get()) level->Play(clip, 0);
            }};
}

void LevelManager::ActiveSelection() {
    const StageData* stage = CurrentStage();
    if (!stage) return;
    if (stage->listChoiceData.empty()) {
        Log::Error("LevelManager: stage " + std::to_string(currentStage + 1) + " has no choices");
        return;
    }
    // The indices are shuffled with the very draws the option list would get, so the order
    // is the same; keeping it lets a scenario find the button of a given choice.
    order_.clear();
    for (int k = 0; k < static_cast<int>(stage->listChoiceData.size()); ++k) order_.push_back(k);
    GameHelper::Shuffle(order_);
    options_.clear();
    for (int k : order_) options_.push_back(GetChoiceData(k));
    if (UIGame* hud = UIManager::Get<UIGame>()) {
        hud->UpdateButtonChoice(options_);
        hud->SetStageProcessColorClear(currentStage);
    }
}

void LevelManager::SignalEnableUI() {
    ActiveSelection();
    Tracking::Process(ProcessAction::_start, GameManager::currentData, currentStage + 1, useHelp);
}

void LevelManager::SignalNextStage() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->UpdateChoiceResult(true);
    Schedule(kResultDelay, Bind<&LevelManager::AfterRight>(this));
    Tracking::Process(ProcessAction::_finish, GameManager::currentData, currentStage + 1, useHelp);
}

void LevelManager::AfterRight() {
    if (UIGame* hud = UIManager::Get<UIGame>()) {
        hud->SetChooseBarEnable(false);
        hud->SetStageProcess(currentStage, true);
    }
    ++currentStage;
    if (currentStage >= StageCount()) {
        GameManager::WinLevel(mainCharacter);
        return;
    }
    // The ad may outlive the level (a reload while it shows); the lead-in then has nowhere to play.
    Ref<LevelManager> self(this);
    Advertisement::ShowInterstitial(
        [self] {
            if (LevelManager* level = self.Get()) level->PlayCurrentStage();
        },
        "NextStage");
}

void LevelManager::SignalGameOver() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->UpdateChoiceResult(false);
    Schedule(kResultDelay, Bind<&LevelManager::AfterWrong>(this));
    Tracking::Process(ProcessAction::_finish, GameManager::currentData, currentStage + 1, useHelp);
}

void LevelManager::AfterWrong() {
    if (UIGame* hud = UIManager::Get<UIGame>()) {
        hud->SetChooseBarEnable(false);
        hud->SetStageProcess(currentStage, false);
    }
    UILose* lose = UIManager::Get<UILose>();
    if (!lose) {
        GameManager::GameOver();
        return;
    }
    if (currentStage == StageCount() - 1) {
        Ref<LevelManager> self(this);
        lose->Init([self] {
            if (LevelManager* level = self.Get()) level->Revive();
        });
    } else {
        lose->Init();
    }
}

void LevelManager::Revive() {
    useHelp = true;
    ActiveSelection();
    if (const StageData* stage = CurrentStage()) Play(stage->prepareAsset, 1);
}

void LevelManager::SignalCamShake() {
    if (CameraController* cam = cameraController.Get()) cam->Shake(kShakeDuration, kShakePower);
}

int LevelManager::ShownChoice(int button) const {
    if (button < 0 || button >= static_cast<int>(order_.size())) return -1;
    return order_[static_cast<std::size_t>(button)];
}

bool LevelManager::IsRightChoice(int choice) const {
    const StageData* stage = CurrentStage();
    if (!stage || choice < 0 || choice >= static_cast<int>(stage->listChoiceData.size())) return false;
    return HasMarker(stage->listChoiceData[static_cast<std::size_t>(choice)].choiceAsset, "SignalNextStage");
}

}  // namespace zedu
