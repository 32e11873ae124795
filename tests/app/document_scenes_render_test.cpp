// The screens that are built from content documents look as they did when they were built in
// code: each is rendered offscreen and compared with the picture kept beside this test.
// Set ZEDU_UPDATE_GOLDEN=1 to write the pictures anew (after a deliberate change of look).
#include <gtest/gtest.h>

#include "ads/advertisement.h"
#include "app/scene_parts.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/services/ad_settings.h"
#include "platform/sdl/sdl_app.h"
#include "platform/ui/image.h"
#include "support/ads_scene.h"
#include "support/golden_picture.h"
#include "support/screen_check.h"
#include "support/test_engine.h"
#include "screens/ui_cutout.h"
#include "screens/ui_loading.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

constexpr int kDocumentScenesRenderW = 540, kDocumentScenesRenderH = 960;  // half the canvas

// Edges may round differently; a moved or recoloured widget changes thousands of pixels.
// Every screen also passes the screen check (no overlapping buttons, no clipped text).
void ExpectLikeGolden(IRenderer& renderer, Engine& engine, const std::string& name) {
    test::ExpectLikeGolden(renderer, name, kDocumentScenesRenderW * kDocumentScenesRenderH / 2000, 8);
    EXPECT_CLEAN_SCREEN(renderer, engine) << name;
}

// A picture behind every panel, so that a panel's shape and fading show against it (the
// toast's colour is close to the frame's own).
void PutBehindPanels(test::AdsScene& world) {
    Transform* canvas = world.scene().FindPath("Canvas")->transform();
    GameObject* go = world.scene().CreateUIObject("Behind", canvas);
    go->rectTransform()->Stretch();
    go->AddComponent<Image>()->SetSprite(Resources::LoadSprite("UI/Background"));
    go->transform()->SetAsFirstSibling();
}

TEST(DocumentScenes, TheLoadingScreenLooksAsBefore) {
    test::TestEngine t;
    auto renderer = CreateOffscreenRenderer(kDocumentScenesRenderW, kDocumentScenesRenderH);
    ASSERT_TRUE(renderer);
    t.engine().SetRenderer(renderer.get());
    BuildGameScene(t.scene());
    // The picture of the bar at 40 % with the logo half way through "Start": an estimate of
    // 2.5 s makes both at 1 s, whatever the shipped screen's estimate is.
    UILoading* loading = UIManager::Get<UILoading>();
    ASSERT_NE(loading, nullptr);
    loading->estimate = 2.5f;
    t.RunFor(1.0f);
    t.Step();
    ExpectLikeGolden(*renderer, t.engine(), "loading.png");
    t.engine().SetRenderer(nullptr);
}

TEST(DocumentScenes, TheRewardPanelLooksAsBefore) {
    test::AdsScene world;
    auto renderer = CreateOffscreenRenderer(kDocumentScenesRenderW, kDocumentScenesRenderH);
    ASSERT_TRUE(renderer);
    world.engine.engine().SetRenderer(renderer.get());
    UIRewardAd* panel = world.rewardPanel();
    ASSERT_NE(panel, nullptr);
    panel->Open();
    panel->Tween(40);
    world.engine.RunFor(0.6f);  // the counter has popped in, coins are on their way
    ExpectLikeGolden(*renderer, world.engine.engine(), "reward.png");
    world.engine.engine().SetRenderer(nullptr);
}

// The local network's full-screen ad part way through its countdown, over the banner.
TEST(DocumentScenes, TheAdScreenLooksAsBefore) {
    std::string error;
    ASSERT_TRUE(ParseAdSettings("latency=0,rewarded_seconds=10", Services::settings().ads, error)) << error;
    test::AdsScene world{nullptr, {.scriptedAds = false}};
    auto renderer = CreateOffscreenRenderer(kDocumentScenesRenderW, kDocumentScenesRenderH);
    ASSERT_TRUE(renderer);
    world.engine.engine().SetRenderer(renderer.get());
    world.engine.Steps(3);
    ASSERT_TRUE(world.adManager()->IsRewardedVideoAvailable());
    Advertisement::ShowRewardedVideo(nullptr, "Help");
    world.engine.RunFor(3, 0.1f);
    world.engine.Step();
    ExpectLikeGolden(*renderer, world.engine.engine(), "ad.png");
    world.engine.engine().SetRenderer(nullptr);
}

// The toast shortly after it popped in (scale, rise and fade under way), and again while it
// holds.
TEST(DocumentScenes, TheToastLooksAsBefore) {
    test::AdsScene world;
    auto renderer = CreateOffscreenRenderer(kDocumentScenesRenderW, kDocumentScenesRenderH);
    ASSERT_TRUE(renderer);
    world.engine.engine().SetRenderer(renderer.get());
    PutBehindPanels(world);
    UIWidget* toast = world.toast();
    ASSERT_NE(toast, nullptr);
    toast->Init("Watch Ad to get more.");
    world.engine.Steps(6, 0.025f);  // 0.15 s: still growing towards its overshoot
    ExpectLikeGolden(*renderer, world.engine.engine(), "toast_pop.png");
    world.engine.Steps(34, 0.025f);  // 1 s: held
    ExpectLikeGolden(*renderer, world.engine.engine(), "toast.png");
    world.engine.engine().SetRenderer(nullptr);
}

// The closing transition part way through its first shrink, its hole off the centre.
TEST(DocumentScenes, TheCutoutLooksAsBefore) {
    test::AdsScene world;
    auto renderer = CreateOffscreenRenderer(kDocumentScenesRenderW, kDocumentScenesRenderH);
    ASSERT_TRUE(renderer);
    world.engine.engine().SetRenderer(renderer.get());
    PutBehindPanels(world);
    UICutout* cutout = UIManager::Get<UICutout>();
    ASSERT_NE(cutout, nullptr);
    cutout->InitExtension(700, 1200, nullptr);  // a point of the canvas: there is no main camera
    cutout->Open();
    world.engine.Steps(8, 0.025f);  // 0.2 s of the 0.35 s shrink
    ExpectLikeGolden(*renderer, world.engine.engine(), "cutout.png");
    world.engine.Steps(8, 0.025f);  // down to the 160-unit hole
    ExpectLikeGolden(*renderer, world.engine.engine(), "cutout_small.png");
    world.engine.engine().SetRenderer(nullptr);
}

}  // namespace
}  // namespace zedu
