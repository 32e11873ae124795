// The panels of a playing level, from content/UI: the choice HUD (UIGame.json: progress
// nodes, level numbers, the choose bar with three cards of UI/Game/ButtonChoice.json, the
// caption strip and the block panel in front of the bar), the lose card (UILose.json) and the
// revive offer (UIRevive.json), and the pause panel (UIPause.json) in front of them.
#include "app/scene_parts.h"
#include "platform/res/resources.h"

namespace zedu {

void BuildLevelPanels(SceneContext& ctx) {
    Instantiate("UI/UIGame", ctx.canvas);
    Instantiate("UI/UILose", ctx.canvas);
    Instantiate("UI/UIRevive", ctx.canvas);
    Instantiate("UI/UIPause", ctx.canvas);
}

}  // namespace zedu
