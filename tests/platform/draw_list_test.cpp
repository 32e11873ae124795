// The scene walk's output as data: order, culling, masks, the cutout's pieces, the hidden
// background and materials. Output 216 x 384: 0.2 pixels per canvas unit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/anim/skeleton_view.h"
#include "support/skeleton_fixture.h"
#include "platform/gfx/material.h"
#include "platform/gfx/render_settings.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/scene_drawer.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// At 0.2 pixels per unit this is a canvas of 1080 x 1920 units, so a box of that size centred on
// {540, 960} fills it exactly.
constexpr int kW = 216, kH = 384;

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_ = t_.scene().CreateUIObject("Canvas");
        canvas_->rectTransform()->Stretch();
    }
    // The centre is measured from the parent's lower left corner, not from its middle. A null
    // parent means the canvas.
    Image* Box(const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color c = {1, 1, 1, 1}) {
        GameObject* go = t_.scene().CreateUIObject(name, parent ? parent : canvas_->transform());
        go->rectTransform()->Place({0, 0}, centre, size);
        auto* img = go->AddComponent<Image>();
        img->color = c;
        return img;
    }
    // Each call refills the same list_, so a reference kept from an earlier call shows the new
    // content after the next one.
    const DrawList& Build() {
        drawer_.Build(t_.scene(), kW, kH, list_);
        return list_;
    }

    // Declared first and so destroyed last: the canvas lives in this engine's scene, and the
    // drawer and the list go before it.
    test::TestEngine t_;
    GameObject* canvas_ = nullptr;
    SceneDrawer drawer_;
    DrawList list_;
};

TEST_F(DrawListTest, ItemsComeInHierarchyOrderInPixelsAndWhatCannotShowIsLeftOut) {
    Image* a = Box("A", nullptr, {540, 960}, {400, 400}, {1, 0, 0, 1});
    Box("Child", a->transform(), {100, 100}, {100, 100}, {0, 1, 0, 1});
    Box("B", nullptr, {640, 960}, {400, 400}, {0, 0, 1, 1});
    // From here on each box has one reason of its own to be left out: outside the canvas, alpha 0,
    // an inactive object, a disabled component.
    Box("OffScreen", nullptr, {3000, 960}, {100, 100});
    Box("Clear", nullptr, {540, 960}, {100, 100}, {1, 1, 1, 0});
    Box("Hidden", nullptr, {540, 960}, {100, 100})->gameObject()->SetActive(false);
    Box("Disabled", nullptr, {540, 960}, {100, 100})->SetEnabled(false);
    const DrawList& list = Build();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_TRUE(list.clearCanvas);
    EXPECT_EQ(list.canvas, (PixelRect{0, 0, kW, kH}));
    // A spans 340 to 740 across and 760 to 1160 up, so its left is 340 * 0.2 = 68 and its top
    // (1920 - 1160) * 0.2 = 152. The child's centre is 100 units in from A's lower left corner, at
    // {440, 860}, which gives 78 and 202. It comes before B because a parent's children are drawn
    // before the parent's next sibling.
    const PixelRect want[] = {{68, 152, 80, 80}, {78, 202, 20, 20}, {88, 152, 80, 80}};  // y runs down
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.items[i].kind, DrawKind::Fill) << i;
        EXPECT_EQ(list.items[i].bounds, want[i]) << i;
        EXPECT_EQ(list.items[i].color, colours[i]) << i;
        EXPECT_EQ(list.items[i].clip, list.canvas) << i;
    }
}

