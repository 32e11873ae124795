#include "campaign/level_manager.h"

#include <string>

#include "ads/advertisement.h"
#include "analytics/tracking.h"
#include "campaign/game_manager.h"
#include "campaign/level_check.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"

namespace zedu {
namespace {
using ProcessAction = Analytics::Feature_LEVEL_PROCESS::ACTION_NAME;
}  // namespace

void LevelManager::Awake() {
    // The level's timeline calls these by marker name.
    if (TimelinePlayer* player = GetComponent<TimelinePlayer>()) {
        player->BindMarker("SignalEnableUI", Bind<&LevelManager::SignalEnableUI>(this));
        player->BindMarker("SignalNextStage", Bind<&LevelManager::SignalNextStage>(this));
        player->BindMarker("SignalGameOver", Bind<&LevelManager::SignalGameOver>(this));
        player->BindMarker("SignalCamShake", Bind<&LevelManager::SignalCamShake>(this));
    }
    OnLevelCompleted.AddUnique(Bind<&LevelManager::Won>(this));
}

void LevelManager::Init() {
    cameraController = GetComponentInChildren<CameraController>();
    timelinePlayer = GetComponent<TimelinePlayer>();
    GameManager::LevelInit(*this);
    ReportBrokenContract();
    StageEngine::Init();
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

void LevelManager::SignalEnableUI() {
    ActiveSelection();
    Tracking::Process(ProcessAction::_start, GameManager::currentData(), currentStage + 1, useHelp);
}

void LevelManager::SignalNextStage() {
    NextStage();
    Tracking::Process(ProcessAction::_finish, GameManager::currentData(), currentStage + 1, useHelp);
}

void LevelManager::SignalGameOver() {
    GameOver();
    Tracking::Process(ProcessAction::_finish, GameManager::currentData(), currentStage + 1, useHelp);
}

void LevelManager::ContinueToStage() {
    // The ad may outlive the level (a reload while it shows); the lead-in then has nowhere to play.
    Ref<LevelManager> self(this);
    Advertisement::ShowInterstitial(
        [self] {
            if (LevelManager* level = self.Get()) level->PlayCurrentStage();
        },
        "NextStage");
}

void LevelManager::Won() { GameManager::WinLevel(mainCharacter); }

void LevelManager::AfterLoss() {
    // A revive is offered only at the last stage.
    Action revive;
    if (currentStage == StageCount() - 1) {
        Ref<LevelManager> self(this);
        revive = [self] {
            if (LevelManager* level = self.Get()) level->Revive();
        };
    }
    GameManager::LevelLost(std::move(revive));
}

void LevelManager::Revive() {
    useHelp = true;
    StageEngine::Revive();
}

void LevelManager::SignalCamShake() {
    if (CameraController* cam = cameraController.Get()) cam->Shake(kShakeDuration, kShakePower);
}

}  // namespace zedu
