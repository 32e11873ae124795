/*
 * Binds the names content uses for the campaign's components to their classes; a level document
 * spells these strings, so renaming one here leaves the documents that carry it without their
 * type.
 */
#include "campaign/campaign_types.h"

#include "campaign/camera_controller.h"
#include "campaign/level_camera.h"
#include "campaign/level_controller.h"
#include "campaign/level_manager.h"
#include "campaign/scroll_background.h"
#include "platform/res/component_registry.h"

namespace zedu {

void RegisterCampaignTypes() {
    RegisterComponent<CameraController>("CameraController");
    RegisterComponent<LevelCamera>("LevelCamera");
    RegisterComponent<LevelController>("LevelController");
    RegisterComponent<LevelManager>("LevelManager");
    RegisterComponent<ScrollBackground>("ScrollBackground");
}

}  // namespace zedu
