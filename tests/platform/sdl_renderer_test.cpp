// The offscreen renderer, checked pixel by pixel. Output 216 x 384: 0.2 pixels per canvas unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_view.h"
#include "support/skeleton_fixture.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/letterbox.h"
#include "platform/gfx/render_settings.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/object/rect_transform.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

constexpr int kSdlRendererW = 216, kSdlRendererH = 384;
constexpr float kScale = 0.2f;
const Color32 kBackground{0x2B, 0x23, 0x50, 255};  // the canvas colour without a main camera, as set

bool SdlRendererNear(Color32 a, Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

::testing::AssertionResult Same(Color32 got, Color32 want) {
    if (SdlRendererNear(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Str(got) << ", want " << Str(want);
}

TexturePtr Solid(int w, int h, Color32 c) { return std::make_shared<Texture>(w, h, c); }

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string err;
        renderer_ = SdlRenderer::CreateOffscreen(kSdlRendererW, kSdlRendererH, err);
        ASSERT_TRUE(renderer_) << err;
        RenderSettings::SetClearColor(Color::RGBA8(kBackground.r, kBackground.g, kBackground.b));
        t_.engine().SetRenderer(renderer_.get());
        canvas_ = t_.scene().CreateUIObject("Canvas");
        canvas_->rectTransform()->Stretch();
    }
    void TearDown() override { t_.engine().SetRenderer(nullptr); }

    // A box centred at (cx, cy) of its parent's lower-left corner.
    Image* Box(const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color c) {
        GameObject* go = t_.scene().CreateUIObject(name, parent ? parent : canvas_->transform());
        go->rectTransform()->Place({0, 0}, centre, size);
        auto* img = go->AddComponent<Image>();
        img->color = c;
        return img;
    }
    Color32 At(float cx, float cy) {
        Texture tex;
        std::string err;
        EXPECT_TRUE(renderer_->Capture(tex, err)) << err;
        return tex.GetPixel(static_cast<int>(cx * kScale), static_cast<int>(cy * kScale));
    }
    void Frame() { t_.Step(); }

    test::TestEngine t_;
    std::unique_ptr<SdlRenderer> renderer_;
    GameObject* canvas_ = nullptr;
};

TEST_F(RenderTest, ColouredImageShowsItsColourAtItsCentre) {
    Box("Red", nullptr, {540, 960}, {400, 400}, Color{1, 0, 0, 1});
    Frame();
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 0, 0, 255})));
    EXPECT_TRUE(Same(At(100, 100), kBackground));
}

TEST_F(RenderTest, LaterSiblingsAndChildrenAreDrawnInFront) {
    Image* a = Box("A", nullptr, {540, 960}, {400, 400}, Color{1, 0, 0, 1});
    Box("B", nullptr, {640, 960}, {400, 400}, Color{0, 0, 1, 1});
    Box("Child", a->transform(), {100, 200}, {100, 100}, Color{0, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Same(At(360, 960), (Color32{255, 0, 0, 255})));   // only A
    EXPECT_TRUE(Same(At(600, 960), (Color32{0, 0, 255, 255})));   // B over A
    EXPECT_TRUE(Same(At(410, 960), (Color32{0, 255, 0, 255})));   // A's child over A
    EXPECT_TRUE(Same(At(460, 960), (Color32{0, 0, 255, 255})));   // B over A's child too
}

TEST_F(RenderTest, RadialFillCoversItsSectorFromTheTop) {
    struct Case {
        float amount;
        bool clockwise;
        bool tr, br, bl, tl;  // which quadrants are filled
    };
    const Case cases[] = {
        {0.25f, true, true, false, false, false},
        {0.25f, false, false, false, false, true},
        {0.75f, true, true, true, true, false},
        {0.0f, true, false, false, false, false},
    };
    Image* img = Box("Radial", nullptr, {540, 960}, {600, 600}, Color{1, 0, 0, 1});
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    for (const Case& c : cases) {
        img->fillAmount = c.amount;
        img->fillClockwise = c.clockwise;
        Frame();
        const Color32 red{255, 0, 0, 255};
        SCOPED_TRACE(testing::Message() << "amount " << c.amount << (c.clockwise ? " clockwise" : " counter-clockwise"));
        EXPECT_EQ(SdlRendererNear(At(690, 1110), red), c.tr);
        EXPECT_EQ(SdlRendererNear(At(690, 810), red), c.br);
        EXPECT_EQ(SdlRendererNear(At(390, 810), red), c.bl);
        EXPECT_EQ(SdlRendererNear(At(390, 1110), red), c.tl);
    }
}

TEST_F(RenderTest, HorizontalFillShowsTheLeftPart) {
    for (float radius : {0.0f, 40.0f}) {
        Image* img = Box("Bar", nullptr, {540, 960}, {800, 100}, Color{1, 1, 0, 1});
        img->cornerRadius = radius;
        img->type = Image::Type::Filled;
        img->fillMethod = Image::FillMethod::Horizontal;
        img->fillAmount = 0.5f;
        Frame();
        SCOPED_TRACE(radius);
        EXPECT_TRUE(Same(At(300, 960), (Color32{255, 255, 0, 255})));
        EXPECT_TRUE(Same(At(800, 960), kBackground));
        Destroy(img->gameObject());
        Frame();
    }
}

TEST_F(RenderTest, RoundedPanelLeavesItsCornersOpen) {
    Image* img = Box("Panel", nullptr, {540, 960}, {600, 400}, Color{1, 1, 1, 1});
    img->cornerRadius = 100;
    Frame();
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 255, 255, 255})));
    EXPECT_TRUE(Same(At(245, 1155), kBackground));            // the very corner
    EXPECT_TRUE(Same(At(540, 1150), (Color32{255, 255, 255, 255})));  // the top edge's middle
}

