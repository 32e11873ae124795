/*
 * Looks the session up through the running engine and makes it on first use; the free functions
 * give callers one part of it by reference.
 */
#include "session/session.h"

#include <memory>
#include <stdexcept>

#include "platform/app/engine.h"

namespace zedu {

Session& Session::Current() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("the game session is reached with no engine running");
    if (void* session = engine->gameSession()) return *static_cast<Session*>(session);
    auto made = std::make_shared<Session>();
    // Taken before the move below, which leaves made empty; the engine then keeps the object
    // alive.
    Session& session = *made;
    engine->SetGameSession(std::move(made));
    return session;
}

CoreState& CurrentCore() { return Session::Current().core; }
OutfitCatalogues& CurrentOutfitCatalogues() { return Session::Current().outfits; }
AnalyticsState& CurrentAnalytics() { return Session::Current().analytics; }
AdState& CurrentAds() { return Session::Current().ads; }
CampaignState& CurrentCampaign() { return Session::Current().campaign; }

}  // namespace zedu