TEST_F(DrawListTest, AMaskClipsItsChildrenAndTheCutoutDrawsAroundTheHole) {
    GameObject* hole = t_.scene().CreateUIObject("Hole", canvas_->transform());
    hole->rectTransform()->Place({0, 0}, {540, 960}, {400, 400});
    hole->AddComponent<Mask>();
    hole->AddComponent<Image>();  // the mask's own graphic: hidden
    // The hole's lower left corner is at {340, 760}, so this centre lands on {540, 960}. The box
    // is 800 units wide, twice the width of the hole.
    Box("Inside", hole->transform(), {200, 200}, {800, 100});
    Box("OutOfTheHole", hole->transform(), {-300, 200}, {100, 100});  // wholly outside the mask: culled
    // The same offset centres the overlay on the canvas, which it then fills although it is a
    // child of the much smaller hole.
    Image* overlay = Box("Overlay", hole->transform(), {200, 200}, {1080, 1920}, {0, 0, 0, 0.5f});
    // The flag is set on a copy, so that other graphics using the default material keep drawing
    // inside their masks.
    MaterialPtr outside = Material::Default()->Copy();
    outside->SetDrawsOutsideMask(true);
    overlay->SetMaterial(outside);
    Box("After", nullptr, {100, 100}, {100, 100});  // past the mask: the whole canvas again

    const DrawList& list = Build();
    const PixelRect holePx{68, 152, 80, 80};
    // One item for "Inside", four for the overlay's bands and one for "After".
    ASSERT_EQ(list.items.size(), 6u);
    EXPECT_EQ(list.items[0].clip, holePx);  // "Inside", cut to the hole
    // The bounds stay those of the whole box, 160 pixels wide. Only the clip carries the cut to
    // the hole.
    EXPECT_EQ(list.items[0].bounds, (PixelRect{28, 182, 160, 20}));
    // The overlay: once per band around the hole, the bands tiling the rest of the canvas.
    long area = 0;
    for (std::size_t i = 1; i <= 4; ++i) {
        const PixelRect& c = list.items[i].clip;
        EXPECT_TRUE(PixelRect::Intersect(c, holePx).empty()) << i;
        EXPECT_EQ(list.items[i].color.a, 0.5f);
        area += static_cast<long>(c.w) * c.h;
    }
    // The canvas has 82944 pixels and the hole 6400, so the bands must add up to 76544. As none of
    // them touches the hole, a gap or an overlap between them would show in this sum.
    EXPECT_EQ(area, long(kW) * kH - 80 * 80);
    EXPECT_EQ(list.items[5].clip, list.canvas);

    // With no area left in the mask, "Inside" drops out too. What remains is the overlay, now one
    // item with the whole canvas as its clip, and "After".
    hole->rectTransform()->SetSize({0, 0});  // a closed hole: the overlay covers everything once
    const DrawList& shut = Build();
    ASSERT_EQ(shut.items.size(), 2u);
    EXPECT_EQ(shut.items[0].clip, shut.canvas);
}

TEST_F(DrawListTest, TheFrontMostOpaqueFullCanvasItemHidesWhatLiesBehind) {
    Box("Behind", nullptr, {540, 960}, {200, 200});
    Image* cover = Box("Cover", nullptr, {540, 960}, {1080, 1920}, {0.2f, 0.2f, 0.3f, 1});
    Box("Front", nullptr, {540, 960}, {200, 200}, {1, 0, 0, 1});
    const DrawList& list = Build();
    ASSERT_EQ(list.items.size(), 2u);
    // The cover paints every pixel of the canvas, so clearing it first would be wasted work.
    // "Behind" is dropped for the same reason.
    EXPECT_FALSE(list.clearCanvas);
    EXPECT_EQ(list.items[0].color, (Color{0.2f, 0.2f, 0.3f, 1}));

    struct Case {
        const char* what;
        Color color;
        float radius;
        Vec2 size;
    };
    // Each case spoils one condition for covering: alpha below 1, corners cut away by the radius,
    // or a height that leaves 10 units, 2 pixels, bare at the top and at the bottom. "Behind" must
    // then come back and the canvas must be cleared.
    const Case notCovering[] = {
        {"translucent", {0.2f, 0.2f, 0.3f, 0.9f}, 0, {1080, 1920}},
        {"rounded", {0.2f, 0.2f, 0.3f, 1}, 20, {1080, 1920}},
        {"smaller", {0.2f, 0.2f, 0.3f, 1}, 0, {1080, 1900}},
    };
    for (const Case& c : notCovering) {
        cover->color = c.color;
        cover->cornerRadius = c.radius;
        cover->rectTransform()->SetSize(c.size);
        EXPECT_EQ(Build().items.size(), 3u) << c.what;
        EXPECT_TRUE(list_.clearCanvas) << c.what;
    }
    // A picture covers only when every one of its pixels is opaque.
    cover->color = {1, 1, 1, 1};
    cover->cornerRadius = 0;
    // The last case left the cover 1900 high. It has to fill the canvas again so that only the
    // picture's pixels decide.
    cover->rectTransform()->SetSize({1080, 1920});
    auto tex = std::make_shared<Texture>(4, 4, Color32{10, 20, 30, 255});
    cover->SetSprite(Sprite::FromTexture(tex));
    EXPECT_EQ(Build().items.size(), 2u);
    // The test keeps its own pointer to the texture in order to change it after a build. One pixel
    // at alpha 128 is enough to end the covering, so an answer remembered from the build before
    // would fail here.
    tex->SetPixel(0, 0, {10, 20, 30, 128});
    EXPECT_EQ(Build().items.size(), 3u);
}

