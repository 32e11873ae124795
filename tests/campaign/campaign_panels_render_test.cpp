// The campaign's panels as the offscreen renderer draws them: the level list's three looks,
// the win ribbon and its last-level form, the rating card above it, and the settings
// switches. ZEDU_KEEP_SHOTS=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/theme.h"
#include "screens/ui_rating.h"
#include "screens/ui_setting.h"
#include "campaign/campaign_world.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/screen_check.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

using test::CampaignWorld;

constexpr int kW = 540, kH = 960;  // half the canvas

class CampaignPanelsRenderTest : public ::testing::Test {
protected:
    explicit CampaignPanelsRenderTest(int levelHighest = 12) {
        test::StoreProgress(store, levelHighest);
        world = std::make_unique<CampaignWorld>(&store);
        renderer = CreateOffscreenRenderer(kW, kH);
        world->engine.engine().SetRenderer(renderer.get());
    }
    ~CampaignPanelsRenderTest() override { world->engine.engine().SetRenderer(nullptr); }

    std::optional<Texture> Shot(const std::string& name) {
        world->Step();
        EXPECT_CLEAN_SCREEN(*renderer, world->engine.engine()) << name;
        std::string path = dir / name, err;
        EXPECT_TRUE(renderer->Screenshot(path, err)) << err;
        if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer->Screenshot(std::string(keep) + "/" + name, err);
        SdlImageCodec codec;
        return codec.Load(path, err);
    }
    // The pixel at a canvas point (canvas units from the bottom left).
    static Color32 At(const std::optional<Texture>& t, Vec2 p) {
        return t->GetPixel(static_cast<int>(p.x * kW / 1080), static_cast<int>(p.y * kH / 1920));
    }
    static bool Near(Color32 a, Color c, int tolerance = 14) {
        auto d = [](std::uint8_t v, float f) { return std::abs(v - static_cast<int>(f * 255 + 0.5f)); };
        return d(a.r, c.r) <= tolerance && d(a.g, c.g) <= tolerance && d(a.b, c.b) <= tolerance;
    }
    Vec2 Centre(const std::string& path) { return world->Find(path)->rectTransform()->WorldRect().Center(); }

    MemoryPrefStore store;
    std::unique_ptr<CampaignWorld> world;
    std::unique_ptr<IRenderer> renderer;
    test::TempDir dir;
};

TEST_F(CampaignPanelsRenderTest, TheListShowsCurrentUnlockedAndLockedLevels) {
    ASSERT_TRUE(world->Tap("Canvas/UIHome/Content/Buttons/ButtonLevel"));
    auto shot = Shot("levels.png");
    ASSERT_TRUE(shot);
    const std::string row = "Canvas/UILevel/Content/List/Levels/ButtonLevel";
    // Beside the number, low on each tile's face: its colour.
    const Vec2 face{-70, -40};
    EXPECT_TRUE(Near(At(shot, Centre(row + "12") + face), theme::kSun));
    EXPECT_TRUE(Near(At(shot, Centre(row + "11") + face), theme::kSky));
    EXPECT_TRUE(Near(At(shot, Centre(row + "13") + face), theme::kDusk));
    EXPECT_TRUE(world->Find(row + "13/Lock")->activeInHierarchy());
}

TEST_F(CampaignPanelsRenderTest, TheWinRibbonTheLastLevelAndTheRatingCard) {
    UIManager::Get<UIHome>()->Close();  // as when the level started
    UIWin* win = UIManager::Get<UIWin>();
    win->Init(MainCharacter::Duzozi);
    world->RunFor(0.6f);
    auto won = Shot("win.png");
    ASSERT_TRUE(won);
    Vec2 ribbon = Centre("Canvas/UIWin/Content/Ribbon");
    EXPECT_TRUE(Near(At(won, ribbon + Vec2{-380, -30}), theme::kCoral, 24));
    EXPECT_TRUE(Near(At(won, Centre("Canvas/UIWin/Content/ButtonNext") + Vec2{-200, 20}), theme::kSun));
    // Duzozi stands in the middle, in front of the rays.
    Color32 middle = At(won, Centre("Canvas/UIWin/Content/Duzozi"));
    EXPECT_FALSE(Near(middle, theme::kNight, 30));

    UIManager::Get<UIRating>()->Open();
    world->RunFor(0.2f);
    auto rating = Shot("rating.png");
    ASSERT_TRUE(rating);
    EXPECT_TRUE(Near(At(rating, Centre("Canvas/UIRating/Content/Card/ButtonYes") + Vec2{-220, 20}), theme::kSun));
    EXPECT_TRUE(Near(At(rating, Centre("Canvas/UIRating/Content/Card/Stars/Star2")), theme::kSun, 30));
    win->Close();
    UIManager::Get<UIRating>()->Close();

    win->InitMaxLevel();
    world->RunFor(0.6f);
    auto last = Shot("win-last.png");
    ASSERT_TRUE(last);
    EXPECT_TRUE(Near(At(last, Centre("Canvas/UIWin/Content/Ribbon") + Vec2{-380, -30}), theme::kCoral, 24));
}

TEST_F(CampaignPanelsRenderTest, TheSwitchesShowOnAndOff) {
    Application::SetCanVibrate(true);  // a phone: the vibration row shows when the panel opens
    ASSERT_TRUE(world->Tap("Canvas/UIHome/Content/Top/ButtonSetting"));
    ASSERT_TRUE(world->Tap("Canvas/UISetting/Content/Card/Vibration/Switch"));
    world->RunFor(0.2f);
    auto shot = Shot("settings.png");
    ASSERT_TRUE(shot);
    const Vec2 sound = Centre("Canvas/UISetting/Content/Card/Sound/Switch");
    const Vec2 vibrate = Centre("Canvas/UISetting/Content/Card/Vibration/Switch");
    // The track shows beside the knob: green where it is on, dusk where it is off.
    EXPECT_TRUE(Near(At(shot, sound + Vec2{-45, 0}), theme::kMint));
    EXPECT_TRUE(Near(At(shot, vibrate + Vec2{45, 0}), theme::kDuskLight));
    EXPECT_TRUE(Near(At(shot, sound + Vec2{42, 2}), theme::kCream));
    EXPECT_TRUE(Near(At(shot, vibrate + Vec2{-42, 2}), theme::kCream));
}

}  // namespace
}  // namespace zedu
