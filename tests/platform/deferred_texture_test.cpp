// Pictures are decoded when first drawn or read: their size is known at once from the file's
// header, their pixels are the file's, and a file whose body turns out broken shows the checks.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/image_codec.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

class DeferredTextureTest : public testing::Test {
protected:
    void SetUp() override {
        ImageCodec::Install(&codec);
        previous = Application::contentPath();
        Resources::ClearCache();
        Application::SetContentPath(dir.str());
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath(previous);
        ImageCodec::Install(nullptr);
    }
    SdlImageCodec codec;
    test::TempDir dir;
    std::string previous;
};

TEST_F(DeferredTextureTest, APictureIsDecodedOnFirstReadWithTheFilesPixels) {
    Texture drawn(3, 2, Color32{10, 20, 30, 255});
    drawn.SetPixel(2, 1, Color32{200, 100, 50, 255});
    std::string error;
    ASSERT_TRUE(codec.SavePng(drawn, dir / "Pic.png", error)) << error;

    TexturePtr tex = Resources::LoadTexture("Pic");
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_TRUE(tex->deferred());
    EXPECT_EQ(tex->GetPixel(2, 1), (Color32{200, 100, 50, 255}));
    EXPECT_FALSE(tex->deferred());
    EXPECT_EQ(tex->pixels(), drawn.pixels());
    EXPECT_FALSE(tex->placeholder);
}

// The renderer asks whether a picture hides what lies under it before it reads a pixel: a
// see-through picture not decoded yet must not answer from its empty pixel list.
TEST_F(DeferredTextureTest, OpacityIsTheDecodedPicturesOwn) {
    Texture drawn(2, 2, Color32{10, 20, 30, 255});
    drawn.SetPixel(1, 1, Color32{0, 0, 0, 0});
    std::string error;
    ASSERT_TRUE(codec.SavePng(drawn, dir / "Window.png", error)) << error;
    TexturePtr tex = Resources::LoadTexture("Window");
    ASSERT_TRUE(tex->deferred());
    EXPECT_FALSE(tex->opaque());
    EXPECT_FALSE(tex->deferred());
}

TEST_F(DeferredTextureTest, ABrokenBodyBehindAGoodHeaderGivesTheChecksAndOneLogLine) {
    // A PNG signature and header claiming 40 x 30, then nothing a decoder can use.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0,    0,   0,   40,  0,    0,    0,   30,   8, 6, 0, 0,  0,   0,   0,   0};
    std::ofstream(dir / "Broken.png", std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
    Log::Clear();
    TexturePtr tex = Resources::LoadTexture("Broken");
    EXPECT_EQ(tex->width(), 40);
    EXPECT_EQ(tex->height(), 30);
    EXPECT_EQ(tex->pixels().size(), 40u * 30u);
    EXPECT_TRUE(tex->placeholder);
    EXPECT_EQ(tex->GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(tex->GetPixel(16, 0), (Color32{255, 0, 255, 255}));
    EXPECT_TRUE(Log::Contains("Broken.png"));
}

// A file cut off inside a chunk that claims far more than is left (an IDAT of a gigabyte
// after a palette picture's header, as a fuzzer found it). Read to its end, it is a broken
// picture at once: a placeholder and a line, not a reader that goes on through a gigabyte of
// what is not there.
TEST_F(DeferredTextureTest, ACutOffChunkEndsTheReadingAsABrokenPicture) {
    static const unsigned char cut[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x00, 0x2e, 0x00, 0x00, 0x00, 0x1c, 0x08, 0x03, 0x00, 0x00, 0x00, 0x29, 0xd5, 0x7d,
        0xa3, 0x00, 0x00, 0x00, 0xa8, 0x50, 0x4c, 0x54, 0x45, 0x00, 0x00, 0x00, 0x2b, 0x23, 0x50, 0x2b,
        0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23,
        0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50,
        0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b,
        0x23, 0x50, 0x2b, 0x23, 0x50, 0x2b, 0x23, 0x50, 0x40, 0x39, 0x62, 0x9a, 0x96, 0xab, 0xd9, 0xd8,
        0xe0, 0xfb, 0xfb, 0xfb, 0x7e, 0x79, 0x94, 0xf8, 0xf8, 0xf9, 0xff, 0xff, 0xff, 0x89, 0x85, 0x9e,
        0x66, 0x60, 0x81, 0xd6, 0xd4, 0xdd, 0x72, 0x6d, 0x8b, 0xba, 0xb7, 0xc6, 0xd0, 0xcf, 0xd8, 0x83,
        0x7f, 0x99, 0x5b, 0x54, 0x77, 0xf0, 0xf0, 0xf3, 0xa1, 0x9e, 0xb2, 0xb0, 0xad, 0xbe, 0x47, 0x40,
        0x67, 0x93, 0x8f, 0xa6, 0x42, 0x3b, 0x63, 0xa3, 0x9f, 0xb3, 0xc9, 0xc7, 0xd2, 0x53, 0x4d, 0x71,
        0xfc, 0xfc, 0xfd, 0x39, 0x31, 0x5c, 0xe4, 0xe2, 0xe8, 0xc1, 0xbf, 0xcc, 0x83, 0x7e, 0x99, 0xaa,
        0xa7, 0xb9, 0x35, 0x2d, 0x58, 0xee, 0xed, 0xf1, 0x8b, 0x87, 0x9f, 0x73, 0x6e, 0x8c, 0x30, 0x29,
        0x54, 0xf2, 0x23, 0xd9, 0x0b, 0x00, 0x00, 0x00, 0x14, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x2c, 0x61,
        0x7c, 0x5f, 0xcb, 0x17, 0xb2, 0x21, 0xd5, 0x01, 0xc9, 0x91, 0x32, 0x9c, 0x04, 0xf6, 0x48, 0x9f,
        0xb0, 0x03, 0xe8, 0xfb, 0x0d, 0x40, 0x00, 0x01, 0x1a, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x9d,
        0xd4, 0xc7, 0x7a, 0xc2, 0x30, 0x00, 0x03, 0x60, 0x41, 0xd8, 0x7b, 0x88, 0x29, 0x46, 0x20, 0x94,
        0x96, 0x0d, 0x61, 0xbd, 0xff, 0x9b, 0xf5, 0xc0, 0x97, 0x18, 0x32, 0x28, 0xa9, 0x8e, 0xbf, 0x7d,
        0xf0, 0x90, 0x0d,
    };
    std::ofstream(dir / "Cut.png", std::ios::binary).write(reinterpret_cast<const char*>(cut), sizeof cut);
    std::string error;
    EXPECT_FALSE(codec.Load(dir / "Cut.png", error));
    EXPECT_FALSE(error.empty());
    std::vector<std::uint32_t> argb;
    int w = 0, h = 0;
    error.clear();
    EXPECT_FALSE(codec.LoadArgb(dir / "Cut.png", argb, w, h, error));
    EXPECT_FALSE(error.empty());
    Log::Clear();
    TexturePtr tex = Resources::LoadTexture("Cut");
    EXPECT_EQ(tex->width(), 46);
    EXPECT_EQ(tex->height(), 28);
    EXPECT_EQ(tex->pixels().size(), 46u * 28u);
    EXPECT_TRUE(tex->placeholder);
    EXPECT_TRUE(Log::Contains("Cut.png"));
}

}  // namespace
}  // namespace zedu
