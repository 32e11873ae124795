// Zedu and Duzozi in every animation, drawn offscreen from the shipped skeletons: a sheet of
// poses (set ZEDU_SHOT_DIR to keep it). Each cell must show its character's colours, and no
// two poses of a character may look the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/anim/skeleton_view.h"
#include "platform/gfx/camera.h"
#include "platform/object/rect_transform.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/image.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

constexpr int kW = 540, kH = 960;  // half the canvas: one canvas unit is half a pixel
constexpr int kCols = 5;

struct CharactersRenderPose {
    const char* animation;
    float at;  // seconds into it
};
// A moment that shows what each animation is about.
const CharactersRenderPose kPoses[] = {{"idle", 0.4f},  {"walk", 0.2f},      {"talk", 0.35f}, {"happy", 0.25f}, {"sad", 1.2f},
                       {"surprised", 0.3f}, {"think", 1.0f}, {"jump", 0.5f},  {"fail", 1.3f},   {"cheer", 0.3f}};

bool Near(Color32 c, Color32 want, int tol = 24) {
    return std::abs(c.r - want.r) < tol && std::abs(c.g - want.g) < tol && std::abs(c.b - want.b) < tol && c.a > 200;
}

TEST(Characters, EveryAnimationOfBothCharactersDrawsADistinctPose) {
    test::TestEngine t;
    std::string err;
    auto renderer = SdlRenderer::CreateOffscreen(kW, kH, err);
    ASSERT_TRUE(renderer) << err;
    t.engine().SetRenderer(renderer.get());
    Scene& s = t.scene();
    GameObject* cam = s.CreateGameObject("UICamera");
    cam->AddComponent<Camera>()->LookAtCanvas();
    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    auto* bg = s.CreateUIObject("Background", canvas->transform())->AddComponent<Image>();
    bg->rectTransform()->Stretch();
    bg->color = Color::Hex(0x2B2350);

    // Rows of five: Zedu's ten animations, then Duzozi's, then Duzozi's "Comming_Soon".
    struct Cell {
        SkeletonView* view;
        Vec2 centre;  // canvas units
    };
    std::vector<Cell> cells;
    auto place = [&](const char* data, const CharactersRenderPose& pose, int index) {
        int col = index % kCols, row = index / kCols;
        Vec2 foot{108.0f + 216 * col, 1920.0f - 400 - 360 * row};
        GameObject* go = s.CreateUIObject(std::string(data) + "_" + pose.animation, canvas->transform());
        go->rectTransform()->Place({0, 0}, foot, {200, 300}, {0.5f, 0});
        auto* view = go->AddComponent<SkeletonView>();
        view->scale = 0.6f;
        EXPECT_TRUE(view->SetSkeletonData(data)) << data;
        EXPECT_TRUE(view->state()->SetAnimation(0, pose.animation, true)) << data << " " << pose.animation;
        view->state()->Update(pose.at);
        cells.push_back({view, {foot.x, foot.y + 150}});
    };
    int i = 0;
    for (const CharactersRenderPose& p : kPoses) place("Skeletons/Zedu", p, i++);
    for (const CharactersRenderPose& p : kPoses) place("Skeletons/Duzozi", p, i++);
    place("Skeletons/Duzozi", {"Comming_Soon", 0.45f}, i++);
    t.Step(0);  // pose at exactly the chosen moments

    test::TempDir tmp;
    const char* dir = std::getenv("ZEDU_SHOT_DIR");
    std::string shot = dir ? (std::filesystem::path(dir) / "characters.png").string() : tmp / "characters.png";
    ASSERT_TRUE(renderer->Screenshot(shot, err)) << err;
    Texture tex;
    ASSERT_TRUE(renderer->Capture(tex, err)) << err;

    // A cell's picture: 100 x 170 pixels around the character.
    auto cellPixels = [&](const Cell& c) {
        std::vector<Color32> px;
        int cx = static_cast<int>(c.centre.x / 2), cy = static_cast<int>(c.centre.y / 2);
        for (int y = cy - 85; y < cy + 85; ++y)
            for (int x = cx - 50; x < cx + 50; ++x) px.push_back(tex.GetPixel(std::clamp(x, 0, kW - 1), std::clamp(y, 0, kH - 1)));
        return px;
    };
    const Color32 orange{0xFF, 0xB0, 0x3B, 255}, mint{0x43, 0xC5, 0x9E, 255};
    std::vector<std::vector<Color32>> seen;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        auto px = cellPixels(cells[k]);
        bool zedu = k < 10;
        int body = 0, other = 0;
        for (Color32 c : px) {
            body += Near(c, zedu ? orange : mint) ? 1 : 0;
            other += Near(c, zedu ? mint : orange) ? 1 : 0;
        }
        EXPECT_GT(body, 1500) << cells[k].view->gameObject()->name();
        EXPECT_LT(other, 50) << cells[k].view->gameObject()->name();
        for (std::size_t j = zedu ? 0 : 10; j < seen.size(); ++j) {
            int differ = 0;
            for (std::size_t p = 0; p < px.size(); ++p)
                differ += (std::abs(px[p].r - seen[j][p].r) + std::abs(px[p].g - seen[j][p].g) + std::abs(px[p].b - seen[j][p].b)) > 60;
            EXPECT_GT(differ, 300) << cells[k].view->gameObject()->name() << " looks like " << cells[j].view->gameObject()->name();
        }
        seen.push_back(std::move(px));
    }
    t.engine().SetRenderer(nullptr);
}

}  // namespace
}  // namespace zedu