// A translucent rounded panel is one tone from its middle to inside its corners: no seam
// where the corner pieces meet the rest.
TEST_F(RenderTest, ATranslucentRoundedPanelIsOneToneIntoItsCorners) {
    Image* img = Box("Panel", nullptr, {540, 960}, {600, 400}, Color{1, 0.8f, 0.2f, 0.6f});
    img->cornerRadius = 100;  // 20 pixels
    Frame();
    Texture tex;
    std::string err;
    ASSERT_TRUE(renderer_->Capture(tex, err)) << err;
    const int left = 48, top = 231;  // the panel's upper-left pixel (rows run bottom-up here)
    const Color32 middle = tex.GetPixel(108, 192);
    EXPECT_FALSE(SdlRendererNear(middle, kBackground, 10)) << "the panel is drawn";
    // Inside the upper-left corner's quarter disc, in the strip below it, and on the top edge.
    for (auto [x, y] : {std::pair{left + 12, top - 12}, {left + 19, top - 6}, {left + 3, top - 30}, {left + 100, top - 2}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(Str(tex.GetPixel(x, y)), Str(middle));
    }
}

TEST_F(RenderTest, CutoutOverlayCoversEverythingButTheHole) {
    Box("Behind", nullptr, {540, 960}, {1080, 1920}, Color{0, 1, 0, 1});
    GameObject* hole = t_.scene().CreateUIObject("Hole", canvas_->transform());
    hole->rectTransform()->Place({0, 0}, {540, 960}, {400, 400});
    hole->AddComponent<Mask>();
    GameObject* overlayGo = t_.scene().CreateUIObject("Overlay", hole->transform());
    overlayGo->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* overlay = overlayGo->AddComponent<Image>();
    overlay->color = Color{0, 0, 0, 1};
    MaterialPtr outside = Material::Default()->Copy();
    outside->SetDrawsOutsideMask(true);
    overlay->SetMaterial(outside);

    const Color32 green{0, 255, 0, 255}, black{0, 0, 0, 255};
    Frame();
    EXPECT_TRUE(Same(At(540, 960), green));         // the hole shows what is behind
    EXPECT_TRUE(Same(At(690, 1110), green));
    EXPECT_TRUE(Same(At(540, 1220), black));        // above, below and beside it: covered
    EXPECT_TRUE(Same(At(540, 700), black));
    EXPECT_TRUE(Same(At(200, 960), black));
    EXPECT_TRUE(Same(At(900, 960), black));
    EXPECT_TRUE(Same(At(20, 20), black));

    hole->rectTransform()->SetSize({0, 0});
    Frame();
    EXPECT_TRUE(Same(At(540, 960), black));         // a hole of size 0 covers it all
    EXPECT_TRUE(Same(At(20, 1900), black));
}

TEST_F(RenderTest, MaskClipsItsChildren) {
    GameObject* mask = t_.scene().CreateUIObject("Mask", canvas_->transform());
    mask->rectTransform()->Place({0, 0}, {540, 960}, {200, 200});
    mask->AddComponent<Mask>();
    auto* maskImage = mask->AddComponent<Image>();  // hidden: showMaskGraphic is off
    maskImage->color = Color{0, 0, 1, 1};
    Box("Inside", mask->transform(), {100, 100}, {800, 800}, Color{1, 0, 0, 1});
    Frame();
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 0, 0, 255})));
    EXPECT_TRUE(Same(At(760, 960), kBackground));
    EXPECT_TRUE(Same(At(540, 700), kBackground));
}

