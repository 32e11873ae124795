// A level in the whole game scene, driven by a scenario as a player would play it: the
// backdrop behind the lose card and the revive offer, and what can be pressed when.
#include <gtest/gtest.h>

#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "campaign/test_level.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

TEST(GameSceneLevel, AScenarioLosesTheLastStageAndMeetsTheReviveOffer) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);  // past the loading screen
    auto* level = test::BuildLevel<LevelManager>(t.scene(), {{2, 0}});
    GameManager::levelManager() = level;
    GameManager::TapToStart();

    std::vector<std::string> printed;
    HeadlessOptions o;
    o.script = ParseScript(
                   "await Canvas/UIGame/Content/ChooseBar\n"
                   "wait 0.1\n"
                   "buttons\n"
                   "choose wrong\n"
                   "await Canvas/UILose/Content 5\n"
                   "buttons\n"  // the backdrop lies in front of the HUD
                   "await Canvas/UIRevive/Content 5\n"
                   "buttons\n"  // only the video at first
                   "wait 1.6\n"
                   "buttons\n",
                   "s.txt")
                   .actions;
    o.print = [&](const std::string& line) { printed.push_back(line); };
    HeadlessResult r = HeadlessRunner(t.engine(), std::move(o)).Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    const std::string cards = "Canvas/UIGame/Content/ChooseBar/Buttons/ButtonChoice";
    const std::string card = "Canvas/UIRevive/Content/Card/";
    const std::string hud = "Canvas/UIGame/Content/";
    // The HUD's own buttons (fast, pause, the scene behind) lie behind the cards.
    EXPECT_EQ(printed, (std::vector<std::string>{cards + "1", cards + "0", hud + "ButtonFast", hud + "ButtonPause",
                                                 hud + "Scene", card + "ButtonAds", card + "ButtonNoThank",
                                                 card + "ButtonAds"}));
}

}  // namespace
}  // namespace zedu
