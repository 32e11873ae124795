#pragma once
// The panels' side of the campaign flow: opens and closes the panels the campaign's events
// ask for (home, HUD, win, lose, rating, wardrobe, level list, the closing transition) and
// closes the top panel on the back key. The panel manager listens through this while it lives.
namespace zedu {

class CampaignScreens {
public:
    static constexpr const char* kLevelNotLoaded = "This level could not be loaded";

    static void Listen(bool on);
    // `choose right` / `choose wrong` in scenarios: the shown card that wins or loses.
    static void RegisterScenarioTargets();
};

}  // namespace zedu
