// Every panel of the game as the player sees it, drawn offscreen in a state the campaign
// reaches, and compared pixel for pixel with the picture kept in tests/app/golden: the home
// hub, the level list with its buttons, the settings, the rating card and the parental gate,
// the win ribbon, the level's HUD with its cards, the lose card, the revive offer, the pause
// panel, the ending, the question before quitting, the wardrobe with its cards and the puzzle screen's two views with their
// cards and board.
#include <gtest/gtest.h>

#include <memory>

#include "campaign/campaign_world.h"
#include "screens/ui_ending.h"
#include "screens/ui_puzzle.h"
#include "screens/ui_quit.h"
#include "screens/ui_rating.h"
#include "screens/ui_revive.h"
#include "screens/ui_wardrobe.h"
#include "support/golden_picture.h"
#include "support/screen_check.h"

namespace zedu {
namespace {

using test::CampaignWorld;

constexpr int kPanelDocumentsRenderW = 540, kPanelDocumentsRenderH = 960;  // half the canvas

class PanelDocuments : public ::testing::Test {
protected:
    PanelDocuments() {
        test::StoreProgress(store, 12);
        world = std::make_unique<CampaignWorld>(&store);
        renderer = CreateOffscreenRenderer(kPanelDocumentsRenderW, kPanelDocumentsRenderH);
        world->engine.engine().SetRenderer(renderer.get());
    }
    ~PanelDocuments() override { world->engine.engine().SetRenderer(nullptr); }

    // The next frame, exactly as the golden picture has it.
    void ExpectGolden(const std::string& name, const std::vector<std::string>& rolling = {}) {
        world->Step();
        test::ExpectLikeGolden(*renderer, name, 0, 0);
        EXPECT_CLEAN_SCREEN(*renderer, world->engine.engine(), rolling) << name;
    }
    bool Tap(const std::string& path) { return world->Tap(path); }

    MemoryPrefStore store;
    std::unique_ptr<CampaignWorld> world;
    std::unique_ptr<IRenderer> renderer;
    int revived = 0;
    Action onRevive = [this] { ++revived; };
};

TEST_F(PanelDocuments, HomeLevelListSettingsAndRating) {
    world->RunFor(0.5f);
    ExpectGolden("panel_home.png");

    ASSERT_TRUE(Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    world->RunFor(0.5f);
    ExpectGolden("panel_levels.png");
    ASSERT_TRUE(Tap("Canvas/UILevel/Content/ButtonClose"));
    world->RunFor(0.5f);

    ASSERT_TRUE(Tap("Canvas/UIHome/Content/Top/ButtonSetting"));
    ASSERT_TRUE(Tap("Canvas/UISetting/Content/Card/Sound/Switch"));
    ASSERT_TRUE(Tap("Canvas/UISetting/Content/Card/Music/Minus"));
    ASSERT_TRUE(Tap("Canvas/UISetting/Content/Card/Music/Minus"));
    world->RunFor(0.3f);
    ExpectGolden("panel_settings.png");
    ASSERT_TRUE(Tap("Canvas/UISetting/Content/Card/ButtonClose"));
    world->RunFor(0.5f);

    UIManager::Get<UIRating>()->Open();
    world->RunFor(0.3f);
    ExpectGolden("panel_rating.png");

    ASSERT_TRUE(Tap("Canvas/UIRating/Content/Card/ButtonYes"));
    world->RunFor(0.3f);
    ExpectGolden("panel_parental_gate.png");
}

TEST_F(PanelDocuments, HudWinLoseAndRevive) {
    ASSERT_TRUE(Tap("Canvas/UIHome/Content/TapToStart"));
    ASSERT_TRUE(world->RunUntil(&CampaignWorld::ChoicesOffered));
    world->RunFor(0.5f);
    ExpectGolden("panel_hud.png");
    ASSERT_TRUE(world->Choose(true));
    ASSERT_TRUE(world->Choose(true));
    ASSERT_TRUE(world->RunUntil(&CampaignWorld::IsOpen<UIWin>));
    world->RunFor(0.6f);
    ExpectGolden("panel_win.png");

    UIManager::Get<UIWin>()->Close();
    UIManager::Get<UIGame>()->Close();
    UIManager::Get<UILose>()->Init();
    world->RunFor(0.3f);
    ExpectGolden("panel_lose.png");
    UIManager::Get<UILose>()->Close();

    UIManager::Get<UIRevive>()->Init(onRevive);
    world->RunFor(2.0f);
    ExpectGolden("panel_revive.png");
}

TEST_F(PanelDocuments, PauseAndTheEnding) {
    ASSERT_TRUE(Tap("Canvas/UIHome/Content/TapToStart"));
    world->RunFor(0.3f);
    ASSERT_TRUE(Tap("Canvas/UIGame/Content/ButtonPause"));
    world->RunFor(0.5f);
    ExpectGolden("panel_pause.png");
    ASSERT_TRUE(Tap("Canvas/UIPause/Content/Card/ButtonHome"));

    UIManager::Get<UIEnding>()->Init();
    world->RunFor(UIEnding::kButtonsDelay + 0.5f);
    ExpectGolden("panel_ending.png", {"Canvas/UIEnding/Content/Credits/Roll"});
}

TEST_F(PanelDocuments, TheQuestionBeforeQuitting) {
    world->Back();
    world->RunFor(0.5f);
    ASSERT_TRUE(CampaignWorld::IsOpen<UIQuit>());
    ExpectGolden("panel_quit.png");
}

TEST_F(PanelDocuments, WardrobeAndPuzzle) {
    ASSERT_TRUE(Tap("Canvas/UIHome/Content/Buttons/ButtonCloths"));
    ASSERT_TRUE(world->RunUntil(&CampaignWorld::IsOpen<UIWardrobe>, 5));
    world->RunFor(0.5f);
    ExpectGolden("panel_wardrobe.png");
    ASSERT_TRUE(Tap("Canvas/UIWardrobe/Content/Tabs/Tab1"));
    ASSERT_TRUE(Tap("Canvas/UIWardrobe/Content/Cards/Row/Card1"));
    world->RunFor(0.5f);
    ExpectGolden("panel_wardrobe_pants.png");
    ASSERT_TRUE(Tap("Canvas/UIWardrobe/Content/ButtonHome"));
    ASSERT_TRUE(world->RunUntil(&CampaignWorld::IsOpen<UIHome>, 5));
    world->RunFor(0.5f);

    ASSERT_TRUE(Tap("Canvas/UIHome/Content/Buttons/ButtonPuzzle"));
    ASSERT_TRUE(world->RunUntil(&CampaignWorld::IsOpen<UIPuzzle>, 5));
    world->RunFor(0.5f);
    ExpectGolden("panel_puzzle_levels.png");
    ASSERT_TRUE(Tap("Canvas/UIPuzzle/Content/Levels/List/Grid/ButtonPuzzleLevel1"));
    world->RunFor(0.5f);
    ExpectGolden("panel_puzzle_game.png");
}

}  // namespace
}  // namespace zedu
