// The loading screen as the player sees it, rendered offscreen from the real game scene.
// Set ZEDU_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "platform/ui/label.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/scene_parts.h"
#include "app/theme.h"
#include "screens/ui_loading.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/time/time.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

constexpr int kLoadingScreenRenderW = 540, kLoadingScreenRenderH = 960;  // half the canvas

std::string ShotPath(const test::TempDir& tmp, const std::string& name) {
    if (const char* dir = std::getenv("ZEDU_SHOT_DIR")) return (std::filesystem::path(dir) / name).string();
    return tmp / name;
}

bool NearSun(Color32 c) {
    Color32 sun{0xFF, 0xC9, 0x4A, 255};
    return std::abs(c.r - sun.r) < 30 && std::abs(c.g - sun.g) < 30 && std::abs(c.b - sun.b) < 30;
}

TEST(LoadingScreen, IsDrawnAndItsBarFollowsTheElapsedTime) {
    test::TestEngine t;
    std::string err;
    auto renderer = SdlRenderer::CreateOffscreen(kLoadingScreenRenderW, kLoadingScreenRenderH, err);
    ASSERT_TRUE(renderer) << err;
    t.engine().SetRenderer(renderer.get());
    BuildGameScene(t.scene());
    test::TempDir tmp;

    // The bar spans canvas x 160..920 at y 360: pixels 80..460 on row 180.
    auto filledPixels = [&] {
        Texture tex;
        EXPECT_TRUE(renderer->Capture(tex, err)) << err;
        int n = 0;
        for (int x = 80; x < 460; ++x) n += NearSun(tex.GetPixel(x, 180)) ? 1 : 0;
        return n;
    };
    // A fifth, a half and four fifths of the way through the screen's estimate.
    const UILoading* first = UIManager::Get<UILoading>();
    ASSERT_NE(first, nullptr);
    const float estimate = first->estimate;
    ASSERT_GT(estimate, 0.f);
    for (float fraction : {0.2f, 0.5f, 0.8f}) {
        const float seconds = fraction * estimate;
        t.RunFor(seconds - static_cast<float>(Time::timeAsDouble()));
        UILoading* loading = UIManager::Get<UILoading>();
        ASSERT_NE(loading, nullptr) << "at " << seconds << " s";
        float value = loading->slider->value();
        // The bar shows the time up to the frame before this one: at most a frame behind.
        EXPECT_NEAR(value, Time::time() / loading->estimate, Time::deltaTime() / loading->estimate + 0.005f);
        EXPECT_NEAR(filledPixels(), 380 * value, 3) << "at " << seconds << " s";
        ASSERT_TRUE(renderer->Screenshot(ShotPath(tmp, "loading-" + std::to_string(int(fraction * 100)) + ".png"), err)) << err;
    }

    // Not blank: the logo, the title and the background give many colours.
    Texture tex;
    ASSERT_TRUE(renderer->Capture(tex, err));
    std::set<std::uint32_t> colours;
    for (int y = 0; y < kLoadingScreenRenderH; y += 4)
        for (int x = 0; x < kLoadingScreenRenderW; x += 4) {
            Color32 c = tex.GetPixel(x, y);
            colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
        }
    EXPECT_GT(colours.size(), 200u);
    // Every label on screen was drawn once and never again, although none of them is new.
    std::size_t shown = 0;
    for (Label* l : t.scene().FindObjectsOfType<Label>())
        if (!l->text().empty()) ++shown;
    EXPECT_GE(shown, 3u);  // at least the title, subtitle and hint
    EXPECT_EQ(renderer->stats().textRasterizations, shown);
    t.engine().SetRenderer(nullptr);
}

}  // namespace
}  // namespace zedu
