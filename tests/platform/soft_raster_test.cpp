// Software drawing into an ARGB picture: placement, orientation, blending, clipping and the
// seams between neighbouring quads.
#include <gtest/gtest.h>

#include <cmath>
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

// A wide fill blends four pixels at a time; it must give exactly what a one-pixel fill (the
// plain per-pixel blend) gives, for every alpha and over opaque, clear and see-through targets.
TEST(SoftRaster, AWideTranslucentFillBlendsExactlyAsPixelByPixel) {
    const std::uint32_t unders[] = {Argb(255, 0, 0, 0),     Argb(255, 255, 255, 255), Argb(0, 0, 0, 0),
                                    Argb(128, 200, 10, 90), Argb(37, 1, 254, 128),    Argb(255, 17, 99, 201)};
    for (int a = 1; a < 255; ++a)
        for (std::uint32_t under : unders) {
            const Color32 c{230, 12, 140, static_cast<std::uint8_t>(a)};
            Picture wide(9, 1, under), one(1, 1, under);
            SoftRaster::Fill(wide.target(), {0, 0, 9, 1}, c);
            SoftRaster::Fill(one.target(), {0, 0, 1, 1}, c);
            for (int x = 0; x < 9; ++x) ASSERT_EQ(wide.at(x, 0), one.at(0, 0)) << "alpha " << a << " at " << x;
        }
}

// A picture's row extents let a copy skip what is clear; the copy must be the same as
// without them, wherever it lands and however it is clipped.
TEST(SoftRaster, RowExtentsChangeNothingACopyDraws) {
    Picture src(7, 4, Argb(0, 9, 9, 9));  // clear, with colour bled into it
    src.px[1 * 7 + 2] = Argb(255, 200, 0, 0);
    src.px[1 * 7 + 5] = Argb(128, 0, 200, 0);
    for (int x = 0; x < 7; ++x) src.px[3 * 7 + x] = Argb(255, 0, 0, 255);
    std::vector<std::uint32_t> rows;
    SoftRaster::FindRows(src.source(), rows);
    EXPECT_EQ(rows, (std::vector<std::uint32_t>{0, 2u | 6u << 16, 0, 0u | 7u << 16}));
    PixelSource withRows = src.source();
    withRows.rows = rows.data();
    for (const Color32 tint : {Color32{255, 255, 255, 255}, Color32{255, 128, 0, 200}})
        for (float at : {0.0f, 1.0f, 2.4f})
            for (const PixelRect clip : {PixelRect{0, 0, 10, 8}, PixelRect{3, 0, 3, 8}}) {
                Picture plain(10, 8, Argb(255, 30, 30, 30)), skipping(10, 8, Argb(255, 30, 30, 30));
                SoftRaster::Picture(plain.target(), clip, src.source(), {0, 0, 7, 4}, Upright(at, 2, 8), {0, 0, 7, 4}, tint);
                SoftRaster::Picture(skipping.target(), clip, withRows, {0, 0, 7, 4}, Upright(at, 2, 8), {0, 0, 7, 4}, tint);
                EXPECT_EQ(plain.px, skipping.px) << "at " << at << ", clip from " << clip.x;
            }
}

