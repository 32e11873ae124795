#include "campaign/level_controller.h"

namespace zedu {

void LevelController::Awake() {
    // The same markers as a campaign level's, bound to the engine's own operations.
    if (TimelinePlayer* player = GetComponent<TimelinePlayer>()) {
        StageEngine* self = this;
        player->BindMarker("SignalEnableUI", Bind<&StageEngine::ActiveSelection>(self));
        player->BindMarker("SignalNextStage", Bind<&StageEngine::NextStage>(self));
        player->BindMarker("SignalGameOver", Bind<&StageEngine::GameOver>(self));
    }
}

}  // namespace zedu
