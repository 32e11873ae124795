#include <gtest/gtest.h>

#include "campaign/campaign_world.h"
#include "campaign/game_manager.h"
#include "campaign/level_controller.h"
#include "campaign/test_level.h"
#include "screens/level_controller_owner.h"
#include "screens/ui_game.h"
#include "screens/ui_revive.h"
#include "screens/ui_win.h"

namespace zedu {
namespace {

// Level 1 made anew as a template on the bare engine with its owner (choice 0 leads on at
// stage 1, choice 1 at stage 2), over the world's built levels.
void LoadControllerLevel1(test::CampaignWorld& world) {
    Templates::Register("Campaign/Level1", [](Scene& s, Transform* parent) -> GameObject* {
        auto* level = test::BuildLevel<LevelController>(s, {{2, 0}, {2, 1}}, true, parent);
        level->mainCharacter = MainCharacter::Duzozi;
        s.BeginLoad();
        level->gameObject()->AddComponent<LevelControllerOwner>()->level = level;
        s.EndLoad();
        return level->gameObject();
    });
    GameManager::LoadLevel();
    world.Step();
}

TEST(ControllerLevel, TheCampaignKeepsALevelOnTheBareEngineAndPlaysItToAWin) {
    test::CampaignWorld world;
    LoadControllerLevel1(world);
    // Kept behind the home screen, not destroyed for want of a LevelManager.
    EXPECT_FALSE(GameManager::levelManager());
    ASSERT_TRUE(GameManager::levelController());
    EXPECT_TRUE(world.IsOpen<UIHome>());

    ASSERT_TRUE(world.PlayToWin());
    EXPECT_EQ(test::CampaignWorld::Progress()->levelHighest, 2);
    EXPECT_EQ(GameManager::currentData(), 2);
    // The HUD showed both stages passed.
    UIGame* hud = UIManager::Get<UIGame>();
    ASSERT_TRUE(hud);
    for (int stage = 0; stage < 2; ++stage)
        EXPECT_EQ(hud->nodeStageArray[static_cast<std::size_t>(stage)]->color, Color::RGBA8(123, 207, 49)) << stage;
}

TEST(ControllerLevel, ALossOnTheBareEngineMeetsTheOwnersReviveOffer) {
    test::CampaignWorld world;
    LoadControllerLevel1(world);
    ASSERT_TRUE(world.Tap("Canvas/UIHome/Content/TapToStart"));
    // Wrong at the first stage: the owner offers a revive at any stage, unlike a campaign level.
    ASSERT_TRUE(world.Choose(false));
    EXPECT_TRUE(world.RunUntil([] { return test::CampaignWorld::IsOpen<UIRevive>(); }, 5));
    EXPECT_EQ(GameManager::levelController()->currentStage, 0);
}

}  // namespace
}  // namespace zedu
