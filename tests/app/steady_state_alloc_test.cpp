// Counts heap allocations over steady-state frames of the running start-up scene.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "campaign/scroll_background.h"
#include "campaign/test_level.h"
#include "screens/ui_game.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_win.h"
#include "screens/ui_ending.h"
#include "screens/ui_pause.h"
#include "core/game_update.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/app/input.h"
#include "platform/anim/skeleton_view.h"
#include "platform/object/rect_transform.h"
#include "screens/ui_loading.h"
#include "platform/sdl/sdl_renderer.h"
#include "screens/ui_puzzle.h"
#include "support/allocation_counter.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

struct Ticker {
    long frames = 0, late = 0, fixed = 0, fired = 0;
    void OnUpdate(float) { ++frames; }
    void OnLate() { ++late; }
    void OnFixed() { ++fixed; }
    void OnTimer(float) { ++fired; }
};

TEST(SteadyState, FramesOfTheRunningSceneAllocateNothing) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);  // past the loading screen
    std::vector<Ticker> tickers(200);
    for (std::size_t i = 0; i < tickers.size(); ++i) {
        Ticker* k = &tickers[i];
        GameUpdate::AddUpdate(Bind(k, &Ticker::OnUpdate));
        GameUpdate::AddLateUpdate(Bind(k, &Ticker::OnLate));
        GameUpdate::AddFixedUpdate(Bind(k, &Ticker::OnFixed));
        if (i % 4 == 0) GameUpdate::Subscribe(Bind(k, &Ticker::OnTimer), 0.05f + 0.01f * (i % 7), i % 8 == 0);
    }
    t.Steps(5);  // let every list settle

    g_allocations = 0;
    g_counting = true;
    t.Steps(600);
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(tickers[0].frames, 605);
    EXPECT_GT(tickers[0].fired, 50);
    EXPECT_GT(tickers[0].fixed, 400);
}

long AllocationsOver(test::TestEngine& t, int frames);

// The home hub breathing over a level, the level list laid out, the win panel celebrating.
TEST(SteadyState, TheCampaignPanelsAllocateNothingPerFrame) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);  // past the loading screen, to the home screen
    ASSERT_TRUE(UIManager::Get<UIHome>()->isOpen());
    auto count = [&](int frames) {
        t.Steps(5);
        g_allocations = 0;
        g_counting = true;
        t.Steps(frames);
        g_counting = false;
        return g_allocations.load();
    };
    EXPECT_EQ(count(300), 0) << "home";
    Input::QueueKeyDown(KeyCode::Tab);  // the keyboard focus, its ring drawn every frame
    t.Step();
    ASSERT_TRUE(t.engine().eventSystem().ShownFocus(t.scene()));
    EXPECT_EQ(count(300), 0) << "home, with the focus ring";
    UIManager::Get<UILevel>()->Open();
    EXPECT_EQ(count(300), 0) << "level list";
    UIManager::Get<UILevel>()->Close();
    UIManager::Get<UIWin>()->Init(MainCharacter::Duzozi);
    EXPECT_EQ(count(300), 0) << "win";
    UIManager::Get<UIWin>()->Close();
    // The ending: the credits rolling, the postcards travelling, both friends cheering.
    UIManager::Get<UIEnding>()->Init();
    t.RunFor(UIEnding::kButtonsDelay + 0.5f);
    EXPECT_EQ(count(600), 0) << "ending";
}

// A level held behind the pause panel, and the same level played on after it.
TEST(SteadyState, APausedLevelAllocatesNothing) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);
    auto* level = test::BuildLevel<LevelManager>(t.scene(), {{3, 0}, {2, 1}});
    GameManager::levelManager() = level;
    GameManager::TapToStart();
    t.RunFor(0.2f);
    GameManager::PauseLevel();
    ASSERT_TRUE(UIManager::Get<UIPause>()->isOpen());
    t.Steps(5);
    EXPECT_EQ(AllocationsOver(t, 300), 0);
    UIManager::Get<UIPause>()->Close();
    EXPECT_FALSE(GameManager::IsPaused());
}

struct Passes {
    long count = 0;
    void On(TrackEntry*) { ++count; }
};

// Posing and the draw read-out; the renderer's own walk is measured elsewhere.
TEST(SteadyState, PlayingSkeletonsAllocateNothing) {
    test::TestEngine t;
    Scene& s = t.scene();
    auto* world = s.CreateGameObject("Zedu")->AddComponent<SkeletonAnimation>();
    world->skeletonData = "Skeletons/Zedu";
    world->animationName = "walk";
    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    auto* view = s.CreateUIObject("Duzozi", canvas->transform())->AddComponent<SkeletonView>();
    view->skeletonData = "Skeletons/Duzozi";
    view->animationName = "talk";
    Passes passes;
    t.Step();
    view->state()->Complete.Add(Bind(&passes, &Passes::On));
    t.Steps(60);
    std::size_t drawn = world->DrawItems().size() + view->DrawItems().size();

    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 300; ++i) {
        t.Step();
        if (i == 150) world->PlayAnimation("cheer", true);  // a change of animation, and its mix
        drawn = std::min(drawn, world->DrawItems().size() + view->DrawItems().size());
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GE(passes.count, 3);  // five seconds of a 1.6 s loop
    EXPECT_GE(drawn, 30u);       // both characters were posed and read out every frame
}

