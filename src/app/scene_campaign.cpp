// The campaign's panels, from content/UI: the home hub over the loaded level (UIHome.json) and
// the level list (UILevel.json, one UI/Campaign/ButtonLevel.json a level), behind the level's
// own panels; the win ribbon (UIWin.json), the campaign's ending (UIEnding.json), the settings
// (UISetting.json), the rating card (UIRating.json) and the question before quitting
// (UIQuit.json), in front of them; the grown-ups' question (UIParentalGate.json) in front of
// every screen that may link out of the game. Every button has a fixed name, so a scenario or a test
// taps it by its path.
#include "app/scene_parts.h"
#include "platform/res/resources.h"

namespace zedu {

void BuildHomePanels(SceneContext& ctx) {
    Instantiate("UI/UIHome", ctx.canvas);
    Instantiate("UI/UILevel", ctx.canvas);
}

void BuildResultPanels(SceneContext& ctx) {
    Instantiate("UI/UIWin", ctx.canvas);
    Instantiate("UI/UIEnding", ctx.canvas);
    Instantiate("UI/UISetting", ctx.canvas);
    Instantiate("UI/UIRating", ctx.canvas);
    Instantiate("UI/UIQuit", ctx.canvas);
}

void BuildParentalGate(SceneContext& ctx) { Instantiate("UI/UIParentalGate", ctx.canvas); }

}  // namespace zedu