// The rows' longest opaque runs: a later copy of those pixels hides what lay under them, so
// leaving them out of whatever was drawn before (a copy, a turned or scaled picture, a fill, a
// tinted copy kept at its size) changes nothing of the finished picture.
TEST(SoftRaster, SpansHiddenByALaterOpaqueCopyChangeNothingOfTheFrame) {
    Picture front(7, 4, Argb(0, 9, 9, 9));
    for (int x = 1; x < 3; ++x) front.px[0 * 7 + x] = Argb(255, 200, 0, 0);
    for (int x = 4; x < 7; ++x) front.px[0 * 7 + x] = Argb(255, 0, 200, 0);  // the longer run
    front.px[1 * 7 + 3] = Argb(254, 0, 0, 200);                               // not quite opaque
    for (int x = 0; x < 7; ++x) front.px[3 * 7 + x] = Argb(255, 0, 0, 255);
    std::vector<std::uint32_t> solid;
    SoftRaster::FindSolid(front.source(), solid);
    EXPECT_EQ(solid, (std::vector<std::uint32_t>{4u | 7u << 16, 0, 0, 0u | 7u << 16}));

    Picture back(10, 8, Argb(128, 90, 40, 10));
    for (std::size_t i = 0; i < back.px.size(); i += 3) back.px[i] = Argb(255, 1, 2, 3);
    for (std::size_t i = 1; i < back.px.size(); i += 7) back.px[i] = Argb(60, 200, 150, 250);
    // The ways the back is drawn, each with or without the spans left out.
    using Draw = void (*)(Picture&, const Picture&, Color32, const RowCover&);
    const std::pair<const char*, Draw> ways[] = {
        {"copied", [](Picture& p, const Picture& b, Color32 tint, const RowCover& c) {
             SoftRaster::Picture(p.target(), {0, 0, 10, 8}, b.source(), {0, 0, 10, 8}, Upright(0, 0, 8), {0, 0, 10, 8},
                                 tint, true, c);
         }},
        {"turned", [](Picture& p, const Picture& b, Color32 tint, const RowCover& c) {
             const float k = 1.7f, ca = std::cos(0.3f) * k, sa = std::sin(0.3f) * k;
             SoftRaster::Picture(p.target(), {0, 0, 10, 8}, b.source(), {0, 0, 10, 8}, Affine{ca, -sa, sa, ca * -1, 5, 4},
                                 {-5, -4, 10, 8}, tint, true, c);
         }},
        {"scaled", [](Picture& p, const Picture& b, Color32 tint, const RowCover& c) {
             SoftRaster::Picture(p.target(), {0, 0, 10, 8}, b.source(), {1, 1, 6, 5}, Upright(-0.3f, 0.2f, 8),
                                 {0, 0, 10.6f, 7.9f}, tint, true, c);
         }},
        {"filled", [](Picture& p, const Picture&, Color32 tint, const RowCover& c) {
             SoftRaster::Fill(p.target(), {1, 0, 9, 8}, {tint.r, tint.g, 77, 140}, c);
         }},
        {"blitted", [](Picture& p, const Picture& b, Color32 tint, const RowCover& c) {
             SoftRaster::Blit(p.target(), {0, 0, 10, 8}, b.source(), 0, 0, false, false, tint, c);
         }},
    };
    for (const auto& [name, draw] : ways)
        for (const Color32 tint : {Color32{255, 255, 255, 255}, Color32{255, 128, 0, 255}, Color32{200, 255, 90, 170}})
            for (float at : {0.0f, 1.0f, 2.4f}) {
                SCOPED_TRACE(testing::Message() << name << ", front at " << at << ", tint alpha " << int(tint.a));
                // The front copy's opaque runs, in target columns, as the renderer gathers them.
                const int dx = static_cast<int>(std::lround(at));
                std::vector<std::uint32_t> spans(8, 0);
                for (int y = 0; y < 4; ++y) {
                    const std::uint32_t s = solid[std::size_t(y)];
                    if (s) spans[std::size_t(y + 2)] = (dx + (s & 0xFFFFu)) | (dx + (s >> 16)) << 16;
                }
                Picture plain(10, 8, Argb(255, 30, 30, 30)), covered(10, 8, Argb(255, 30, 30, 30));
                draw(plain, back, tint, {});
                draw(covered, back, tint, RowCover{spans.data(), 0, 8});
                EXPECT_NE(plain.px, covered.px);  // the hidden spans were left out
                for (Picture* p : {&plain, &covered})
                    SoftRaster::Picture(p->target(), {0, 0, 10, 8}, front.source(), {0, 0, 7, 4}, Upright(at, 2, 8),
                                        {0, 0, 7, 4}, {255, 255, 255, 255});
                EXPECT_EQ(plain.px, covered.px);
            }
}

// A picture drawn larger is sampled bilinearly as the resampler does it, texel centre onto
// pixel centre, the edges clamped, to the last bit; translucent, each sample is blended over
// what is there as source-over says, rounded to the nearest (clear, opaque and in between).
TEST(SoftRaster, AScaledPictureSamplesAsTheResamplerDoes) {
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    auto over = [](std::uint32_t d, std::uint32_t s) {
        const std::uint32_t a = s >> 24;
        auto mix = [&](int shift) { return ((s >> shift & 255) * a * 2 + (d >> shift & 255) * (255 - a) * 2 + 255) / 510; };
        const std::uint32_t da = a + ((d >> 24) * (255 - a) * 2 + 255) / 510;
        return da << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
    };
    for (const bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "translucent" : "opaque");
        Picture src(9, 7);
        for (std::size_t i = 0; i < src.px.size(); ++i) {
            const std::uint32_t alpha = !translucent ? 255 : i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : next() & 255;
            src.px[i] = (next() & 0xFFFFFFu) | alpha << 24;
        }
        std::vector<std::uint32_t> samples;
        SoftRaster::Resample(src.source(), 0, 0, 9, 7, 27, 21, samples);
        Picture dst(27, 21, Argb(0, 0, 0, 0));
        if (translucent)
            for (auto& p : dst.px) p = next() | (next() & 1 ? 0xFF000000u : 0);
        std::vector<std::uint32_t> want(dst.px.size());
        for (std::size_t i = 0; i < want.size(); ++i) want[i] = translucent ? over(dst.px[i], samples[i]) : samples[i];
        SoftRaster::Picture(dst.target(), {0, 0, 27, 21}, src.source(), {0, 0, 9, 7}, Upright(0, 0, 21), {0, 0, 27, 21},
                            {255, 255, 255, 255});
        EXPECT_EQ(dst.px, want);
    }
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