TEST_F(DrawListTest, MaterialsAndBackgroundComeAsData) {
    RenderSettings::SetClearColor({0.1f, 0.2f, 0.3f, 1});
    RenderSettings::SetBarColor({0, 0, 0.2f, 1});
    Image* grey = Box("Grey", nullptr, {300, 960}, {200, 200}, {1, 0, 0, 1});
    grey->SetMaterial(Material::Create("UI/Grayscale"));
    Image* pic = Box("Picture", nullptr, {780, 960}, {200, 200});
    pic->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(2, 2, Color32{0, 0, 255, 255})));
    MaterialPtr m = Material::Default()->Copy();
    m->SetGrey(true);
    pic->SetMaterial(m);
    GameObject* go = t_.scene().CreateUIObject("Label", canvas_->transform());
    go->rectTransform()->Place({0, 0}, {540, 300}, {600, 100});
    auto* label = go->AddComponent<Label>();
    label->SetText("Hello");
    label->fontSize = 50;

    // Calls the drawer directly because Build() has a fixed output size. The height still sets the
    // scale at 0.2, so the canvas stays 216 wide and the other 84 pixels split into 42 on each
    // side.
    drawer_.Build(t_.scene(), 300, 384, list_);  // wider than the canvas: bars at the sides
    EXPECT_EQ(list_.background, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(list_.barColor, (Color{0, 0, 0.2f, 1}));
    EXPECT_EQ(list_.canvas, (PixelRect{42, 0, 216, 384}));
    ASSERT_EQ(list_.items.size(), 3u);
    // A plain fill has its grey worked into the colour itself, where pure red becomes 0.299 in
    // each channel. A picture's pixels are not touched here, so its item carries a grey flag
    // instead.
    EXPECT_NEAR(list_.items[0].color.r, 0.299f, 1e-4f);
    EXPECT_EQ(list_.items[0].color.r, list_.items[0].color.b);
    EXPECT_EQ(list_.items[1].kind, DrawKind::Picture);
    EXPECT_TRUE(list_.items[1].grey);
    EXPECT_EQ(list_.items[2].kind, DrawKind::Text);
    // The item holds the address of the label's own string, so the label must outlive the use of
    // the list.
    EXPECT_EQ(list_.items[2].text, &label->text());  // pointed to, not copied
    EXPECT_EQ(list_.items[2].fontPixels, 10);
    // The label's width of 600 units is 120 pixels, and the font size of 50 above becomes 10 in
    // the same way.
    EXPECT_EQ(list_.items[2].wrapPixels, 120);
}

// A drawable of its own kind: two pictures, the second grey.
class TwoPictures : public Drawable {
public:
    SpritePtr sprite = Sprite::FromTexture(std::make_shared<Texture>(2, 2, Color32{255, 0, 0, 255}));
    void AddDraws(DrawListBuilder& list, const DrawContext& at) override {
        list.Picture(*sprite, at.toPixels, {-10, -10, 20, 20}, {1, 0, 0, 1});
        // Applies to the pictures added after it, so the first one keeps its red tint. It is not
        // switched off again in this method.
        list.SetGrey(true);
        // The extra transform is applied before the one to pixels, so the shift of 100 is in
        // canvas units, as are the rectangle's numbers.
        list.Picture(*sprite, at.toPixels * Affine::TRS({100, 0}, 45, {2, 2}), {-10, -10, 20, 20}, {1, 0, 0, 1});
    }
};

