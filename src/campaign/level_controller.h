#pragma once
// The stage engine without presentation: the same stages, clips and markers as a campaign
// level, but every step is only reported to subscribers, who decide what to show and what
// follows a loss. No panels, ads, analytics or camera here.
#include "campaign/stage_engine.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class LevelController : public StageEngine {
public:
    Ref<Transform> endingPosition;

    LevelController() : StageEngine(/*ownWrap=*/true) {}

    template <class V>
    void Fields(V& v) {
        v("endingPosition", endingPosition);
        v("mainCharacter", mainCharacter);
        v("listStageData", listStageData);
    }

    Transform* EndingPoint() const override { return endingPosition.Get(); }

    void Awake() override;
};

}  // namespace zedu