TEST_F(RenderTest, GreyMaterialDrawsColourAndPictureGrey) {
    Image* plain = Box("Plain", nullptr, {300, 960}, {200, 200}, Color{1, 0, 0, 1});
    plain->SetMaterial(Material::Create("UI/Grayscale"));
    Image* pic = Box("Picture", nullptr, {780, 960}, {200, 200}, Color{1, 1, 1, 1});
    pic->SetSprite(Sprite::FromTexture(Solid(4, 4, {0, 0, 255, 255})));
    pic->SetMaterial(Material::Create("UI/Grayscale"));
    Frame();
    EXPECT_TRUE(Same(At(300, 960), (Color32{76, 76, 76, 255})));
    EXPECT_TRUE(Same(At(780, 960), (Color32{29, 29, 29, 255})));
    pic->SetMaterial(nullptr);  // back to normal
    Frame();
    EXPECT_TRUE(Same(At(780, 960), (Color32{0, 0, 255, 255})));
}

TEST_F(RenderTest, SpriteRectTintAndAlpha) {
    auto tex = std::make_shared<Texture>(2, 1);
    tex->SetPixel(0, 0, {255, 0, 0, 255});
    tex->SetPixel(1, 0, {0, 0, 255, 255});
    Image* part = Box("Part", nullptr, {200, 960}, {200, 200}, Color{1, 1, 1, 1});
    part->SetSprite(Sprite::Create(tex, {1, 0, 1, 1}));
    Image* tinted = Box("Tinted", nullptr, {540, 960}, {200, 200}, Color{0, 1, 0, 1});
    tinted->SetSprite(Sprite::FromTexture(Solid(2, 2, {255, 255, 255, 255})));
    Box("Black", nullptr, {880, 960}, {200, 200}, Color{0, 0, 0, 1});
    Box("Half", nullptr, {880, 960}, {200, 200}, Color{1, 1, 1, 0.5f});
    Frame();
    EXPECT_TRUE(Same(At(200, 960), (Color32{0, 0, 255, 255})));
    EXPECT_TRUE(Same(At(540, 960), (Color32{0, 255, 0, 255})));
    EXPECT_TRUE(Same(At(880, 960), (Color32{128, 128, 128, 255})));
}

// A layer the size of the frame, drawn behind pictures that hide parts of it: what an opaque
// copy hides is left out of the layer, what a clear or translucent part leaves seen is drawn.
TEST_F(RenderTest, ALayerShowsWhereverWhatIsInFrontLeavesItSeen) {
    Image* layer = Box("Layer", nullptr, {540, 960}, {1080, 1920}, Color{1, 1, 1, 1});
    layer->SetSprite(Sprite::FromTexture(Solid(kSdlRendererW, kSdlRendererH, {255, 0, 0, 128})));
    auto half = std::make_shared<Texture>(100, 50, Color32{0, 0, 0, 0});  // opaque blue left, clear right
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) half->SetPixel(x, y, {0, 0, 255, 255});
    Box("Front", nullptr, {540, 960}, {500, 250}, Color{1, 1, 1, 1})->SetSprite(Sprite::FromTexture(half));
    Box("Faint", nullptr, {540, 400}, {500, 250}, Color{1, 1, 1, 0.5f})
        ->SetSprite(Sprite::FromTexture(Solid(100, 50, {0, 255, 0, 255})));
    for (int i = 0; i < 3; ++i) Frame();  // the same frame again, as a steady screen draws it
    const Color32 layerOverBackground{149, 17, 40, 255};
    EXPECT_TRUE(Same(At(400, 960), (Color32{0, 0, 255, 255})));
    EXPECT_TRUE(Same(At(700, 960), layerOverBackground));
    EXPECT_TRUE(Same(At(540, 400), (Color32{74, 136, 20, 255})));
    EXPECT_TRUE(Same(At(540, 1600), layerOverBackground));
}

