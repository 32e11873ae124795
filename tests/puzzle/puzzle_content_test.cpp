/*
 * Checks the demo's pictures and its playable scene with real image decoding. The fixture puts an
 * SDL codec in place before a test body loads a picture and takes it out afterwards. One test
 * walks the picture files as plain textures; the other builds the scene, lets one frame deal it,
 * then drives it by queued taps and reads the results back from tiles and labels.
 */
#include <gtest/gtest.h>

#include "platform/app/input.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/ui/label.h"
#include "puzzle/puzzle_board.h"
#include "support/puzzle_board_demo.h"
#include "support/puzzle_board_scene.h"

namespace zedu::test {
namespace {

class PuzzleContent : public testing::Test {
protected:
    void SetUp() override { ImageCodec::Install(&codec_); }
    // The codec is a member of the fixture, so the installed pointer has to be cleared before it
    // is destroyed.
    void TearDown() override { ImageCodec::Install(nullptr); }
    SdlImageCodec codec_;
};

TEST_F(PuzzleContent, TenRealPicturesOneOfThemNotInThirds) {
    TestEngine engine;
    int notInThirds = 0;
    std::uint32_t previous = 0;
    for (int n = 1; n <= PuzzleBoardDemo::kPictureCount; ++n) {
        const std::string path = PuzzleBoardDemo::PicturePath(n);
        TexturePtr tex = Resources::LoadTexture(path);
        ASSERT_TRUE(tex);
        // A non-null texture is not proof enough: it may be a placeholder instead of the file's
        // picture.
        EXPECT_FALSE(tex->placeholder) << path;
        EXPECT_GE(tex->width(), 588) << path;  // at least what the board shows: three cells of 196 units
        EXPECT_EQ(tex->width(), tex->height()) << path;  // the board's cells are square
        if (tex->width() % 3 != 0 || tex->height() % 3 != 0) ++notInThirds;
        // No two pictures alike: a cheap fingerprint of a sparse sample of pixels.
        std::uint32_t print = 2166136261u;
        for (int i = 0; i < 64; ++i) {
            Color32 c = tex->GetPixel(i * 37 % tex->width(), i * 53 % tex->height());
            print = (print ^ (c.r | c.g << 8 | c.b << 16)) * 16777619u;
        }
        EXPECT_NE(print, previous) << path;
        previous = print;
    }
    EXPECT_GE(notInThirds, 1);
}

TEST_F(PuzzleContent, TestSceneDealsARealPictureAndTakesTapsOnScreen) {
    TestEngine engine(nullptr, 5);
    RegisterPuzzleBoardTest();
    GameObject* root = Instantiate(kPuzzleBoardTestTemplate, nullptr);
    ASSERT_TRUE(root);
    engine.Step();  // Start deals
    auto* board = root->transform()->Find("Board")->gameObject()->GetComponent<UIPuzzleCore>();
    ASSERT_TRUE(board);
    TexturePtr picture = Resources::LoadTexture(PuzzleBoardDemo::PicturePath(1));
    auto tiles = board->gameObject()->GetComponentsInChildren<PuzzleBlock>(true);
    ASSERT_EQ(tiles.size(), 9u);
    // Held to the end of the test, so that a later sprite cannot reuse its address and upset the
    // last comparison.
    const SpritePtr first = tiles[0]->GetComponent<Image>()->sprite();
    ASSERT_TRUE(first);
    // Whole-number division: a picture 590 wide would give tiles of 196.
    EXPECT_EQ(first->texture->width(), picture->width() / 3);
    // The top-left tile shows the picture's top-left block.
    EXPECT_TRUE(first->texture->GetPixel(4, 4) == picture->GetPixel(4, 2 * (picture->height() / 3) + 4));

    // A tap on screen next to the gap moves that tile, as a player's finger would.
    PuzzleBlock* gap = PuzzleCoreAccess::Gap(*board);
    // The gap itself is at distance 0 and diagonals at 2, so neither matches; of several
    // neighbours the last found is used.
    PuzzleBlock* neighbour = nullptr;
    for (PuzzleBlock* t : tiles)
        if (std::abs(t->x() - gap->x()) + std::abs(t->y() - gap->y()) == 1) neighbour = t;
    ASSERT_TRUE(neighbour);
    // Copied before the tap, because the swap changes the gap's own coordinates.
    const int gx = gap->x(), gy = gap->y();
    Input::QueueTap(neighbour->gameObject()->rectTransform()->WorldRect().Center());
    engine.Steps(10);
    EXPECT_EQ(neighbour->x(), gx);
    EXPECT_EQ(neighbour->y(), gy);
    auto* moves = root->transform()->Find("Moves")->gameObject()->GetComponent<Label>();
    EXPECT_EQ(moves->text(), "Moves: 1");

    Input::QueueTap(root->transform()->Find("ButtonNext")->gameObject()->rectTransform()->WorldRect().Center());
    engine.Step();
    EXPECT_EQ(moves->text(), "Moves: 0");
    EXPECT_EQ(root->GetComponent<PuzzleBoardDemo>()->picture, 2);
    // A new deal must have replaced the tile's sprite, not just reset the counter.
    EXPECT_NE(first.get(), tiles[0]->GetComponent<Image>()->sprite().get());
}

}  // namespace
}  // namespace zedu::test