TEST_F(DrawListTest, ANewKindOfDrawableNeedsOnlyItsAddDraws) {
    GameObject* go = t_.scene().CreateUIObject("Custom", canvas_->transform());
    go->rectTransform()->Place({0, 0}, {540, 960}, {100, 100});
    go->AddComponent<TwoPictures>();
    Box("After", nullptr, {100, 100}, {100, 100});  // the grey does not leak to the next drawable
    const DrawList& list = Build();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_FALSE(list.items[0].grey);
    // The object's centre is at pixel {108, 192}, and the 20 unit square around it is 4 pixels
    // wide, so it starts 2 pixels before the centre on both axes.
    EXPECT_EQ(list.items[0].bounds, (PixelRect{106, 190, 4, 4}));
    EXPECT_TRUE(list.items[1].grey);
    // The tint of a grey picture is turned grey as well as the flag being set: the red {1, 0, 0}
    // passed in comes out as 0.299.
    EXPECT_NEAR(list.items[1].color.r, 0.299f, 1e-4f);
    EXPECT_EQ(list.items[2].color, (Color{1, 1, 1, 1}));
}

TEST_F(DrawListTest, SkeletonSlotsArePicturesInDrawOrder) {
    GameObject* go = t_.scene().CreateUIObject("Logo", canvas_->transform());
    go->rectTransform()->Place({0, 0}, {540, 960}, {100, 100});
    auto* sk = go->AddComponent<SkeletonView>();
    // Slots draw in document order: the turned white one behind, the red one in front, and
    // a slot with nothing attached draws nothing.
    sk->SetSkeletonData(test::ParseSkeleton(R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "Back", "bone": "root", "attachment": "back"},
                  {"name": "Front", "bone": "root", "attachment": "front"},
                  {"name": "Empty", "bone": "root"}],
        "attachments": {"Back": {"back": {"path": "white", "width": 200, "height": 200, "rotation": 45}},
                        "Front": {"front": {"path": "red", "width": 100, "height": 100}}}})"));
    t_.Step();
    const DrawList& list = Build();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_FALSE(DrawListBuilder::AxisAligned(list.items[0].toPixels));  // turned by its attachment
    // 100 units make 20 pixels, centred on pixel {108, 192}.
    EXPECT_EQ(list.items[1].bounds, (PixelRect{98, 182, 20, 20}));
    ASSERT_TRUE(list.items[1].sprite && list.items[1].sprite->texture);
    EXPECT_EQ(list.items[1].sprite->texture->GetPixel(0, 0).g, 0);  // the red picture, in front
}