// A back that stays the same is drawn once and copied after, less what the opaque mover in
// front paints over: every frame is still the one a renderer without that history draws, when
// the mover uncovers what it hid the frame before, when the back itself changes and when it is
// still again.
TEST_F(RenderTest, AFrameOverAStillBackIsTheFrameDrawnAfresh) {
    auto layer = [&](const char* name, Color32 c) {
        Image* img = Box(name, nullptr, {540, 960}, {1080, 1920}, Color{1, 1, 1, 1});
        img->SetSprite(Sprite::FromTexture(Solid(kSdlRendererW, kSdlRendererH, c)));
        return img;
    };
    layer("Sky", {40, 90, 200, 255});
    Image* hills = layer("Hills", {20, 160, 60, 140});
    layer("Haze", {250, 250, 250, 60});
    Image* mover = Box("Mover", nullptr, {200, 400}, {300, 300}, Color{1, 0.5f, 0, 1});
    for (int frame = 0; frame < 12; ++frame) {
        mover->rectTransform()->anchoredPosition = {200.0f + 50 * frame, 400.0f + 30 * frame};
        if (frame == 6) hills->color = Color{1, 0.8f, 0.8f, 1};  // the back changes once
        renderer_->Render(t_.scene());
        std::string err;
        auto fresh = SdlRenderer::CreateOffscreen(kSdlRendererW, kSdlRendererH, err);
        ASSERT_TRUE(fresh) << err;
        fresh->Render(t_.scene());
        Texture kept, drawn;
        ASSERT_TRUE(renderer_->Capture(kept, err)) << err;
        ASSERT_TRUE(fresh->Capture(drawn, err)) << err;
        EXPECT_TRUE(kept.pixels() == drawn.pixels()) << "frame " << frame;
    }
}

// A panel picture: red corners, green edges, a blue middle, 20 pixels of border all round.
// Sliced at any size its corners keep 20 units and only the edges and middle stretch (drawn
// piece by piece the first frame, then from the copy kept at its size); drawn plain, the
// corner would spread over a third of the panel.
TEST_F(RenderTest, ASlicedPictureKeepsItsCornersAtAnySize) {
    auto tex = std::make_shared<Texture>(60, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            int edges = (x < 20 || x >= 40) + (y < 20 || y >= 40);
            tex->SetPixel(x, y, edges == 2 ? Color32{255, 0, 0, 255} : edges == 1 ? Color32{0, 255, 0, 255} : Color32{0, 0, 255, 255});
        }
    auto panel = Sprite::FromTexture(tex);
    panel->border = {20, 20, 20, 20};
    Image* wide = Box("Wide", nullptr, {540, 500}, {1000, 400}, Color{1, 1, 1, 1});
    wide->SetSprite(panel);
    wide->type = Image::Type::Sliced;
    Image* small = Box("Small", nullptr, {300, 1100}, {300, 300}, Color{0.5f, 0.5f, 0.5f, 1});  // tinted, hollow
    small->SetSprite(panel);
    small->type = Image::Type::Sliced;
    small->fillCenter = false;
    Image* plain = Box("Plain", nullptr, {540, 1600}, {1000, 400}, Color{1, 1, 1, 1});
    plain->SetSprite(panel);
    for (int frame = 0; frame < 3; ++frame) {  // stretched pieces are kept resampled from the second
        Frame();
        SCOPED_TRACE(frame);
        const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
        EXPECT_TRUE(Same(At(40 + 8, 300 + 8), red));        // lower-left corner
        EXPECT_TRUE(Same(At(1040 - 8, 700 - 8), red));      // upper-right corner
        EXPECT_TRUE(Same(At(40 + 100, 300 + 8), green));    // bottom edge, well past the corner
        EXPECT_TRUE(Same(At(40 + 8, 500), green));          // left edge
        EXPECT_TRUE(Same(At(540, 500), blue));
        const Color32 darkRed{128, 0, 0, 255}, darkGreen{0, 128, 0, 255};
        EXPECT_TRUE(Same(At(150 + 8, 950 + 8), darkRed));   // the small one's corner: the same size
        EXPECT_TRUE(Same(At(150 + 100, 950 + 8), darkGreen));
        EXPECT_TRUE(Same(At(300, 1100), kBackground));       // and no middle
        EXPECT_TRUE(Same(At(40 + 100, 1400 + 8), red));     // plain: the corner stretched a third across
    }
}

