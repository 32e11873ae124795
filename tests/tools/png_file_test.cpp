// The content tools' PNG writer: every picture comes back pixel for pixel (transparent pixels
// keep their colour too), in the pixel format that makes the smallest file, the same bytes each time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/png_file.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/temp_dir.h"

namespace zedu::art {
namespace {

// A w x h picture whose pixel (x, y) is `at(x, y)`.
template <class F>
Texture Make(int w, int h, F at) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, at(x, y));
    return t;
}

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

struct Case {
    const char* name;
    Texture picture;
    int colorType;  // what the file's header must say: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
};

TEST(PngFile, PicturesComeBackExactlyInTheirSmallestFormat) {
    const std::vector<Case> cases = {
        // A palette's own chunks cost more than one pixel's four bytes.
        {"one pixel", Make(1, 1, [](int, int) { return Color32{10, 20, 30, 40}; }), 6},
        // Few colours, some translucent, and a transparent pixel that keeps its colour.
        {"few colours", Make(237, 61, [](int x, int y) {
             const Color32 c[] = {{255, 0, 0, 255}, {0, 0, 255, 128}, {9, 200, 7, 0}, {1, 2, 3, 255}};
             return c[(x * 7 + y * 3) % 4];
         }), 3},
        {"grey", Make(300, 7, [](int x, int y) { return Color32{Byte(x + y), Byte(x + y), Byte(x + y), 255}; }), 0},
        {"grey with alpha", Make(300, 5, [](int x, int y) {
             return Color32{Byte(x), Byte(x), Byte(x), Byte(x * 3 + y)};
         }), 4},
        {"colour", Make(64, 33, [](int x, int y) { return Color32{Byte(x * 4), Byte(y * 8), Byte(x ^ y), 255}; }), 2},
        {"colour with alpha", Make(65, 31, [](int x, int y) {
             return Color32{Byte(x * 4), Byte(y * 8), Byte(x * y), Byte(x + y * 5)};
         }), 6},
    };
    SdlImageCodec codec;
    test::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = EncodePng(c.picture);
        ASSERT_GT(bytes.size(), 33u);
        EXPECT_EQ(bytes[25], c.colorType);
        EXPECT_EQ(EncodePng(c.picture), bytes);  // the same bytes on every run
        const std::string file = tmp / (std::string(c.name) + ".png");
        std::string error;
        ASSERT_TRUE(SavePng(c.picture, file, error)) << error;
        auto back = codec.Load(file, error);
        ASSERT_TRUE(back) << error;
        ASSERT_EQ(back->width(), c.picture.width());
        ASSERT_EQ(back->height(), c.picture.height());
        const auto& want = c.picture.pixels();
        const auto& got = back->pixels();
        int differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i)
            differ += want[i].r != got[i].r || want[i].g != got[i].g || want[i].b != got[i].b || want[i].a != got[i].a;
        EXPECT_EQ(differ, 0);
    }
}

TEST(PngFile, AnEmptyPictureOrAnUnwritableFileIsAnError) {
    std::string error;
    EXPECT_TRUE(EncodePng(Texture()).empty());
    EXPECT_FALSE(SavePng(Texture(), "/tmp/never.png", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    test::TempDir tmp;
    EXPECT_FALSE(SavePng(Texture(2, 2, Color32{1, 2, 3, 4}), tmp / "no-such-folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zedu::art