// A nine-sliced picture: corners at the border's size, edges stretched along their side,
// borders that do not fit shrunk alike both ways (the corners keep their shape); anything but Sliced (or a picture without a border)
// draws whole.
::testing::AssertionResult Near(const Rect& got, const Rect& want) {
    // Shares such as 10 / 60 have no exact float, so the rectangles are compared with a small
    // tolerance.
    auto close = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    if (close(got.x, want.x) && close(got.y, want.y) && close(got.width, want.width) && close(got.height, want.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got {" << got.x << ", " << got.y << ", " << got.width << ", " << got.height
                                         << "}, want {" << want.x << ", " << want.y << ", " << want.width << ", "
                                         << want.height << "}";
}

TEST_F(DrawListTest, ASlicedPictureIsNinePiecesWithCornersOfTheBordersSize) {
    auto sliced = Sprite::FromTexture(std::make_shared<Texture>(100, 60, Color32{255, 255, 255, 255}));
    // The border is in pixels of the 100 x 60 picture. Its four sides all differ in at least one
    // neighbour, so swapped sides show up in the corner sizes.
    sliced->border = {.left = 20, .bottom = 10, .right = 30, .top = 20};
    auto plain = Sprite::FromTexture(std::make_shared<Texture>(100, 60, Color32{255, 255, 255, 255}));
    struct Case {
        const char* name;
        Image::Type type;
        bool bordered;
        Vec2 size;
        // Picture pixels per canvas unit: at 2, the left border of 20 pixels takes up 10 units.
        float perUnit;
        bool fillCenter;
        std::size_t pieces;
        float left, right, bottom, top;  // the corner pieces' sizes
    };
    // In the 25 x 15 case the borders need 50 x 30, so they are halved, and with no room left
    // between them only the four corners remain. At 400 x 15 only the height is too small, yet the
    // widths are halved too. A middle column of 375 units is left but no middle row, which makes
    // three columns by two rows, six pieces. For a picture drawn whole, the corner sizes are those
    // of the entire box.
    const Case cases[] = {
        {"sliced", Image::Type::Sliced, true, {400, 200}, 1, true, 9, 20, 30, 10, 20},
        {"no middle", Image::Type::Sliced, true, {400, 200}, 1, false, 8, 20, 30, 10, 20},
        {"two pixels a unit", Image::Type::Sliced, true, {400, 200}, 2, true, 9, 10, 15, 5, 10},
        {"smaller than its borders", Image::Type::Sliced, true, {25, 15}, 1, true, 4, 10, 15, 5, 10},
        {"too low for its borders", Image::Type::Sliced, true, {400, 15}, 1, true, 6, 10, 15, 5, 10},
        {"simple", Image::Type::Simple, true, {400, 200}, 1, true, 1, 400, 400, 200, 200},
        {"sliced without a border", Image::Type::Sliced, false, {400, 200}, 1, true, 1, 400, 400, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* img = Box("Sliced", nullptr, {540, 960}, c.size);
        img->SetSprite(c.bordered ? sliced : plain);
        img->type = c.type;
        img->pixelsPerUnitMultiplier = c.perUnit;
        img->fillCenter = c.fillCenter;
        const DrawList& list = Build();
        ASSERT_EQ(list.items.size(), 1u) << "one picture, cut by the renderer";
        const DrawItem& item = list.items[0];
        EXPECT_EQ(item.kind, DrawKind::Picture);
        EXPECT_EQ(item.sliced, c.pieces > 1);
        SlicePiece pieces[9];
        const int n = item.sliced ? SlicePieces(item, pieces) : 1;
        // A picture drawn whole is treated as a single piece that is both first and last, so the
        // checks below serve all cases.
        if (!item.sliced) pieces[0] = {item.local, item.uv};
        ASSERT_EQ(n, static_cast<int>(c.pieces));
        // Local rectangles are centred on the object: a 400 x 200 box starts at {-200, -100}.
        const Rect whole{-c.size.x / 2, -c.size.y / 2, c.size.x, c.size.y};
        const SlicePiece& first = pieces[0];      // lower-left corner
        const SlicePiece& last = pieces[n - 1];   // upper-right corner
        EXPECT_TRUE(Near(first.local, Rect{whole.x, whole.y, c.left, c.bottom}));
        // In the first case the upper right corner starts at 200 - 30 = 170 across and 100 - 20 =
        // 80 up.
        EXPECT_TRUE(Near(last.local, Rect{whole.x + whole.width - c.right, whole.y + whole.height - c.top, c.right, c.top}));
        if (c.pieces > 1) {
            // The corner's part of the picture is its full border, 20 / 100 by 10 / 60, even where
            // the corner is drawn smaller. Shrinking changes the local size and not the uv.
            EXPECT_TRUE(Near(first.uv, Rect{0, 0, 0.2f, 10.0f / 60}));
            EXPECT_TRUE(Near(last.uv, Rect{0.7f, 1 - 20.0f / 60, 0.3f, 20.0f / 60}));
        }
        if (c.pieces >= 8) {  // the bottom edge stretches across between its corners
            // The second piece lies to the right of the first. At 400 x 200 with one pixel a unit
            // it starts at -180 and is 400 - 20 - 30 = 350 wide, filled from the middle 50 of the
            // picture's 100 pixels.
            EXPECT_TRUE(Near(pieces[1].local, Rect{whole.x + c.left, whole.y, c.size.x - c.left - c.right, c.bottom}));
            EXPECT_TRUE(Near(pieces[1].uv, Rect{0.2f, 0, 0.5f, 10.0f / 60}));
        }
        // Every round adds a new box to the same canvas, so this one is hidden to let the next
        // round find exactly one item.
        img->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace zedu