// A picture kept scaled at one size, then drawn larger elsewhere: making room for the larger
// copy must not leave the first one pointing at pixels that moved (the sanitizer build reads
// them).
TEST_F(RenderTest, AKeptScaledCopySurvivesALargerCopyOfTheSamePicture) {
    auto tex = Solid(32, 32, {200, 40, 40, 255});
    tex->SetPixel(0, 0, {200, 40, 41, 255});  // not one colour: drawn through the scaled copies
    auto sprite = Sprite::FromTexture(tex);
    Image* small = Box("Small", nullptr, {300, 960}, {200, 200}, Color{1, 1, 1, 1});
    small->SetSprite(sprite);
    for (int frame = 0; frame < 3; ++frame) Frame();
    Image* large = Box("Large", nullptr, {700, 960}, {600, 600}, Color{1, 1, 1, 1});
    large->SetSprite(sprite);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        SCOPED_TRACE(frame);
        EXPECT_TRUE(Same(At(300, 960), (Color32{200, 40, 40, 255})));
        EXPECT_TRUE(Same(At(700, 960), (Color32{200, 40, 40, 255})));
    }
}

// A white shape on a clear picture, drawn smaller and turned over white: its smoothed edge
// stays white (the clear pixels around a picture do not lend it their black).
TEST_F(RenderTest, ASmoothedEdgeBlendsWithItsOwnColourNotBlack) {
    Box("White", nullptr, {540, 960}, {1080, 1920}, Color{1, 1, 1, 1});
    auto tex = std::make_shared<Texture>(64, 64, Color32{0, 0, 0, 0});
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) tex->SetPixel(x, y, {255, 255, 255, 255});
    for (int i = 0; i < 2; ++i) {
        Image* img = Box("Shape" + std::to_string(i), nullptr, {300.0f + 480 * i, 960}, {230, 230}, Color{1, 1, 1, 1});
        img->SetSprite(Sprite::FromTexture(tex));
        img->transform()->SetLocalRotation(i * 20.0f);
    }
    for (int frame = 0; frame < 3; ++frame) Frame();
    Texture shot;
    std::string err;
    ASSERT_TRUE(renderer_->Capture(shot, err)) << err;
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            Color32 c = shot.GetPixel(x, y);
            darkest = std::min({darkest, int(c.r), int(c.g), int(c.b)});
        }
    EXPECT_GE(darkest, 250);
}

TEST_F(RenderTest, PicturesDrawnMuchSmallerAreSmoothNotSpeckled) {
    // Single-pixel checks, drawn at a quarter of their size: each output pixel covers four
    // by four of them and shows their mean, still or turned.
    auto checks = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checks->SetPixel(x, y, (x + y) % 2 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255});
    Image* still = Box("Still", nullptr, {300, 960}, {80, 80}, Color{1, 1, 1, 1});
    still->SetSprite(Sprite::FromTexture(checks));
    Image* turned = Box("Turned", nullptr, {780, 960}, {80, 80}, Color{1, 1, 1, 1});
    turned->SetSprite(Sprite::FromTexture(checks));
    turned->transform()->SetLocalRotation(20);
    for (int frame = 0; frame < 3; ++frame) {  // a picture that keeps its size is kept resampled
        Frame();
        SCOPED_TRACE(frame);
        for (float dx : {-20.0f, 0.0f, 20.0f}) {
            EXPECT_TRUE(SdlRendererNear(At(300 + dx, 960 + dx), (Color32{128, 128, 128, 255}), 24)) << Str(At(300 + dx, 960 + dx));
            EXPECT_TRUE(SdlRendererNear(At(780 + dx, 960 - dx), (Color32{128, 128, 128, 255}), 24)) << Str(At(780 + dx, 960 - dx));
        }
    }
}

TEST_F(RenderTest, ChangedTextureIsUploadedAgain) {
    auto tex = Solid(2, 2, {255, 0, 0, 255});
    Image* img = Box("Pic", nullptr, {540, 960}, {200, 200}, Color{1, 1, 1, 1});
    img->SetSprite(Sprite::FromTexture(tex));
    Frame();
    Frame();
    std::uint64_t uploads = renderer_->stats().textureUploads;
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 0, 0, 255})));
    tex->SetPixels(0, 0, 2, 2, std::vector<Color32>(4, Color32{0, 255, 0, 255}));
    Frame();
    EXPECT_EQ(renderer_->stats().textureUploads, uploads + 1);
    EXPECT_TRUE(Same(At(540, 960), (Color32{0, 255, 0, 255})));
}

