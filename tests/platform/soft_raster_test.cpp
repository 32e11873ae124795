// Software drawing into an ARGB picture: placement, orientation, blending, clipping and the
// seams between neighbouring quads.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/soft_raster.h"

namespace zedu {
namespace {

constexpr std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

struct Picture {
    int w, h;
    std::vector<std::uint32_t> px;
    Picture(int w_, int h_, std::uint32_t fill = Argb(255, 0, 0, 0)) : w(w_), h(h_), px(std::size_t(w_) * h_, fill) {}
    PixelTarget target() { return {px.data(), w, w, h}; }
    PixelSource source() const { return {px.data(), w, h}; }
    std::uint32_t at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

// Local units are pixels, y up, with the quad's lower-left at pixel row `h`.
Affine Upright(float x, float y, int h) { return {1, 0, 0, -1, x, h - y}; }

TEST(SoftRaster, AnUnscaledPictureLandsOnWholePixelsTheRightWayUp) {
    Picture src(2, 2);
    src.px = {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0),    // top row: red, green
              Argb(255, 0, 0, 255), Argb(255, 255, 255, 0)};  // bottom row: blue, yellow
    for (float offset : {0.0f, 0.3f, 0.6f}) {
        Picture dst(6, 6);
        // Local quad (0,0)-(2,2) placed with its lower-left at (2 + offset, 2 + offset).
        SoftRaster::Picture(dst.target(), {0, 0, 6, 6}, src.source(), {0, 0, 2, 2}, Upright(2 + offset, 2 + offset, 6),
                            {0, 0, 2, 2}, {255, 255, 255, 255});
        int x0 = offset < 0.5f ? 2 : 3, y0 = offset < 0.5f ? 2 : 1;  // the corner rounds to a pixel
        SCOPED_TRACE(offset);
        EXPECT_EQ(dst.at(x0, y0), src.at(0, 0));
        EXPECT_EQ(dst.at(x0 + 1, y0), src.at(1, 0));
        EXPECT_EQ(dst.at(x0, y0 + 1), src.at(0, 1));
        EXPECT_EQ(dst.at(x0 + 1, y0 + 1), src.at(1, 1));
        EXPECT_EQ(dst.at(x0 - 1, y0), Argb(255, 0, 0, 0));
    }
}

TEST(SoftRaster, TintAndAlphaBlendOverWhatIsThere) {
    Picture src(1, 1, Argb(255, 255, 255, 255));
    Picture dst(2, 1, Argb(255, 0, 0, 200));
    SoftRaster::Picture(dst.target(), {0, 0, 2, 1}, src.source(), {0, 0, 1, 1}, Upright(0, 0, 1), {0, 0, 1, 1},
                        {255, 0, 0, 128});
    // Half red over blue.
    EXPECT_EQ(dst.at(0, 0), Argb(255, 128, 0, 100));
    EXPECT_EQ(dst.at(1, 0), Argb(255, 0, 0, 200));
    Picture clear(1, 1, Argb(0, 0, 0, 0));
    SoftRaster::Fill(clear.target(), {0, 0, 1, 1}, {255, 255, 255, 64});
    EXPECT_EQ(clear.at(0, 0) >> 24, 64u);  // coverage grows on a clear target
}

TEST(SoftRaster, TurnedAndScaledQuadsKeepTheirOrientationAndClip) {
    // A 2 x 1 picture: left red, right green, turned a quarter (local x up the target).
    Picture src(2, 1);
    src.px = {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0)};
    Picture dst(8, 8);
    Affine turn{0, -4, 4, 0, 2, 8};  // local (x, y) -> (2 + 4y, 8 - 4x): x up, y right, 4x
    SoftRaster::Picture(dst.target(), {0, 0, 8, 8}, src.source(), {0, 0, 2, 1}, turn, {0, 0, 2, 1},
                        {255, 255, 255, 255}, false);
    EXPECT_EQ(dst.at(3, 7), src.at(0, 0));  // the left end at the bottom
    EXPECT_EQ(dst.at(3, 1), src.at(1, 0));  // the right end at the top
    EXPECT_EQ(dst.at(1, 4), Argb(255, 0, 0, 0));
    Picture clipped(8, 8);
    SoftRaster::Picture(clipped.target(), {0, 4, 8, 4}, src.source(), {0, 0, 2, 1}, turn, {0, 0, 2, 1},
                        {255, 255, 255, 255});
    EXPECT_EQ(clipped.at(3, 1), Argb(255, 0, 0, 0));
    EXPECT_NE(clipped.at(3, 7), Argb(255, 0, 0, 0));
}

TEST(SoftRaster, NeighboursThatShareAnEdgeNeitherGapNorOverlap) {
    // Translucent strips side by side at fractional places, turned and not: each pixel
    // inside is covered exactly once, so all show the same blend.
    Picture src(1, 1, Argb(255, 255, 255, 255));
    for (float degrees : {0.0f, 30.0f}) {
        Picture dst(40, 40);
        for (int i = 0; i < 6; ++i) {
            Affine m = Affine{1, 0, 0, -1, 0, 40} * Affine::TRS({20, 20}, degrees, {1, 1});
            SoftRaster::Picture(dst.target(), {0, 0, 40, 40}, src.source(), {0, 0, 1, 1}, m,
                                {-9.7f + i * 3.3f, -8.3f, 3.3f, 16.6f}, {255, 255, 255, 100});
        }
        SCOPED_TRACE(degrees);
        for (int y = 17; y < 23; ++y)
            for (int x = 15; x < 25; ++x) ASSERT_EQ(dst.at(x, y), Argb(255, 100, 100, 100)) << x << "," << y;
    }
}

TEST(SoftRaster, ResamplingAveragesWhatItShrinks) {
    Picture src(4, 2);
    src.px = {Argb(255, 0, 0, 0), Argb(255, 200, 0, 0), Argb(255, 0, 0, 0), Argb(255, 0, 0, 0),
              Argb(255, 0, 0, 0), Argb(255, 200, 0, 0), Argb(255, 0, 0, 0), Argb(255, 0, 0, 0)};
    std::vector<std::uint32_t> out;
    SoftRaster::Resample(src.source(), 0, 0, 4, 2, 2, 1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ((out[0] >> 16) & 0xFF, 100u);  // half of the red column
    EXPECT_EQ((out[1] >> 16) & 0xFF, 0u);
    EXPECT_EQ(out[0] >> 24, 255u);
}

}  // namespace
}  // namespace zedu
