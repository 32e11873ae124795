/*
 * Steps the cutout's shrinking hole frame by frame and pins down when it reaches its size, when
 * its callback runs and where it sits. Init or InitExtension starts a run, and engine frames then
 * carry it forward at the pace the time scale allows. With the frame time used here a shrink takes
 * six frames and its callback comes on the seventh. The remaining cases cover placement under
 * different windows and cameras, and the material the overlay draws with.
 */
#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/gfx/camera.h"
#include "platform/time/time.h"
#include "support/widget_scene.h"
#include "screens/ui_image_cutout.h"

namespace zedu {
namespace {

// A sixteenth of a second is exact in binary, so frame times add up without rounding and the frame
// counts in the tests hold exactly.
constexpr float kFrame = 0.0625f;

float HoleSize(const UICutout* c) { return c->cutout->size().x; }

TEST(UICutout, TakesItsContentAsTheHole) {
    test::WidgetScene w;
    ASSERT_TRUE(w.cutout);
    EXPECT_EQ(w.cutout->cutout.Get(), w.cutout->content->rectTransform());
    EXPECT_FALSE(w.cutout->blockOnEnable());
    EXPECT_TRUE(w.cutout->internalClose());
}

TEST(UICutout, AShrinkReachesItsEndOnTheSixthFrameAndEndsOneFrameLater) {
    test::WidgetScene w(kFrame);
    int ended = 0;
    w.cutout->Init(0, 0, 2000, 160, [&] { ++ended; });
    w.cutout->Open();
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 2000);
    w.t.Steps(5, kFrame);  // 0.3125 s: not there yet
    // The shrink is linear over 0.35 s: 0.3125 / 0.35 is about 0.893 of the way, a width of about
    // 357.
    EXPECT_NEAR(HoleSize(w.cutout), 2000 - 1840 * (0.3125f / 0.35f), 0.01f);
    w.t.Step(kFrame);      // 0.375 s
    // The frame passes 0.35 s, so the size must stop at the end value and not overshoot it.
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 160);
    EXPECT_EQ(ended, 0);
    w.t.Step(kFrame);      // one frame time later
    EXPECT_EQ(ended, 1);
    w.t.Steps(20, kFrame);
    EXPECT_EQ(ended, 1);   // once per Init
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 160);
}

TEST(UICutout, TheExtensionShrinksHoldsAndShutsThenCallsBack) {
    test::WidgetScene w(kFrame);
    int ended = 0;
    w.cutout->InitExtension(0, 0, [&] { ++ended; });
    w.cutout->Open();
    w.t.Steps(6, kFrame);
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 160);
    // Stage one ends on frame 7, the 0.5 s hold (8 frames) ends on frame 15, and the second
    // shrink runs on frames 16 to 21.
    w.t.Steps(9, kFrame);
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 160);
    w.t.Steps(5, kFrame);
    // Frame 20 is the fifth of the second shrink, 0.3125 s in, so the hole is still slightly open.
    EXPECT_GT(HoleSize(w.cutout), 0);
    w.t.Step(kFrame);  // frame 21
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 0);
    EXPECT_EQ(ended, 0);
    w.t.Step(kFrame);
    EXPECT_EQ(ended, 1);
}

TEST(UICutout, ATimeScaleOfZeroHoldsTheShrink) {
    test::WidgetScene w(kFrame);
    int ended = 0;
    w.cutout->Init(0, 0, 2000, 160, [&] { ++ended; });
    w.t.Steps(3, kFrame);
    float held = HoleSize(w.cutout);
    Time::SetTimeScale(0);
    w.t.Steps(30, kFrame);
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), held);
    Time::SetTimeScale(1);
    // Three frames before the pause and three after make up the usual six; the thirty paused ones
    // add nothing.
    w.t.Steps(3, kFrame);
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 160);
    Time::SetTimeScale(0);  // also between the end of the shrink and its callback
    w.t.Steps(30, kFrame);
    EXPECT_EQ(ended, 0);
    Time::SetTimeScale(1);
    w.t.Step(kFrame);
    EXPECT_EQ(ended, 1);
}

TEST(UICutout, ACallbackThatStartsTheNextShrinkKeepsItsOwnCallback) {
    test::WidgetScene w(kFrame);
    int second = 0;
    // The inner Init runs while the first callback is still executing, so finishing the first run
    // must not wipe the callback just set.
    w.cutout->Init(0, 0, 400, 200, [&] { w.cutout->Init(0, 0, 200, 0, [&] { ++second; }); });
    // Seven frames for each run: six to shrink and one for the callback.
    w.t.Steps(7 + 7, kFrame);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(HoleSize(w.cutout), 0);
}

TEST(UICutout, TheHoleGoesWhereTheMainCameraShowsThePointAndTheOverlayStaysCentred) {
    test::WidgetScene w(kFrame);
    GameObject* cam = w.t.scene().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    // An orthographic size of 5 shows 10 world units over the canvas's 1920, hence 192.
    cam->AddComponent<Camera>()->orthographicSize = 5;  // 192 canvas units a world unit
    cam->transform()->SetPosition({1, 0, -10});
    struct Case {
        int screenWidth, screenHeight;
        bool uiCamera;
    };
    // The same spot of the canvas at any window shape, with or without a UI camera; the
    // UI's world has its origin at the canvas's lower-left corner.
    const Case cases[] = {{1080, 1920, false}, {2160, 1920, false}, {540, 1200, false}, {540, 1200, true}};
    for (const Case& c : cases) {
        Screen::SetSize(c.screenWidth, c.screenHeight);
        // The UI camera stays in the scene once made, so cases without one have to come before
        // this one.
        if (c.uiCamera) {
            GameObject* ui = w.t.scene().CreateGameObject("UICamera");
            ui->SetTag("UICamera");
            ui->AddComponent<Camera>()->orthographicSize = 960;
            ui->transform()->SetPosition({540, 960, -100});
        }
        // No frame is stepped before the checks, so Init itself must place the hole.
        w.cutout->Init(2, 2, 2000, 160, nullptr);
        Vec3 hole = w.cutout->cutout->position();
        // The point (2, 2) is 1 right of and 2 above the camera at (1, 0), so it lands 192 and 384
        // from the canvas centre (540, 960).
        EXPECT_NEAR(hole.x, 540 + 192, 1e-2) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_NEAR(hole.y, 960 + 384, 1e-2) << c.screenWidth << "x" << c.screenHeight;
        Vec3 overlay = w.cutout->panel->position();
        EXPECT_NEAR(overlay.x, 540, 1e-3);
        EXPECT_NEAR(overlay.y, 960, 1e-3);
    }
    // The screen size is static and would otherwise carry over into later tests.
    Screen::Reset();
}

TEST(UIImageCutout, DrawsWithAFreshMaterialDrawnOutsideTheMask) {
    test::TestEngine t;
    auto* image = t.scene().CreateUIObject("Overlay")->AddComponent<UIImageCutout>();
    auto own = Material::Create("UI/Default");
    image->SetMaterial(own);
    MaterialPtr a = image->GetMaterialForRendering();
    MaterialPtr b = image->GetMaterialForRendering();
    EXPECT_NE(a, b);
    EXPECT_NE(a, own);
    EXPECT_TRUE(a->DrawsOutsideMask());
    EXPECT_EQ(a->shader(), "UI/Default");
    // The mask setting goes on the new material alone; the assigned one must stay unchanged.
    EXPECT_FALSE(own->DrawsOutsideMask());
}

}  // namespace
}  // namespace zedu
