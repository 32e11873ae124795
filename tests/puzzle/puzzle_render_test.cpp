#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/theme.h"
#include "platform/app/input.h"
#include "platform/gfx/letterbox.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "puzzle/puzzle_board.h"
#include "support/puzzle_board_demo.h"
#include "support/puzzle_board_scene.h"
#include "support/screen_check.h"
#include "support/temp_dir.h"

namespace zedu::test {
namespace {

constexpr int kShotWidth = 540, kShotHeight = 960;

// Distance between two colours, 0..765.
int ColourDistance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class PuzzleRender : public testing::Test {
protected:
    void SetUp() override {
        ImageCodec::Install(&codec_);
        renderer_ = CreateOffscreenRenderer(kShotWidth, kShotHeight);
        if (!renderer_) GTEST_SKIP() << "no offscreen renderer here";
        engine_.engine().SetRenderer(renderer_.get());
        RegisterPuzzleBoardTest();
        root_ = Instantiate(kPuzzleBoardTestTemplate, nullptr);
        ASSERT_TRUE(root_);
        engine_.Step();
        board_ = root_->transform()->Find("Board")->gameObject()->GetComponent<UIPuzzleCore>();
    }
    void TearDown() override {
        engine_.engine().SetRenderer(nullptr);
        ImageCodec::Install(nullptr);
    }

    // Draws a frame, writes it into the test's own folder, and reads it back. With
    // ZEDU_KEEP_SHOTS=DIR the picture is also kept there for a look.
    Texture Shot(const std::string& name) {
        engine_.Step();
        EXPECT_CLEAN_SCREEN(*renderer_, engine_.engine()) << name;
        const std::string path = dir_ / name;
        std::string error;
        EXPECT_TRUE(renderer_->Screenshot(path, error)) << error;
        if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer_->Screenshot(std::string(keep) + "/" + name, error);
        auto tex = codec_.Load(path, error);
        EXPECT_TRUE(tex) << error;
        return tex ? std::move(*tex) : Texture();
    }
    // The shot's pixel at the centre of the tile standing in cell (x, y).
    Color32 AtCell(const Texture& shot, int x, int y) const {
        const auto& grid = PuzzleCoreAccess::Grid(*board_);
        Vec2 canvas = grid[x][y]->gameObject()->rectTransform()->WorldRect().Center();
        Vec2 p = Letterbox::Fit(kShotWidth, kShotHeight).CanvasToScreen(canvas);
        return shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Tap(PuzzleBlock* tile) {
        Input::QueueTap(tile->gameObject()->rectTransform()->WorldRect().Center());
        engine_.Step();
    }

    SdlImageCodec codec_;
    test::TempDir dir_;
    TestEngine engine_{nullptr, 3};
    std::unique_ptr<IRenderer> renderer_;
    GameObject* root_ = nullptr;
    UIPuzzleCore* board_ = nullptr;
};

TEST_F(PuzzleRender, DealtBoardShowsTheGapThenTheSolvedPictureFadesIn) {
    // The board's frame shows through the gap.
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    const Color32 frame{byte(theme::kPuzzleFrame.r), byte(theme::kPuzzleFrame.g), byte(theme::kPuzzleFrame.b), 255};
    Texture dealt = Shot("puzzle-board-dealt.png");
    EXPECT_LT(ColourDistance(AtCell(dealt, 2, 0), frame), 12);
    for (int c = 0; c < 8; ++c)  // every other cell shows a piece of the picture
        EXPECT_GT(ColourDistance(AtCell(dealt, c % 3, 2 - c / 3), frame), 60) << "cell " << c;

    // Solve it with taps on screen, each slide allowed to land.
    const auto& grid = PuzzleCoreAccess::Grid(*board_);
    auto tiles = board_->gameObject()->GetComponentsInChildren<PuzzleBlock>(true);
    auto state = [&] {
        Arrangement a{};
        for (int c = 0; c < 9; ++c)
            a[c] = static_cast<std::uint8_t>(std::find(tiles.begin(), tiles.end(), grid[c % 3][c / 3].Get()) - tiles.begin());
        return a;
    };
    for (int cell : PuzzleSolver::Get().Solution(state())) {
        Tap(grid[cell % 3][cell / 3].Get());
        engine_.Steps(8);
    }
    ASSERT_EQ(state(), Solved());
    engine_.RunFor(0.6f);
    Texture solved = Shot("puzzle-board-solved.png");
    // The missing piece is in: the gap's cell shows the picture, not the frame behind it.
    EXPECT_GT(ColourDistance(AtCell(solved, 2, 0), frame), 60);
}

}  // namespace
}  // namespace zedu::test
