// The level's panels as the offscreen renderer draws them: the HUD with its progress and
// cards, a pick with its result, the revive offer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/theme.h"
#include "campaign/level_world.h"
#include "screens/ui_lose.h"
#include "screens/ui_revive.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/screen_check.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

constexpr int kLevelPanelsRenderW = 540, kLevelPanelsRenderH = 960;  // half the canvas

// Draws the panels offscreen and samples single pixels at canvas points. A test sets up a panel,
// lets it settle, takes a Shot and compares spots with the expected colours.
class LevelPanelsRenderTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the renderer goes before the world. The engine
    // must let go of it first, or it would hold a dangling pointer while the world is torn down.
    ~LevelPanelsRenderTest() override { world.ads.engine.engine().SetRenderer(nullptr); }
    std::optional<Texture> Shot(const std::string& name) {
        // Runs a frame so that the picture includes changes made just before the call.
        world.Step();
        EXPECT_CLEAN_SCREEN(*renderer, world.ads.engine.engine()) << name;
        std::string path = dir / name, err;
        EXPECT_TRUE(renderer->Screenshot(path, err)) << err;
        // Setting ZEDU_KEEP_SHOTS to a directory keeps a copy of each picture there; the result of
        // this extra save is not checked.
        if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer->Screenshot(std::string(keep) + "/" + name, err);
        SdlImageCodec codec;
        return codec.Load(path, err);
    }
    // The pixel at a canvas point (canvas units from the bottom left).
    static Color32 At(const std::optional<Texture>& t, Vec2 p) {
        // Scales canvas units to pixels and cuts off the fraction: canvas point (540, 960) reads
        // pixel (270, 480). The optional is not checked here, so callers assert that the shot
        // exists first.
        return t->GetPixel(static_cast<int>(p.x * kLevelPanelsRenderW / 1080), static_cast<int>(p.y * kLevelPanelsRenderH / 1920));
    }
    static bool Near(Color32 a, Color c) {
        // Compares on the 0 to 255 scale, rounding the float: 0.5 becomes 128, so 120 to 136 pass.
        // Alpha is ignored.
        auto d = [](std::uint8_t v, float f) { return std::abs(v - static_cast<int>(f * 255 + 0.5f)); };
        return d(a.r, c.r) <= 8 && d(a.g, c.g) <= 8 && d(a.b, c.b) <= 8;
    }
    Vec2 Centre(GameObject* go) { return go->rectTransform()->WorldRect().Center(); }

    test::LevelWorld world;
    // Must stay declared after world, because the initializer hands the new renderer to the
    // world's engine.
    std::unique_ptr<IRenderer> renderer = [this] {
        auto r = CreateOffscreenRenderer(kLevelPanelsRenderW, kLevelPanelsRenderH);
        world.ads.engine.engine().SetRenderer(r.get());
        return r;
    }();
    test::TempDir dir;
};

TEST_F(LevelPanelsRenderTest, TheHudShowsProgressCardsAndResults) {
    UIGame* hud = world.hud();
    hud->Init(4, 12, 13);
    hud->SetStageProcess(0, true);
    hud->SetStageProcess(1, false);
    int picked = 0;
    // The cards share one counter, so it shows that exactly one callback ran, not which one.
    hud->UpdateButtonChoice({{theme::Picture("UI/Logo/Zedu"), [&] { ++picked; }},
                             {theme::Picture("UI/Logo/Duzozi"), [&] { ++picked; }},
                             {theme::Picture("UI/Logo/Moon"), [&] { ++picked; }}});
    world.RunFor(0.5f);
    auto offer = Shot("hud-offer.png");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(Near(At(offer, Centre(hud->nodeStageArray[0]->gameObject())), Color::RGBA8(123, 207, 49)));
    EXPECT_TRUE(Near(At(offer, Centre(hud->nodeStageArray[1]->gameObject())), Color::RGBA8(216, 62, 48)));
    EXPECT_TRUE(Near(At(offer, Centre(hud->labelCurrentStage->gameObject()) + Vec2{40, 0}), theme::kSun));
    // The three cards side by side, centred: the middle one on the screen's centre line.
    Vec2 middle = Centre(hud->listButton[1]->gameObject());
    EXPECT_NEAR(middle.x, 540, 1);
    // Samples the lower left of the card, away from the picture in its middle.
    EXPECT_TRUE(Near(At(offer, Centre(hud->listButton[0]->gameObject()) + Vec2{-120, -110}), theme::kCream));

    // The tap comes first because the result is shown on the card that was picked.
    world.Tap(hud->listButton[1]->gameObject());
    hud->UpdateChoiceResult(true);
    world.RunFor(0.6f);
    auto result = Shot("hud-result.png");
    ASSERT_TRUE(result);
    EXPECT_EQ(picked, 1);
    // The badge on the picked card's corner is the right-result green.
    Vec2 badge = Centre(hud->listButton[1]->iconState->gameObject());
    EXPECT_TRUE(Near(At(result, badge + Vec2{0, 25}), Color::RGBA8(123, 207, 49)));
}

TEST_F(LevelPanelsRenderTest, TheReviveOfferCountsDown) {
    UIRevive* revive = UIManager::Get<UIRevive>();
    int revived = 0;
    revive->Init([&] { ++revived; });
    world.RunFor(2.0f);
    auto shot = Shot("revive.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(revive->labelRemain->text(), "3");
    EXPECT_TRUE(revive->buttonNoThank->gameObject()->activeInHierarchy());
    // Reads the button's face far to the left of its centre.
    EXPECT_TRUE(Near(At(shot, Centre(revive->buttonAds->gameObject()) + Vec2{-250, 0}), theme::kMint));
}

TEST_F(LevelPanelsRenderTest, TheLoseCardSaysSo) {
    UIManager::Get<UILose>()->Init();
    auto shot = Shot("lose.png");
    ASSERT_TRUE(shot);
    // Maps to pixel (95, 480). The only frame run before this picture is the one inside Shot, so
    // the card must already be in place by then.
    EXPECT_TRUE(Near(At(shot, {540 - 350, 960}), theme::kCream));  // the card's face
    EXPECT_TRUE(Near(At(shot, {540 - 55, 1280}), Color::RGBA8(216, 62, 48)));  // the badge on its top edge
}

}  // namespace
}  // namespace zedu
