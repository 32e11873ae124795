// The standard caption strip as the offscreen renderer draws it over a level, while a
// timeline runs. The picture is kept in the temporary folder's zedu-screenshots/.
#include <gtest/gtest.h>

#include <filesystem>

#include "anim/timeline_fixture.h"
#include "platform/anim/caption_strip.h"
#include "platform/base/application.h"
#include "platform/object/rect_transform.h"
#include "platform/sdl/sdl_renderer.h"

namespace zedu {
namespace {

constexpr int kW = 540, kH = 960;  // half the canvas

TEST(CaptionStrip, ShowsTheActiveCaptionReadablyOverTheLevel) {
    test::TestEngine t;
    std::string err;
    auto renderer = SdlRenderer::CreateOffscreen(kW, kH, err);
    ASSERT_TRUE(renderer) << err;
    Screen::SetSize(kW, kH);
    t.engine().SetRenderer(renderer.get());
    Scene& s = t.scene();
    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    GameObject* level = s.CreateUIObject("Level", canvas->transform());
    level->rectTransform()->Stretch();
    level->AddComponent<Image>()->color = Color::Hex(0x9ED8F0);  // a bright sky
    auto* player = level->AddComponent<TimelinePlayer>();
    GameObject* strip = CaptionStrip::Create(s, level->transform(), player);
    EXPECT_FALSE(strip->activeSelf());
    t.Step();
    player->Play(test::ParseTimeline(R"({"duration": 4, "tracks": [{"type": "caption", "clips": [
        {"start": 0.5, "end": 3.5, "text": "Duzozi is already at the door, and Zedu cannot find his other shoe."}]}]})"));
    t.Steps(60);  // one second in

    ASSERT_TRUE(strip->activeSelf());
    EXPECT_EQ(CaptionStrip::LabelOf(strip)->text(), "Duzozi is already at the door, and Zedu cannot find his other shoe.");
    auto dir = std::filesystem::temp_directory_path() / "zedu-screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(renderer->Screenshot((dir / "caption_strip.png").string(), err)) << err;
    Texture shot;
    ASSERT_TRUE(renderer->Capture(shot, err)) << err;
    // The band is dark over the bright sky, and white type is drawn on it. Pixels count from
    // the bottom, half a pixel a canvas unit: the band is 20..520 across, 210..335 up.
    Color32 edge = shot.GetPixel(30, 272);
    EXPECT_LT(edge.r + edge.g + edge.b, 200);
    int white = 0;
    for (int y = 214; y < 331; ++y)
        for (int x = 24; x < 516; ++x) {
            Color32 p = shot.GetPixel(x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
        }
    EXPECT_GT(white, 1000);
    Color32 sky = shot.GetPixel(kW / 2, kH * 3 / 4);
    EXPECT_GT(static_cast<int>(sky.b), 200);

    t.Steps(180);  // past the caption: the strip goes
    EXPECT_FALSE(strip->activeSelf());
    t.engine().SetRenderer(nullptr);
    Screen::Reset();
}

}  // namespace
}  // namespace zedu
