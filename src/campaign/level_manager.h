#pragma once
// Plays a campaign level as a sequence of stages on the level's timeline. Each stage's
// lead-in reaches a marker that offers its choices, shuffled, on the HUD; the pick plays
// that choice's clip, whose own marker says what follows: the next stage, or a lost level.
// There is no rule of right or wrong here, only the markers.
#include <cstdint>
#include <vector>

#include "campaign/camera_controller.h"
#include "campaign/choice_option.h"
#include "campaign/main_character.h"
#include "campaign/stage_data.h"
#include "platform/anim/timeline_player.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class LevelManager : public Component {
public:
    static constexpr float kResultDelay = 1.0f;
    static constexpr float kShakeDuration = 0.25f;
    static constexpr float kShakePower = 0.25f;

    bool useHelp = false;
    std::int32_t currentStage = -1;
    Ref<CameraController> cameraController;
    Ref<TimelinePlayer> timelinePlayer;
    Ref<Transform> endingPoint;
    MainCharacter mainCharacter = MainCharacter::Zedu;
    std::vector<StageData> listStageData;

    template <class V>
    void Fields(V& v) {
        v("endingPoint", endingPoint);
        v("mainCharacter", mainCharacter);
        v("listStageData", listStageData);
    }

    void Init();
    // Marker operations, bound by name on the level's timeline.
    void SignalEnableUI();
    void SignalNextStage();
    void SignalGameOver();
    void SignalCamShake();

    // The choice shown on HUD button `button` in the current offer, or -1.
    int ShownChoice(int button) const;
    // Whether choice `choice` of the current stage leads on: its clip has the next-stage marker.
    bool IsRightChoice(int choice) const;

    void Awake() override;

private:
    void ActiveSelection();
    ChoiceOption GetChoiceData(int index);
    void Play(const TimelineAssetPtr& clip, float normalize);
    void Schedule(float delay, Action callback);
    // A level that breaks the stage contract plays as far as it can; the log says what is wrong.
    void ReportBrokenContract() const;
    void PlayCurrentStage();
    void AfterRight();
    void AfterWrong();
    void Revive();
    const StageData* CurrentStage() const;
    int StageCount() const { return static_cast<int>(listStageData.size()); }

    std::vector<int> order_;         // choice indices in the order they are offered
    ChoiceOptionList options_;
};

}  // namespace zedu
