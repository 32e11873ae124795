#pragma once
// A campaign level: the stage engine with the campaign's rules on top. Between stages an
// interstitial may show, the camera shakes where a clip says so, every offer and pick is
// reported to analytics, the last stage won wins the level, and a loss at the last stage
// offers a revive by rewarded video. There is no rule of right or wrong here, only the
// markers; what is shown listens to the engine's events.
#include "campaign/camera_controller.h"
#include "campaign/stage_engine.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class LevelManager : public StageEngine {
public:
    static constexpr float kShakeDuration = 0.25f;
    static constexpr float kShakePower = 0.25f;

    bool useHelp = false;
    Ref<CameraController> cameraController;
    Ref<Transform> endingPoint;

    LevelManager() : StageEngine(/*ownWrap=*/false) {}

    template <class V>
    void Fields(V& v) {
        v("endingPoint", endingPoint);
        v("mainCharacter", mainCharacter);
        v("listStageData", listStageData);
    }

    void Init() override;
    // Marker operations, bound by name on the level's timeline.
    void SignalEnableUI();
    void SignalNextStage();
    void SignalGameOver();
    void SignalCamShake();

    Transform* EndingPoint() const override { return endingPoint.Get(); }

    void Awake() override;

private:
    // A level that breaks the stage contract plays as far as it can; the log says what is wrong.
    void ReportBrokenContract() const;
    void ContinueToStage() override;
    void AfterLoss() override;
    void Revive() override;
    void Won();
};

}  // namespace zedu