// A level whose lead-in plays on while its choices are on the HUD, over a scrolling
// background: the frames of a player thinking over the choices.
TEST(SteadyState, APlayingLevelWithItsChoicesShownAllocatesNothing) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);
    auto* level = test::BuildLevel<LevelManager>(t.scene(), {{3, 0}, {2, 1}});
    auto lead = std::make_shared<TimelineAsset>(*level->listStageData[0].prepareAsset);
    lead->duration = 60;  // long enough to outlast the counted frames
    lead->Finish();
    level->listStageData[0].prepareAsset = lead;
    t.scene().BeginLoad();
    GameObject* back = t.scene().CreateGameObject("Background", level->transform());
    back->AddComponent<ScrollBackground>();
    t.scene().EndLoad();
    GameManager::levelManager() = level;
    GameManager::TapToStart();
    t.RunFor(1.0f);
    UIGame* hud = UIManager::Get<UIGame>();
    ASSERT_TRUE(hud->chooseBar->activeInHierarchy());
    t.Steps(5);

    g_allocations = 0;
    g_counting = true;
    t.Steps(600);
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_TRUE(level->timelinePlayer->isPlaying());
    EXPECT_TRUE(hud->chooseBar->activeInHierarchy());
}

long AllocationsOver(test::TestEngine& t, int frames) {
    g_allocations = 0;
    g_counting = true;
    t.Steps(frames);
    g_counting = false;
    return g_allocations.load();
}

// Drawn frames too: the scene walk, the draw list and the offscreen renderer reuse their
// storage, and text that does not change is neither copied nor rasterised again.
TEST(SteadyState, DrawnFramesAllocateNothing) {
    for (bool loading : {true, false}) {
        SCOPED_TRACE(loading ? "the loading screen" : "the screen after it");
        test::TestEngine t;
        std::string err;
        auto renderer = SdlRenderer::CreateOffscreen(540, 960, err);
        ASSERT_TRUE(renderer) << err;
        t.engine().SetRenderer(renderer.get());
        BuildGameScene(t.scene());
        t.Step();
        ASSERT_NE(UIManager::Get<UILoading>(), nullptr);
        if (loading) UIManager::Get<UILoading>()->estimate = 1e9f;  // the loading screen stays up
        // Every picture converted, every label rasterised, the services settled; behind the home
        // screen the level's characters have been through their idle loops (blinks and all).
        t.RunFor(loading ? 4.0f : 12.0f);
        std::uint64_t frames = renderer->stats().frames;
        EXPECT_EQ(AllocationsOver(t, 300), 0);
        EXPECT_EQ(renderer->stats().frames, frames + 300);
        EXPECT_GT(renderer->drawList().items.size(), loading ? 10u : 2u);
        t.engine().SetRenderer(nullptr);
    }
}

// The ending drawn: the rolling credits and the travelling postcards move every frame.
TEST(SteadyState, TheEndingDrawnAllocatesNothing) {
    test::TestEngine t;
    std::string err;
    auto renderer = SdlRenderer::CreateOffscreen(540, 960, err);
    ASSERT_TRUE(renderer) << err;
    t.engine().SetRenderer(renderer.get());
    BuildGameScene(t.scene());
    t.RunFor(4.0f);
    UIManager::Get<UIEnding>()->Init();
    t.RunFor(21);  // every postcard has come into view once (the strip travels for 20 s)
    EXPECT_EQ(AllocationsOver(t, 300), 0);
    EXPECT_GT(renderer->drawList().items.size(), 20u);
    t.engine().SetRenderer(nullptr);
}

// The puzzle screen's game view with a dealt board, the player looking at it.
TEST(SteadyState, ThePuzzleViewWithADealtBoardAllocatesNothing) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);
    UIPuzzle* puzzle = UIManager::Get<UIPuzzle>();
    ASSERT_TRUE(puzzle);
    puzzle->Open();
    puzzle->ButtonPuzzleLevelCallback(1);
    ASSERT_TRUE(puzzle->puzzleContent->activeInHierarchy());
    ASSERT_TRUE(puzzle->puzzleCore->IsDealt());
    t.Steps(5);

    g_allocations = 0;
    g_counting = true;
    t.Steps(600);
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_TRUE(puzzle->puzzleCore->IsSettled());
}

}  // namespace
}  // namespace zedu
