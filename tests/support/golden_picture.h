#pragma once
// Golden pictures: a frame drawn offscreen compared with the picture kept in tests/app/golden.
// Set ZEDU_UPDATE_GOLDEN=1 to write the pictures anew (after a deliberate change of look).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gfx/texture.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/temp_dir.h"

namespace zedu::test {

inline std::string GoldenPath(const std::string& name) {
    return (std::filesystem::path("tests/app/golden") / name).string();
}

// Pixels whose channels differ by more than `step`, and the largest difference.
struct PictureDifference {
    int pixels = 0;
    int largest = 0;
};

inline PictureDifference ComparePictures(const Texture& a, const Texture& b, int step) {
    PictureDifference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            d.largest = std::max(d.largest, m);
            if (m > step) ++d.pixels;
        }
    return d;
}

// The renderer's current frame against the golden picture `name`: at most `allowed` pixels
// may differ by more than `step`.
inline void ExpectLikeGolden(IRenderer& renderer, const std::string& name, int allowed, int step) {
    SdlImageCodec codec;
    std::string err;
    if (std::getenv("ZEDU_UPDATE_GOLDEN")) {
        std::filesystem::create_directories("tests/app/golden");
        ASSERT_TRUE(renderer.Screenshot(GoldenPath(name), err)) << err;
        return;
    }
    TempDir tmp;
    ASSERT_TRUE(renderer.Screenshot(tmp / name, err)) << err;
    if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer.Screenshot(std::string(keep) + "/" + name, err);
    auto shot = codec.Load(tmp / name, err);
    ASSERT_TRUE(shot) << err;
    auto golden = codec.Load(GoldenPath(name), err);
    ASSERT_TRUE(golden) << err;
    ASSERT_EQ(shot->width(), golden->width());
    ASSERT_EQ(shot->height(), golden->height());
    PictureDifference d = ComparePictures(*shot, *golden, step);
    EXPECT_LE(d.pixels, allowed) << name << ": " << d.pixels << " pixels differ, up to " << d.largest;
}

}  // namespace zedu::test
