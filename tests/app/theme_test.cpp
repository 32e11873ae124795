// The theme's widgets: how they look (offscreen, set ZEDU_SHOT_DIR to keep the picture) and
// that they take taps the way a player expects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/theme.h"
#include "platform/app/input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/object/rect_transform.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

using namespace theme;

// Gives each test its own engine and a root canvas stretched over the whole screen, 1080 by 1920
// units with y going up. The canvas is created through the scene of t_, and canvas_ is only a
// plain pointer to it.
class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_ = t_.scene().CreateUIObject("Canvas");
        canvas_->rectTransform()->Stretch();
    }
    void Tap(Vec2 at) {
        // The tap is only queued here; the widgets get it during the Step that follows, so clicks
        // can be counted as soon as Tap returns.
        Input::QueueTap(at);
        t_.Step();
    }
    test::TestEngine t_;
    GameObject* canvas_ = nullptr;
};

// The button is centred on (540, 960), so its 520 by 150 units span x 280 to 800 and y 885 to
// 1035. The second tap is 10 units in from the left edge and 5 up from the bottom; the third is 65
// above the top edge and must not count.
TEST_F(ThemeTest, ButtonClicksWhenTappedAnywhereOnIt) {
    Button* b = MakeButton(t_.scene(), canvas_->transform(), "Play", "Play", {{0.5f, 0.5f}, {0, 0}, {520, 150}});
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    ASSERT_NE(ButtonLabel(b), nullptr);
    EXPECT_EQ(ButtonLabel(b)->text(), "Play");
    Tap({540, 960});      // on the label
    Tap({290, 890});      // on the lip, near a corner
    Tap({540, 1100});     // above it
    EXPECT_EQ(clicks, 2);
}

TEST_F(ThemeTest, PanelTakesTheTapsMeantForWhatIsBehindIt) {
    Button* behind = MakeButton(t_.scene(), canvas_->transform(), "Behind", "Behind", {{0.5f, 0.5f}, {0, 0}, {520, 150}});
    int clicks = 0;
    behind->onClick.Add([&] { ++clicks; });
    // Made after the button under the same parent, the panel lies over it and covers it
    // completely, so the tap in the centre falls within both.
    MakePanel(t_.scene(), canvas_->transform(), "Dialog", {{0.5f, 0.5f}, {0, 0}, {920, 700}});
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ThemeTest, ADialogIsDrawnInThePalette) {
    Scene& s = t_.scene();
    MakeBackground(s, canvas_->transform());
    GameObject* panel = MakePanel(s, canvas_->transform(), "Dialog", {{0.5f, 0.5f}, {0, 0}, {kPanelWidth, 900}});
    MakeTitle(s, panel->transform(), "Title", "Well done!", {{0.5f, 1}, {0, -110}, {800, 120}}, kInk);
    MakeLabel(s, panel->transform(), "Body", "Zedu found the way home. On to the next story?",
              {{0.5f, 0.5f}, {0, 120}, {760, 200}});
    MakeButton(s, panel->transform(), "Next", "Next", {{0.5f, 0}, {0, 330}, {kButtonWidth, kButtonHeight}});
    MakeButton(s, panel->transform(), "Home", "Home", {{0.5f, 0}, {-200, 140}, {360, 130}}, ButtonStyle::Secondary);
    MakeButton(s, panel->transform(), "Retry", "Retry", {{0.5f, 0}, {200, 140}, {360, 130}}, ButtonStyle::Danger);
    MakeIconButton(s, panel->transform(), "Close", "✕", {1, 1}, {-40, -40}, ButtonStyle::Danger, 110);
    MakeIconButton(s, canvas_->transform(), "Settings", "⚙", {1, 1}, {-110, -110});

    std::string err;
    auto r = SdlRenderer::CreateOffscreen(540, 960, err);
    ASSERT_TRUE(r) << err;
    t_.engine().SetRenderer(r.get());
    t_.Steps(2);
    test::TempDir tmp;
    const char* dir = std::getenv("ZEDU_SHOT_DIR");
    std::string path = dir ? (std::filesystem::path(dir) / "theme-dialog.png").string() : tmp / "theme-dialog.png";
    ASSERT_TRUE(r->Screenshot(path, err)) << err;

    Texture tex;
    ASSERT_TRUE(r->Capture(tex, err));
    // Scales the palette's 0 to 1 channels to 0 to 255 with rounding and allows a difference of at
    // most 3 in each, which leaves room for rounding in the drawing. Alpha is not compared.
    auto near = [](Color32 a, Color c) {
        return std::abs(a.r - int(c.r * 255 + 0.5f)) < 4 && std::abs(a.g - int(c.g * 255 + 0.5f)) < 4 &&
               std::abs(a.b - int(c.b * 255 + 0.5f)) < 4;
    };
    // The picture is half the canvas size and its rows are counted from the bottom, so the panel's
    // centre is pixel (270, 480). Going 200 pixels left stays on the panel but keeps clear of the
    // centred text.
    EXPECT_TRUE(near(tex.GetPixel(270 - 200, 480), kCream));           // the panel's face
    // The panel is 900 units high, 225 pixels to each side of its centre, so its bottom edge is at
    // 255 and this samples row 257.
    EXPECT_TRUE(near(tex.GetPixel(270 - 200, 480 - 225 + 2), kCreamShade));  // its lip, at the bottom edge
    // The panel's bottom edge at 255 plus the button's offset of 330 units, or 165 pixels, gives
    // 420; row 423 is just above that.
    EXPECT_TRUE(near(tex.GetPixel(270 - 100, 423), kSun));  // the main button's face, beside its label
    // The fixture's engine outlives r, which is freed when this body ends, so the engine's pointer
    // to it is cleared first.
    t_.engine().SetRenderer(nullptr);
}

}  // namespace
}  // namespace zedu

