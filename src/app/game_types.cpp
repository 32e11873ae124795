/*
 * Holds no registrations of its own but calls one function per module, the platform's two before
 * the game's six, so a new type belongs in its module's function.
 */
#include "app/game_types.h"

#include "analytics/analytics_types.h"
#include "campaign/campaign_types.h"
#include "core/core_types.h"
#include "outfits/outfit_types.h"
#include "platform/res/component_registry.h"
#include "platform/services/ad_overlay.h"
#include "puzzle/puzzle_types.h"
#include "screens/screen_types.h"

namespace zedu {

void RegisterGameTypes() {
    RegisterEngineComponents();
    RegisterServiceComponents();
    RegisterCoreTypes();
    RegisterAnalyticsTypes();
    RegisterCampaignTypes();
    RegisterOutfitTypes();
    RegisterPuzzleTypes();
    RegisterScreenTypes();
}

}  // namespace zedu
