/*
 * Runs a level stage by stage: a lead-in plays, ActiveSelection offers the shuffled choices, and
 * the picked option plays its clip. NextStage and GameOver raise their first event at once and
 * leave the rest to a callback kResultDelay later, so currentStage still names the old stage in
 * between. Init has to run before anything is played, because it looks up the timeline player that
 * Play and Hurry use; without one, both do nothing.
 */
#include "campaign/stage_engine.h"

#include <string>

#include "core/game_helper.h"
#include "platform/anim/skeleton_player.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"

namespace zedu {
namespace {

bool HasMarker(const TimelineAssetPtr& clip, std::string_view name) {
    if (!clip) return false;
    for (const TimelineMarker& m : clip->markers)
        if (m.name == name) return true;
    return false;
}

}  // namespace

void StageEngine::Init() {
    timelinePlayer = GetComponent<TimelinePlayer>();
    // A replay begins at its stage's lead-in; a stage the level does not have begins at 0.
    if (firstStage > 0 && firstStage < StageCount() && currentStage < 0) currentStage = firstStage - 1;
    // From the initial -1 this gives 0; a firstStage of 2 in a three-stage level sets 1 above and
    // gives 2 here.
    ++currentStage;
    PlayCurrentStage();
}

void StageEngine::Hurry() {
    TimelinePlayer* player = timelinePlayer.Get();
    if (!player) return;
    // Only moves forward: a beat end at or before the current time changes nothing.
    if (double end = player->BeatEnd(); end > player->time()) player->SkipTo(end);
}

void StageEngine::SetSpeed(float speed) {
    // Looked up afresh rather than through timelinePlayer, so the speed can be set before Init.
    if (TimelinePlayer* player = GetComponent<TimelinePlayer>()) player->speed = speed;
    for (SkeletonPlayer* skeleton : gameObject()->GetComponentsInChildren<SkeletonPlayer>(true))
        skeleton->timeScale = speed;
}

const StageData* StageEngine::CurrentStage() const {
    if (currentStage < 0 || currentStage >= StageCount()) return nullptr;
    return &listStageData[static_cast<std::size_t>(currentStage)];
}

void StageEngine::PlayCurrentStage() {
    if (const StageData* stage = CurrentStage()) Play(stage->prepareAsset, 0);
}

void StageEngine::Play(const TimelineAssetPtr& clip, float normalize) {
    TimelinePlayer* player = timelinePlayer.Get();
    if (!player || !clip) return;
    // The play under way ends first, so the time is not held to that clip's length.
    player->Stop();
    // normalize is a fraction of the clip's length: 0 is its start and 1, as Revive passes, its
    // end.
    player->SetTime(clip->duration * static_cast<double>(normalize));
    if (ownWrap_) player->Play(clip, player->extrapolationMode);
    else player->Play(clip);
}

void StageEngine::Schedule(float delay, Action callback) { GameHelper::Schedule(this, delay, std::move(callback)); }

ChoiceOption StageEngine::GetChoiceData(int index) {
    // There must be a current stage and index must lie within its choices; ActiveSelection ensures
    // both.
    const ChoiceData& choice = CurrentStage()->listChoiceData[static_cast<std::size_t>(index)];
    TimelineAssetPtr clip = choice.choiceAsset;
    // Listeners may keep the option, so it holds a Ref that is checked when picked, and its own
    // pointer to the clip.
    Ref<StageEngine> self(this);
    return {choice.iconChoice, [self, clip] {
                if (StageEngine* level = self.Get()) level->Play(clip, 0);
            }};
}

void StageEngine::ActiveSelection() {
    const StageData* stage = CurrentStage();
    if (!stage) return;
    if (stage->listChoiceData.empty()) {
        Log::Error(gameObject()->name() + ": stage " + std::to_string(currentStage + 1) + " has no choices");
        return;
    }
    // The indices are shuffled with the very draws the option list would get, so the order
    // is the same; keeping it lets a scenario find the button of a given choice.
    order_.clear();
    for (int k = 0; k < static_cast<int>(stage->listChoiceData.size()); ++k) order_.push_back(k);
    GameHelper::Shuffle(order_);
    options_.clear();
    for (int k : order_) options_.push_back(GetChoiceData(k));
    if (!OnActiveSelection.Empty()) OnActiveSelection.Invoke(options_);
}

void StageEngine::NextStage() {
    if (!OnStageEnded.Empty()) OnStageEnded.Invoke();
    Schedule(kResultDelay, Bind<&StageEngine::AfterRight>(this));
}

void StageEngine::AfterRight() {
    // Advanced before the event, so listeners see the new stage. After the last stage it equals
    // StageCount() and CurrentStage() gives null.
    ++currentStage;
    if (!OnStageChanged.Empty()) OnStageChanged.Invoke(currentStage);
    if (currentStage < StageCount()) {
        ContinueToStage();
        return;
    }
    if (!OnLevelCompleted.Empty()) OnLevelCompleted.Invoke();
}

void StageEngine::GameOver() {
    if (!OnLevelEnded.Empty()) OnLevelEnded.Invoke();
    Schedule(kResultDelay, Bind<&StageEngine::AfterWrong>(this));
}

void StageEngine::AfterWrong() {
    if (!OnGameOver.Empty()) OnGameOver.Invoke();
    AfterLoss();
}

void StageEngine::Revive() {
    ActiveSelection();
    // currentStage has not moved since the loss, so the same stage is offered in a new shuffle
    // without replaying its lead-in.
    if (const StageData* stage = CurrentStage()) Play(stage->prepareAsset, 1);
}

// With order_ as {2, 0, 1}, button 0 shows choice 2. Before the first offer order_ is empty and
// the answer is -1.
int StageEngine::ShownChoice(int button) const {
    if (button < 0 || button >= static_cast<int>(order_.size())) return -1;
    return order_[static_cast<std::size_t>(button)];
}

bool StageEngine::IsRightChoice(int choice) const {
    const StageData* stage = CurrentStage();
    if (!stage || choice < 0 || choice >= static_cast<int>(stage->listChoiceData.size())) return false;
    // The clip's marker alone decides; a choice without a clip counts as wrong.
    return HasMarker(stage->listChoiceData[static_cast<std::size_t>(choice)].choiceAsset, "SignalNextStage");
}

}  // namespace zedu
