#pragma once
// The one game session: what a run of the game keeps. It is made on first use while an
// engine runs, owned by that engine and gone when the engine shuts down, so a second run
// starts from nothing without any statics to reset.
#include <typeindex>
#include <utility>
#include <vector>

#include "ads/ad_state.h"
#include "analytics/analytics_state.h"
#include "campaign/campaign_state.h"
#include "core/core_state.h"
#include "outfits/outfit_catalogues.h"

namespace zedu {

class UIBehaviour;

// The panels of this run, as the panel manager keeps them.
struct OpenScreens {
    std::vector<UIBehaviour*> listBehaviourEnable;          // open panels; last = top
    // One panel per exact type, a flat map: the few panels are looked up every frame, and a
    // short list is read faster than a tree is walked.
    std::vector<std::pair<std::type_index, UIBehaviour*>> typeToBehaviour;
};

class Session {
public:
    // Declared bottom to top, so they go top first: the records, last, may still reach the
    // pause event as they go.
    CoreState core;
    OutfitCatalogues outfits;
    AnalyticsState analytics;
    AdState ads;
    CampaignState campaign;
    OpenScreens screens;

    // The running engine's session, made on the first call of that run. Reaching it with no
    // engine running is a programming error and throws.
    static Session& Current();
};

}  // namespace zedu
