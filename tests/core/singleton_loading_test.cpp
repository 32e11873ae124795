/*
 * Steps a loading panel frame by frame and checks its progress bar, its callback and the hand-over
 * between its logo animations. MakeLoading wires the panel, and the test then runs a frame before
 * Init to start the dispatcher that drives the progress. The panel destroys itself when it
 * finishes, so anything read afterwards goes through Ref or UIManager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_update.h"
#include "screens/ui_loading.h"
#include "platform/ui/image.h"
#include "support/skeleton_fixture.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

struct Loaded {
    int calls = 0;
    void On() { ++calls; }
};

// A loading panel with a bar and a logo, built the way the scene builds it.
UILoading* MakeLoading(Scene& s, float estimate) {
    s.BeginLoad();
    s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();
    s.CreateGameObject("UIManager")->AddComponent<UIManager>();
    GameObject* root = s.CreateUIObject("UILoading");
    GameObject* content = s.CreateUIObject("Content", root->transform());
    // The content starts hidden, with the bar and the logo beneath it.
    content->SetActive(false);
    auto* loading = root->AddComponent<UILoading>();
    loading->content = content;
    loading->estimate = estimate;
    auto* bar = s.CreateUIObject("Bar", content->transform())->AddComponent<ProgressBar>();
    loading->slider = bar;
    auto* logo = s.CreateUIObject("Logo", content->transform())->AddComponent<SkeletonView>();
    logo->SetSkeletonData(test::ParseSkeleton(R"({"bones": [{"name": "root"}],
        "animations": {"Start": {"duration": 0.5}, "Idle": {"duration": 1.0}}})"));
    loading->logo = logo;
    s.EndLoad();
    return loading;
}

TEST(UILoading, BarFillsFrameByFrameAndFinishesOnTheFifthFrame) {
    test::TestEngine t;
    UILoading* loading = MakeLoading(t.scene(), 1.0f);
    // A Ref turns false once its object is destroyed, whereas the plain pointer would be left
    // dangling.
    Ref<UILoading> ref = loading;
    Ref<ProgressBar> bar = loading->slider;
    Loaded l;
    t.Step(0.25f);  // starts the dispatcher
    loading->Init(Bind(&l, &Loaded::On));
    EXPECT_EQ(UIManager::Get<UILoading>(), loading);
    EXPECT_EQ(UIManager::Count(), 1);
    std::vector<float> shown;
    // With an estimate of 1 second and frames of 0.25 the bar shows 0, 0.25, 0.5 and 0.75. The
    // fifth step finishes and removes it, so five steps give four values.
    for (int i = 0; i < 5 && ref; ++i) {
        t.Step(0.25f);
        if (bar) shown.push_back(bar->value());
    }
    EXPECT_EQ(shown, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));  // the bar's object goes with the panel
    EXPECT_EQ(l.calls, 1);
    EXPECT_FALSE(ref);  // destroyed at the end of the finishing frame
    EXPECT_EQ(UIManager::Get<UILoading>(), nullptr);
    EXPECT_EQ(UIManager::Count(), 0);
    // More frames after the end must not call the callback a second time.
    t.Steps(10, 0.25f);
    EXPECT_EQ(l.calls, 1);
}

TEST(UILoading, FinishingCallsOnLoadedWhileStillOpenAndClearsIt) {
    test::TestEngine t;
    UILoading* loading = MakeLoading(t.scene(), 0.5f);
    t.Step();
    // Starts at -1 so that a callback that never ran cannot pass for an empty stack.
    int countInside = -1;
    loading->Init(Action([&] { countInside = UIManager::Count(); }));
    t.Steps(60);
    EXPECT_EQ(countInside, 1);  // the loading panel was still on the stack
}

TEST(UILoading, LogoPlaysStartOnceThenIdleLooping) {
    test::TestEngine t;
    // The long estimate keeps the panel alive while the logo changes animation.
    UILoading* loading = MakeLoading(t.scene(), 10.0f);
    t.Step();
    loading->Init(nullptr);
    AnimationState* logo = loading->logo->state();
    ASSERT_EQ(logo->GetCurrent(0)->name(), "Start");
    EXPECT_FALSE(logo->GetCurrent(0)->loop);
    // Forty frames last about 0.67 seconds, beyond the 0.5 of Start but well short of the
    // estimate.
    t.Steps(40, 1.0f / 60);  // past 0.5 s
    ASSERT_EQ(logo->GetCurrent(0)->name(), "Idle");
    EXPECT_TRUE(logo->GetCurrent(0)->loop);
    // The completion handler has been removed after its one use, so the end of each Idle loop does
    // not call it again.
    EXPECT_TRUE(logo->Complete.Empty());
}

}  // namespace
}  // namespace zedu
