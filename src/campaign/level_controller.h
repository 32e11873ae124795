#pragma once
// The stage engine without presentation: the same stages, clips and markers as a campaign
// level, but every step is reported to subscribers, who decide what to show and what
// follows a loss. No panels, ads, analytics or camera here.
#include <cstdint>
#include <vector>

#include "campaign/choice_option.h"
#include "campaign/main_character.h"
#include "campaign/stage_data.h"
#include "platform/anim/timeline_player.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class LevelController : public Component {
public:
    static constexpr float kResultDelay = 1.0f;

    Event<void()> OnGameOver;        // the level is lost, 1.0 s after the game-over marker
    Event<void()> OnLevelEnded;      // a wrong choice's clip reached its game-over marker
    Event<void()> OnLevelCompleted;  // the last stage was passed
    Event<void()> OnStageEnded;      // a right choice's clip reached its next-stage marker
    Event<void(int)> OnStageChanged;  // the new stage index
    Event<void(const ChoiceOptionList&)> OnActiveSelection;  // the shuffled options to show
    std::int32_t currentStage = -1;
    Ref<TimelinePlayer> timelinePlayer;
    Ref<Transform> endingPosition;
    MainCharacter mainCharacter = MainCharacter::Zedu;
    std::vector<StageData> listStageData;

    template <class V>
    void Fields(V& v) {
        v("endingPosition", endingPosition);
        v("mainCharacter", mainCharacter);
        v("listStageData", listStageData);
    }

    void Init();
    void ActiveSelection();  // bound to the lead-in's marker
    void NextStage();        // bound to a right choice's marker
    void GameOver();         // bound to a wrong choice's marker
    void Revive();

    void Awake() override;

private:
    ChoiceOption GetChoiceData(int index);
    void Play(const TimelineAssetPtr& clip, float normalize);
    void Schedule(float delay, Action callback);
    void AfterRight();
    void AfterWrong();
    const StageData* CurrentStage() const;

    ChoiceOptionList options_;
};

}  // namespace zedu
