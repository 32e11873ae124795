// The ad screen, the banner and the reward panel as the offscreen renderer draws them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/advertisement.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/services/local_ad_service.h"
#include "support/ads_scene.h"
#include "support/screen_check.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

constexpr int kW = 540, kH = 960;  // half the canvas

class AdScreensRenderTest : public ::testing::Test {
protected:
    bool Configure() {
        std::string error;
        return ParseAdSettings("latency=0,rewarded_seconds=10,interstitial_seconds=5", Services::settings().ads, error);
    }
    ~AdScreensRenderTest() override { world.engine.engine().SetRenderer(nullptr); }

    // The frame as a picture; pixels addressed in canvas units from the bottom left.
    std::optional<Texture> Shot(const std::string& name) {
        world.engine.Step();
        EXPECT_CLEAN_SCREEN(*renderer, world.engine.engine()) << name;
        std::string path = dir / name, err;
        EXPECT_TRUE(renderer->Screenshot(path, err)) << err;
        if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer->Screenshot(std::string(keep) + "/" + name, err);
        SdlImageCodec codec;
        return codec.Load(path, err);
    }
    static Color32 At(const std::optional<Texture>& t, float x, float y) {
        return t->GetPixel(static_cast<int>(x * kW / 1080), static_cast<int>(y * kH / 1920));
    }

    bool configured = Configure();
    test::AdsScene world{nullptr, {.scriptedAds = false}};
    std::unique_ptr<IRenderer> renderer = [this] {
        auto r = CreateOffscreenRenderer(kW, kH);
        world.engine.engine().SetRenderer(r.get());
        return r;
    }();
    test::TempDir dir;
};

TEST_F(AdScreensRenderTest, TheAdTheBannerAndTheRewardAreOnScreen) {
    const Color32 gold{0xFF, 0xC9, 0x4A, 255};
    auto same = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
    };
    world.engine.Steps(3);
    auto banner = Shot("banner.png");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(same(At(banner, 540, 40), Color32{0xF4, 0xF1, 0xEA, 255}));  // the strip at the bottom
    EXPECT_TRUE(same(At(banner, 70, 75), gold));                            // its "Ad" badge

    ASSERT_TRUE(world.adManager()->IsRewardedVideoAvailable());
    Advertisement::ShowRewardedVideo(nullptr, "Help");
    world.engine.RunFor(3, 0.1f);
    auto ad = Shot("rewarded.png");
    ASSERT_TRUE(ad);
    EXPECT_TRUE(same(At(ad, 540, 1880), Color32{0x0E, 0x0C, 0x18, 255}));  // the whole screen is the ad's
    EXPECT_TRUE(same(At(ad, 110 + 30, 960 + 640 - 70), gold));               // "Ad", top left of the card
    EXPECT_TRUE(same(At(ad, 1080 - 110 - 50, 1920 - 130), Color32{0xFF, 0xF4, 0xD6, 255}));  // close button
    EXPECT_TRUE(same(At(ad, 540 - 360 + 60, 960 + 20 - 640 + 170), gold));   // the countdown's bar has started
    EXPECT_FALSE(same(At(ad, 540 + 360 - 60, 960 + 20 - 640 + 170), gold));  // and not finished

    world.engine.RunFor(7.5f, 0.1f);  // the video closes by itself (headless); the coins fly
    world.engine.RunFor(0.6f, 0.1f);
    auto reward = Shot("reward.png");
    ASSERT_TRUE(reward);
    // The counter's coin, where the panel put the counter, and coins on their way to it.
    const Vec2 coin = world.rewardPanel()->targetPoint->WorldRect().Center();
    EXPECT_TRUE(same(At(reward, coin.x + 20, coin.y - 20), gold));
    int coins = 0;
    for (int y = 200; y < 1800; y += 8)
        for (int x = 0; x < 1080; x += 8) coins += same(At(reward, x, y), gold);
    EXPECT_GT(coins, 20);
}

}  // namespace
}  // namespace zedu
