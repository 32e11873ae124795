#include "campaign/level_controller.h"

#include "core/game_helper.h"

namespace zedu {

void LevelController::Awake() {
    // The same markers as a campaign level's, bound to this controller's operations.
    if (TimelinePlayer* player = GetComponent<TimelinePlayer>()) {
        player->BindMarker("SignalEnableUI", Bind<&LevelController::ActiveSelection>(this));
        player->BindMarker("SignalNextStage", Bind<&LevelController::NextStage>(this));
        player->BindMarker("SignalGameOver", Bind<&LevelController::GameOver>(this));
    }
}

void LevelController::Init() {
    timelinePlayer = GetComponent<TimelinePlayer>();
    ++currentStage;
    if (const StageData* stage = CurrentStage()) Play(stage->prepareAsset, 0);
}

const StageData* LevelController::CurrentStage() const {
    if (currentStage < 0 || currentStage >= static_cast<int>(listStageData.size())) return nullptr;
    return &listStageData[static_cast<std::size_t>(currentStage)];
}

// The player's own wrap mode, as the template set it.
void LevelController::Play(const TimelineAssetPtr& clip, float normalize) {
    TimelinePlayer* player = timelinePlayer.Get();
    if (!player || !clip) return;
    player->Stop();
    player->SetTime(clip->duration * static_cast<double>(normalize));
    player->Play(clip, player->extrapolationMode);
}

void LevelController::Schedule(float delay, Action callback) { GameHelper::Schedule(this, delay, std::move(callback)); }

ChoiceOption LevelController::GetChoiceData(int index) {
    const ChoiceData& choice = CurrentStage()->listChoiceData[static_cast<std::size_t>(index)];
    TimelineAssetPtr clip = choice.choiceAsset;
    Ref<LevelController> self(this);
    return {choice.iconChoice, [self, clip] {
                if (LevelController* level = self.Get()) level->Play(clip, 0);
            }};
}

void LevelController::ActiveSelection() {
    const StageData* stage = CurrentStage();
    if (!stage) return;
    options_.clear();
    for (int k = 0; k < static_cast<int>(stage->listChoiceData.size()); ++k) options_.push_back(GetChoiceData(k));
    GameHelper::Shuffle(options_);
    if (!OnActiveSelection.Empty()) OnActiveSelection.Invoke(options_);
}

void LevelController::NextStage() {
    if (!OnStageEnded.Empty()) OnStageEnded.Invoke();
    Schedule(kResultDelay, Bind<&LevelController::AfterRight>(this));
}

void LevelController::AfterRight() {
    ++currentStage;
    if (!OnStageChanged.Empty()) OnStageChanged.Invoke(currentStage);
    if (const StageData* stage = CurrentStage()) {
        Play(stage->prepareAsset, 0);
        return;
    }
    if (!OnLevelCompleted.Empty()) OnLevelCompleted.Invoke();
}

void LevelController::GameOver() {
    if (!OnLevelEnded.Empty()) OnLevelEnded.Invoke();
    Schedule(kResultDelay, Bind<&LevelController::AfterWrong>(this));
}

void LevelController::AfterWrong() {
    if (!OnGameOver.Empty()) OnGameOver.Invoke();
}

void LevelController::Revive() {
    ActiveSelection();
    if (const StageData* stage = CurrentStage()) Play(stage->prepareAsset, 1);
}

}  // namespace zedu