TEST_F(RenderTest, MissingPictureIsAPlaceholderReportedOnce) {
    Log::Clear();
    Image* img = Box("Missing", nullptr, {540, 960}, {400, 400}, Color{1, 1, 1, 1});
    img->SetSprite(Resources::LoadSprite("Nowhere/NoSuchPicture"));
    Image* none = Box("NoTexture", nullptr, {200, 300}, {200, 200}, Color{1, 1, 1, 1});
    none->SetSprite(Sprite::Create(nullptr, {0, 0, 10, 10}));
    Frame();
    Frame();
    Frame();
    auto lines = Log::Lines();
    long reports = std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find("Nowhere/NoSuchPicture.png") != std::string::npos; });
    EXPECT_EQ(reports, 1);
    const Color32 magenta{255, 0, 255, 255}, black{0, 0, 0, 255};
    Color32 c = At(560, 980);
    EXPECT_TRUE(SdlRendererNear(c, magenta) || SdlRendererNear(c, black)) << Str(c);
    // Both colours of the checks show within the picture.
    bool sawMagenta = false, sawBlack = false;
    for (float x = 360; x < 720; x += 20) {
        Color32 p = At(x, 1010);  // mid-row of the checks
        sawMagenta |= SdlRendererNear(p, magenta);
        sawBlack |= SdlRendererNear(p, black);
    }
    EXPECT_TRUE(sawMagenta && sawBlack);
    Color32 n = At(200, 300);
    EXPECT_TRUE(SdlRendererNear(n, magenta) || SdlRendererNear(n, black)) << Str(n);
}

TEST_F(RenderTest, UnchangedLabelIsRasterisedOnce) {
    GameObject* go = t_.scene().CreateUIObject("Label", canvas_->transform());
    go->rectTransform()->Place({0, 0}, {540, 960}, {1000, 300});
    auto* label = go->AddComponent<Label>();
    label->fontSize = 120;
    label->color = Color{1, 1, 1, 1};
    label->SetText("Hello");
    t_.Steps(10);
    EXPECT_EQ(renderer_->stats().textRasterizations, 1u);
    bool drawn = false;
    for (float x = 340; x < 740 && !drawn; x += 5) drawn = !SdlRendererNear(At(x, 960), kBackground, 40);
    EXPECT_TRUE(drawn) << "no text pixels on the label's line";

    label->color = Color{1, 1, 1, 0.5f};  // a fade is applied while drawing
    t_.Steps(3);
    EXPECT_EQ(renderer_->stats().textRasterizations, 1u);
    label->SetText("World");
    t_.Steps(3);
    EXPECT_EQ(renderer_->stats().textRasterizations, 2u);
    label->color = Color{1, 0, 0, 1};  // a new colour is new text, once
    t_.Steps(3);
    EXPECT_EQ(renderer_->stats().textRasterizations, 3u);
}

TEST(RenderFont, MissingFontIsReportedOnceAndDrawnAsPlaceholder) {
    test::TempDir dir;
    Application::SetContentPath(dir.str());
    Log::Clear();
    {
        test::TestEngine t;
        std::string err;
        auto r = SdlRenderer::CreateOffscreen(kSdlRendererW, kSdlRendererH, err);
        ASSERT_TRUE(r) << err;
        RenderSettings::SetClearColor(Color::RGBA8(kBackground.r, kBackground.g, kBackground.b));
        t.engine().SetRenderer(r.get());
        GameObject* canvas = t.scene().CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        GameObject* go = t.scene().CreateUIObject("Label", canvas->transform());
        go->rectTransform()->Place({0, 0}, {540, 960}, {600, 200});
        go->AddComponent<Label>()->SetText("Hello");
        t.Steps(3);
        Texture tex;
        ASSERT_TRUE(r->Capture(tex, err));
        Color32 c = tex.GetPixel(static_cast<int>(540 * kScale), static_cast<int>(960 * kScale));
        EXPECT_GT(c.r, 150);  // magenta-ish box where the text would be
        EXPECT_LT(c.g, 100);
        EXPECT_GT(c.b, 150);
        t.engine().SetRenderer(nullptr);
    }
    Application::SetContentPath("");
    std::string font = (dir.path() / "Fonts" / "DejaVuSans.ttf").string();
    auto lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(font) != std::string::npos; }), 1);
}

