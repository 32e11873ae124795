// The renderer's copies of pictures share a byte budget: the least lately drawn go first,
// never one the frame being drawn uses, and a picture dropped comes back as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/image_codec.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sdl/sdl_texture_cache.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

constexpr int kSide = 16;
constexpr std::size_t kBytes = kSide * kSide * 4;  // one picture's copy

class PictureBudgetTest : public testing::Test {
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
    // A picture file of its own colours, with a see-through corner, loaded as the game loads one.
    TexturePtr File(const std::string& name, std::uint8_t shade) {
        Texture drawn(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                drawn.SetPixel(x, y, {shade, static_cast<std::uint8_t>(x * 15), static_cast<std::uint8_t>(y * 15),
                                      static_cast<std::uint8_t>(x + y < 3 ? 0 : 255)});
        std::string error;
        EXPECT_TRUE(codec.SavePng(drawn, dir / (name + ".png"), error)) << error;
        return Resources::LoadTexture(name);
    }
    // The copy drawn in frame `frame`, as a list of pixels.
    std::vector<std::uint32_t> Draw(SdlTextureCache& cache, std::uint64_t frame, const TexturePtr& tex,
                                    bool grey = false) {
        cache.SetFrame(frame);
        PixelSource px;
        EXPECT_TRUE(cache.Pixels(tex, grey, px));
        return {px.pixels, px.pixels + static_cast<std::size_t>(px.width) * px.height};
    }
    SdlImageCodec codec;
    test::TempDir dir;
    std::string previous;
};

TEST_F(PictureBudgetTest, TheLeastLatelyDrawnGoFirstAndTheBudgetHolds) {
    SdlTextureCache cache(nullptr);
    cache.SetBudget(3 * kBytes);
    TexturePtr a = File("A", 10), b = File("B", 20), c = File("C", 30), d = File("D", 40);
    Draw(cache, 1, a);
    Draw(cache, 2, b);
    Draw(cache, 3, c);
    Draw(cache, 4, a);  // drawn again: now B is the least lately drawn
    EXPECT_EQ(cache.evictions(), 0u);
    const std::uint64_t made = cache.uploads();
    Draw(cache, 5, d);
    EXPECT_EQ(cache.evictions(), 1u);
    EXPECT_LE(cache.bytes(), cache.budget());
    // A, C and D are still there: drawing them makes nothing.
    Draw(cache, 6, a);
    Draw(cache, 6, c);
    Draw(cache, 6, d);
    EXPECT_EQ(cache.uploads(), made + 1);
    // B is made again, in place of the least lately drawn of the rest.
    Draw(cache, 7, b);
    EXPECT_EQ(cache.uploads(), made + 2);
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST_F(PictureBudgetTest, WhatTheFrameDrawsStaysPastTheBudget) {
    SdlTextureCache cache(nullptr);
    cache.SetBudget(kBytes);
    TexturePtr a = File("A", 10), b = File("B", 20), c = File("C", 30);
    cache.SetFrame(1);
    PixelSource first;
    ASSERT_TRUE(cache.Pixels(a, false, first));
    const std::vector<std::uint32_t> shown(first.pixels, first.pixels + kSide * kSide);
    Draw(cache, 1, b);
    Draw(cache, 1, c);
    EXPECT_EQ(cache.evictions(), 0u);
    EXPECT_EQ(cache.bytes(), 3 * kBytes);
    // The first picture's copy is still where the frame was given it.
    EXPECT_EQ(std::vector<std::uint32_t>(first.pixels, first.pixels + kSide * kSide), shown);
    // Next frame only C is drawn: the others go when room is made.
    Draw(cache, 2, c);
    cache.Trim();
    EXPECT_EQ(cache.evictions(), 2u);
    EXPECT_EQ(cache.bytes(), kBytes);
}

// Decoded straight into the renderer's copy, dropped and decoded again: the same pixels as
// the picture read the usual way and converted, grey or not, its see-through corner bled.
TEST_F(PictureBudgetTest, ADroppedPictureComesBackAsItWas) {
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "in colour");
        Resources::ClearCache();
        TexturePtr tex = File("Pic", 90);
        TexturePtr other = File("Other", 5);
        SdlTextureCache cache(nullptr);
        cache.SetBudget(kBytes);
        const std::vector<std::uint32_t> first = Draw(cache, 1, tex, grey);
        EXPECT_TRUE(tex->deferred()) << "the only copy is the renderer's";
        EXPECT_FALSE(tex->opaqueIfKnown());
        Draw(cache, 2, other, grey);
        ASSERT_EQ(cache.evictions(), 1u);
        EXPECT_EQ(Draw(cache, 3, tex, grey), first);

        SdlTextureCache fromRead(nullptr);
        tex->pixels();  // now decoded into the texture
        ASSERT_FALSE(tex->deferred());
        EXPECT_EQ(Draw(fromRead, 1, tex, grey), first);
    }
}

TEST_F(PictureBudgetTest, OpacityIsNotedWhenTheRendererDecodes) {
    Texture drawn(4, 4, Color32{1, 2, 3, 255});
    std::string error;
    ASSERT_TRUE(codec.SavePng(drawn, dir / "Solid.png", error)) << error;
    TexturePtr tex = Resources::LoadTexture("Solid");
    EXPECT_FALSE(tex->opaqueIfKnown());  // not known before it is decoded, and not decoded to ask
    EXPECT_TRUE(tex->deferred());
    SdlTextureCache cache(nullptr);
    Draw(cache, 1, tex);
    EXPECT_TRUE(tex->opaqueIfKnown());
    EXPECT_TRUE(tex->deferred());
}

TEST_F(PictureBudgetTest, ABrokenFileDrawnShowsTheChecks) {
    // A PNG signature and header claiming 40 x 30, then nothing a decoder can use.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0,    0,   0,   40,  0,    0,    0,   30,   8, 6, 0, 0,  0,   0,   0,   0};
    std::ofstream(dir / "Broken.png", std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
    Log::Clear();
    TexturePtr tex = Resources::LoadTexture("Broken");
    SdlTextureCache cache(nullptr);
    const std::vector<std::uint32_t> px = Draw(cache, 1, tex);
    ASSERT_EQ(px.size(), 40u * 30u);
    EXPECT_TRUE(tex->placeholder);
    EXPECT_EQ(px[static_cast<std::size_t>(29) * 40], 0xFF000000u);       // bottom-left: black
    EXPECT_EQ(px[static_cast<std::size_t>(29) * 40 + 16], 0xFFFF00FFu);  // a check along: magenta
    EXPECT_TRUE(Log::Contains("Broken.png"));
}

}  // namespace
}  // namespace zedu
