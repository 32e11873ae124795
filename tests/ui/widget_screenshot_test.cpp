// The toast and the cutout as the offscreen renderer draws them. With ZEDU_KEEP_SHOTS=DIR the
// pictures are kept there for a look; otherwise they go with the test's own folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/base/application.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/image.h"
#include "support/temp_dir.h"
#include "support/widget_scene.h"

namespace zedu {
namespace {

constexpr int kW = 540, kH = 960;  // half the canvas: 0.5 pixels a unit
constexpr float kWidgetScreenshotFrame = 0.0625f;
const Color kLevel = Color::Hex(0x7FD1AE);  // a bright stand-in for the level behind

bool Near(Color32 a, Color b, int tol = 6) {
    auto c = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return std::abs(a.r - c(b.r)) <= tol && std::abs(a.g - c(b.g)) <= tol && std::abs(a.b - c(b.b)) <= tol;
}

class WidgetShots : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = std::make_unique<test::WidgetScene>(kWidgetScreenshotFrame);
        std::string err;
        renderer_ = SdlRenderer::CreateOffscreen(kW, kH, err);
        ASSERT_TRUE(renderer_) << err;
        Screen::SetSize(kW, kH);
        w_->t.engine().SetRenderer(renderer_.get());
        // The level: a full-screen picture behind the widgets.
        GameObject* level = w_->t.scene().CreateUIObject("Level", w_->t.scene().FindPath("Canvas")->transform());
        level->rectTransform()->Stretch();
        level->transform()->SetAsFirstSibling();
        level->AddComponent<Image>()->color = kLevel;
        dir_ = std::getenv("ZEDU_KEEP_SHOTS") ? std::filesystem::path(std::getenv("ZEDU_KEEP_SHOTS")) : own_.path();
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (w_) w_->t.engine().SetRenderer(nullptr);
        Screen::Reset();
    }
    // Renders the frame just run, saves it and hands back its pixels.
    Texture Shot(const std::string& name) {
        Texture tex;
        std::string err;
        EXPECT_TRUE(renderer_->Screenshot((dir_ / name).string(), err)) << err;
        EXPECT_TRUE(renderer_->Capture(tex, err)) << err;
        return tex;
    }
    // Canvas point -> output pixel.
    static Color32 At(const Texture& t, float cx, float cy) {
        return t.GetPixel(static_cast<int>(cx * kW / 1080.0f), static_cast<int>(cy * kH / 1920.0f));
    }

    std::unique_ptr<test::WidgetScene> w_;
    std::unique_ptr<SdlRenderer> renderer_;
    test::TempDir own_;
    std::filesystem::path dir_;
};

TEST_F(WidgetShots, AToastAppearsAndIsGoneAfterItsClip) {
    w_->toast->Init("Purchase successful.");
    w_->t.Steps(16, kWidgetScreenshotFrame);  // 1 s: fully shown
    Texture shown = Shot("toast-shown.png");
    // The pill sits at 22 % of the height; its middle carries light text on a dark back.
    int dark = 0, light = 0;
    for (float x = 200; x <= 880; x += 4) {
        Color32 c = At(shown, x, 1920 * 0.22f);
        if (c.r < 80 && c.g < 80) ++dark;
        if (c.r > 200 && c.g > 200) ++light;
    }
    EXPECT_GT(dark, 60);
    EXPECT_GT(light, 3);
    EXPECT_TRUE(Near(At(shown, 540, 1500), kLevel));  // the rest of the screen is untouched
    w_->t.Steps(16, kWidgetScreenshotFrame);  // 2 s: gone
    Texture gone = Shot("toast-gone.png");
    for (float x = 200; x <= 880; x += 40) EXPECT_TRUE(Near(At(gone, x, 1920 * 0.22f), kLevel)) << x;
}

TEST_F(WidgetShots, TheCutoutCoversAllButTheHoleThenEverything) {
    w_->cutout->InitExtension(700, 1200, nullptr);  // no main camera: a point of the canvas
    w_->cutout->Open();
    w_->t.Steps(6, kWidgetScreenshotFrame);
    Texture hole = Shot("cutout-hole-160.png");
    EXPECT_TRUE(Near(At(hole, 700, 1200), kLevel));         // inside the 160-unit hole
    EXPECT_TRUE(Near(At(hole, 700 + 60, 1200 - 60), kLevel));
    const Vec2 outside[] = {{700 + 100, 1200}, {700, 1200 - 100}, {10, 10}, {1070, 1910}, {540, 960}};
    for (Vec2 p : outside) EXPECT_FALSE(Near(At(hole, p.x, p.y), kLevel)) << p.x << "," << p.y;
    w_->t.Steps(16, kWidgetScreenshotFrame);  // the second shrink is done: a hole of size 0
    Texture shut = Shot("cutout-shut.png");
    for (float x = 5; x < 1080; x += 45)
        for (float y = 5; y < 1920; y += 45) ASSERT_FALSE(Near(At(shut, x, y), kLevel)) << x << "," << y;
}

}  // namespace
}  // namespace zedu
