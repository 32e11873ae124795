// The art tools' canvas and characters: edges, compositing, and parts that stay in the box
// they are given (a skeleton's part pictures are cut to those boxes).
#include <gtest/gtest.h>

#include <string>

#include "art/canvas.h"
#include "art/characters.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/temp_dir.h"

namespace zedu::art {
namespace {

// A pixel of the canvas, read through the texture it makes (rows run bottom-up there).
Color32 Pixel(const Texture& t, int x, int y) { return t.GetPixel(x, t.height() - 1 - y); }

TEST(ArtCanvas, EdgesAreAntiAliasedAndColoursCompositeOver) {
    Canvas c(40, 20);
    c.Fill(Rect(0, 0, 10.5f, 20), Hex(0xFF0000));        // pixel column 10 is half covered
    c.Fill(Rect(20, 0, 40, 20), Hex(0x0000FF));
    c.Fill(Rect(20, 0, 40, 20), Hex(0xFFFFFF, 0.5f));    // half-transparent white over blue
    Texture t = c.ToTexture();
    EXPECT_EQ(Pixel(t, 5, 10).a, 255);
    EXPECT_NEAR(Pixel(t, 10, 10).a, 128, 2);
    EXPECT_EQ(Pixel(t, 10, 10).r, 255);  // straight colour, not darkened by its coverage
    EXPECT_EQ(Pixel(t, 15, 10).a, 0);
    const Color32 mixed = Pixel(t, 30, 10);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.b, 255);
    EXPECT_EQ(mixed.a, 255);
}

TEST(ArtCanvas, SavesAPngTheEngineReadsBack) {
    test::TempDir dir;
    Canvas c(16, 8, 2);  // 8 x 4 design units
    c.Fill(Circle({4, 2}, 1.5f), Hex(0x43C59E));
    std::string error;
    const std::string file = (dir.path() / "sub" / "dot.png").string();
    ASSERT_TRUE(c.Save(file, error)) << error;
    SdlImageCodec codec;
    auto back = codec.Load(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 16);
    EXPECT_EQ(back->height(), 8);
    EXPECT_TRUE(Pixel(*back, 8, 4) == (Color32{0x43, 0xC5, 0x9E, 255}));
    EXPECT_EQ(Pixel(*back, 0, 0).a, 0);
}

// Draws one part into `box` on a transparent canvas; counts what lands inside and outside.
struct Coverage {
    int inside = 0, outside = 0, boxPixels = 0;
};
template <class Draw>
Coverage Cover(const Box& box, Draw draw) {
    Canvas c(200, 200);
    draw(c);
    Texture t = c.ToTexture();
    Coverage out;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool in = x + 1 > box.x0 && x < box.x1 && y + 1 > box.y0 && y < box.y1;
            out.boxPixels += in;
            if (Pixel(t, x, y).a > 8) ++(in ? out.inside : out.outside);
        }
    return out;
}

TEST(ArtCharacters, EveryPartStaysInItsBoxAndFillsIt) {
    struct Case {
        const char* name;
        Box box;
        void (*draw)(Canvas&, Who, const Box&);
        float minShare;  // of the box the part must cover
    };
    const Case cases[] = {
        {"head", {20, 30, 180, 170}, [](Canvas& c, Who w, const Box& b) { DrawHead(c, w, b); }, 0.4f},
        {"tall head", {60, 10, 140, 190}, [](Canvas& c, Who w, const Box& b) { DrawHead(c, w, b, {}, 0, true); }, 0.3f},
        {"body", {40, 50, 160, 190}, [](Canvas& c, Who w, const Box& b) { DrawBody(c, w, b); }, 0.7f},
        {"foot", {30, 80, 170, 130}, [](Canvas& c, Who w, const Box& b) { DrawFoot(c, w, b); }, 0.7f},
    };
    for (Who who : {Who::Zedu, Who::Duzozi})
        for (const Case& k : cases) {
            Coverage got = Cover(k.box, [&](Canvas& c) { k.draw(c, who, k.box); });
            SCOPED_TRACE(std::string(k.name) + (who == Who::Zedu ? " of Zedu" : " of Duzozi"));
            EXPECT_EQ(got.outside, 0);
            EXPECT_GT(got.inside, k.minShare * got.boxPixels);
        }
}

TEST(ArtCharacters, PartsWearTheColourTheyAreGiven) {
    const Rgba shoe = Hex(0xC9483D);
    Canvas c(100, 100);
    DrawFoot(c, Who::Duzozi, {10, 10, 90, 50});
    DrawFoot(c, Who::Duzozi, {10, 50, 90, 90}, 0, shoe);
    Texture t = c.ToTexture();
    EXPECT_TRUE(Pixel(t, 50, 30) == (Color32{0x43, 0xC5, 0x9E, 255}));  // Duzozi's own green
    EXPECT_TRUE(Pixel(t, 50, 70) == (Color32{0xC9, 0x48, 0x3D, 255}));
    EXPECT_TRUE(Pixel(t, 11, 70) == (Color32{0x2B, 0x23, 0x50, 255}));  // the ink outline at its end
}

TEST(ArtCharacters, AFigureHoldsThingsWhereItsHandIs) {
    // The hand given out for props is the one drawn: the pixel there is the character's own.
    for (Who who : {Who::Zedu, Who::Duzozi}) {
        Pose pose{.feet = {100, 190}, .size = 60, .armLeft = 20, .armRight = 150};
        Canvas c(200, 200);
        DrawCharacter(c, who, pose);
        Texture t = c.ToTexture();
        const V hand = HandOf(who, pose, false);
        const Color32 p = Pixel(t, static_cast<int>(hand.x), static_cast<int>(hand.y));
        const Rgba body = LookOf(who).body;
        EXPECT_NEAR(p.r, body.r * 255, 3);
        EXPECT_NEAR(p.g, body.g * 255, 3);
        EXPECT_LT(hand.y, CentreOf(who, pose).y) << "a raised hand is above the middle";
    }
}

}  // namespace
}  // namespace zedu::art