TEST_F(RenderTest, WorldSpritesGoThroughTheMainCameraBehindTheUI) {
    GameObject* cam = t_.scene().CreateGameObject("Main Camera");
    cam->SetTag(Camera::kMainTag);
    cam->AddComponent<Camera>()->backgroundColor = Color{0, 0, 0, 1};
    GameObject* world = t_.scene().CreateGameObject("Thing");
    world->transform()->SetPosition({2, 1, 0});
    world->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Solid(100, 100, {255, 255, 255, 255})));
    GameObject* other = t_.scene().CreateGameObject("Covered");
    other->transform()->SetPosition({-2, 0, 0});
    other->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Solid(100, 100, {255, 255, 255, 255})));
    Box("UI", nullptr, {340, 960}, {150, 150}, Color{0, 0, 1, 1});
    Frame();
    EXPECT_TRUE(Same(At(740, 1060), (Color32{255, 255, 255, 255})));  // 100 canvas units per world unit
    EXPECT_TRUE(Same(At(540, 960), (Color32{0, 0, 0, 255})));         // the camera's background
    EXPECT_TRUE(Same(At(340, 960), (Color32{0, 0, 255, 255})));       // the UI is in front

    cam->transform()->SetPosition({2, 1, -10});  // the camera follows the thing
    Frame();
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 255, 255, 255})));
}

TEST_F(RenderTest, SkeletonSlotsFollowTheirKeysAndDrawOrder) {
    GameObject* go = t_.scene().CreateUIObject("Logo", canvas_->transform());
    go->rectTransform()->Place({0, 0}, {540, 960}, {100, 100});
    auto* sk = go->AddComponent<SkeletonView>();
    sk->SetSkeletonData(test::ParseSkeleton(R"({
        "bones": [{"name": "root"}, {"name": "mover", "parent": "root", "x": -300}],
        "slots": [{"name": "Back", "bone": "root", "attachment": "back"},
                  {"name": "Front", "bone": "root", "attachment": "front"},
                  {"name": "Mover", "bone": "mover", "attachment": "mover"}],
        "attachments": {"Back": {"back": {"path": "white", "width": 200, "height": 200}},
                        "Front": {"front": {"path": "red", "width": 100, "height": 100}},
                        "Mover": {"mover": {"path": "white", "width": 100, "height": 100}}},
        "animations": {"Move": {"bones": {"mover": {"translate": [{"time": 0}, {"time": 1, "y": 400}]}}}}})"));
    ASSERT_TRUE(sk->state()->SetAnimation(0, "Move", false));
    Frame();
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 0, 0, 255})));   // "Front" over "Back" by draw order
    EXPECT_TRUE(Same(At(620, 960), (Color32{255, 255, 255, 255})));
    t_.RunFor(1.1f);
    EXPECT_TRUE(Same(At(240, 1360), (Color32{255, 255, 255, 255})));  // moved up by its key
    EXPECT_TRUE(Same(At(240, 960), kBackground));
    sk->grey = true;  // a grey skeleton draws red as a grey
    Frame();
    Color32 g = At(540, 960);
    EXPECT_TRUE(g.r == g.g && g.g == g.b && g.r > 20 && g.r < 200) << int(g.r) << " " << int(g.g) << " " << int(g.b);
}

TEST_F(RenderTest, WorldSkeletonIsDrawnThroughTheMainCameraAndCanBeMirrored) {
    GameObject* camObject = t_.scene().CreateGameObject("Main Camera");
    camObject->SetTag(Camera::kMainTag);
    camObject->transform()->SetPosition({0, 0, -10});
    camObject->AddComponent<Camera>()->backgroundColor = Color{0, 0, 0, 1};
    GameObject* go = t_.scene().CreateGameObject("Hero");
    go->transform()->SetPosition({1, 0, 0});
    auto* sk = go->AddComponent<SkeletonAnimation>();
    // A red square one world unit (100 skeleton pixels) to the right of the bone.
    sk->SetSkeletonData(test::ParseSkeleton(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "S", "bone": "root", "attachment": "a"}],
        "attachments": {"S": {"a": {"path": "red", "x": 100, "width": 80, "height": 80}}}})"));
    Frame();
    EXPECT_TRUE(Same(At(740, 960), (Color32{255, 0, 0, 255})));  // object at x 1, square at x 2
    EXPECT_TRUE(Same(At(640, 960), (Color32{0, 0, 0, 255})));
    sk->flipX = true;  // facing the other way: the square is now on the object's left
    Frame();
    EXPECT_TRUE(Same(At(540, 960), (Color32{255, 0, 0, 255})));
    EXPECT_TRUE(Same(At(740, 960), (Color32{0, 0, 0, 255})));
}

