// Pictures are decoded when first drawn or read: their size is known at once from the file's
// header, their pixels are the file's, and a file whose body turns out broken shows the checks.
#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace zedu