namespace zedu {
namespace {

// Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the top of the scale, and a colour on itself
// gives 1, the bottom.
TEST(ThemeContrast, TheMeasureGoesFromOneToTwentyOne) {
    using namespace theme;
    EXPECT_NEAR(ContrastRatio(Color::Hex(0x000000), Color::Hex(0xFFFFFF)), 21.0f, 0.01f);
    EXPECT_NEAR(ContrastRatio(kSun, kSun), 1.0f, 0.001f);
    // The text's alpha counts: at zero the surface shows through unchanged, so the two compared
    // colours are equal.
    EXPECT_NEAR(ContrastRatio(kCream.WithAlpha(0), kNight), 1.0f, 0.001f) << "an invisible text has none";
}

// Every pairing of body text and the surface it is read on, as the screens use them.
TEST(ThemeContrast, BodyTextIsReadableOnEverySurfaceItIsShownOn) {
    using namespace theme;
    const Color white = Color::Hex(0xFFFFFF);
    struct Pair {
        const char* where;
        Color text, surface;
    };
    // Translucent surfaces are first laid over what is behind them with Over, because a ratio
    // needs the colour that is finally seen. The caption chip is put over white, the hardest
    // backdrop for its light text.
    const Pair pairs[] = {
        {"titles, subtitles and descriptions on the night sky", kCream, kNight},
        {"text on cream cards", kInk, kCream},
        {"secondary text on cream cards", kInkSoft, kCream},
        {"a toast over the night sky", kCream, Over(kToast, kNight)},
        {"the balance on its counter", kSun, Over(kCounter, kNight)},
        {"numbers on dusk pills and badges", kCream, kDusk},
        {"the current level's number", kInk, kSun},
        {"a reached level's number", kInk, kSky},
        {"a locked level's number", kNumberLocked, kDusk},
        {"captions on their chip over the brightest scenery", kCream, Over(kChip, white)},
    };
    // 4.5 is the WCAG AA minimum for text of normal size. A failing pair is named and does not
    // keep the later ones from being checked.
    for (const Pair& p : pairs) EXPECT_GE(ContrastRatio(p.text, p.surface), 4.5f) << p.where;
}

}  // namespace
}  // namespace zedu