TEST_F(RenderTest, AnyOutputSizeKeepsWorking) {
    Box("Panel", nullptr, {540, 960}, {600, 400}, Color{1, 1, 1, 1})->cornerRadius = 80;
    Image* radial = Box("Radial", nullptr, {540, 400}, {300, 300}, Color{1, 0, 0, 1});
    radial->type = Image::Type::Filled;
    radial->fillAmount = 0.4f;
    GameObject* go = t_.scene().CreateUIObject("Label", canvas_->transform());
    go->rectTransform()->Place({0, 0}, {540, 1500}, {800, 200});
    go->AddComponent<Label>()->SetText("Tiny windows are fine");
    test::TempDir dir;
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {2000, 10}, {10, 3000}}) {
        std::string err;
        auto r = SdlRenderer::CreateOffscreen(w, h, err);
        ASSERT_TRUE(r) << err;
        t_.engine().SetRenderer(r.get());
        t_.Steps(2);
        EXPECT_TRUE(r->Screenshot(dir / "tiny.png", err)) << err;
    }
    t_.engine().SetRenderer(renderer_.get());
}

TEST_F(RenderTest, WildTransformsNeitherCrashNorSpillOutsideTheirClip) {
    GameObject* mask = t_.scene().CreateUIObject("Mask", canvas_->transform());
    mask->rectTransform()->Place({0, 0}, {540, 960}, {200, 200});
    mask->AddComponent<Mask>();
    auto pic = Sprite::FromTexture(Solid(8, 8, {255, 0, 0, 200}));
    const struct {
        float degrees;
        Vec3 scale;
    } cases[] = {{30, {1e7f, 1e7f, 1}}, {45, {1e-7f, 1e-7f, 1}}, {10, {1e30f, -1e30f, 1}},
                 {std::nanf(""), {1, 1, 1}}, {20, {1, std::numeric_limits<float>::infinity(), 1}}, {0, {0, 0, 1}}};
    for (const auto& c : cases) {
        Image* img = Box("Wild", mask->transform(), {100, 100}, {100, 100}, Color{1, 1, 1, 1});
        img->SetSprite(pic);
        img->transform()->SetLocalRotation(c.degrees);
        img->transform()->SetLocalScale(c.scale);
        Frame();
        SCOPED_TRACE(c.degrees);
        EXPECT_TRUE(Same(At(300, 960), kBackground));  // outside the mask: untouched
        EXPECT_TRUE(Same(At(540, 1200), kBackground));
        Destroy(img->gameObject());
    }
}

TEST_F(RenderTest, ScreenshotWritesThePicture) {
    Box("Red", nullptr, {540, 960}, {400, 400}, Color{1, 0, 0, 1});
    Frame();
    test::TempDir dir;
    std::string err;
    ASSERT_TRUE(renderer_->Screenshot(dir / "shot.png", err)) << err;
    SdlImageCodec codec;
    auto tex = codec.Load(dir / "shot.png", err);
    ASSERT_TRUE(tex) << err;
    EXPECT_EQ(tex->width(), kSdlRendererW);
    EXPECT_EQ(tex->height(), kSdlRendererH);
    EXPECT_TRUE(Same(tex->GetPixel(kSdlRendererW / 2, kSdlRendererH / 2), (Color32{255, 0, 0, 255})));
    EXPECT_FALSE(renderer_->Screenshot((dir.path() / "no-such-folder" / "x.png").string(), err));
    EXPECT_FALSE(err.empty());
}

TEST(OffscreenRenderer, NeedsNoVideo) {
    // Made through the public entry point, as headless runs do; nothing has started SDL video.
    auto r = CreateOffscreenRenderer(54, 96);
    ASSERT_TRUE(r);
    test::TestEngine t;
    t.engine().SetRenderer(r.get());
    t.Step();
    test::TempDir dir;
    std::string err;
    EXPECT_TRUE(r->Screenshot(dir / "a.png", err)) << err;
    t.engine().SetRenderer(nullptr);
}

}  // namespace
}  // namespace zedu
