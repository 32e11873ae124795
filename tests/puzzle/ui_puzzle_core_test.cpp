/*
 * Checks the rules of the sliding puzzle without the screen around it: solver, deal, cutting of
 * the picture, taps, win and repeated setup. A PuzzleBoard deals a level, taps cells, steps time
 * and records the move and completion callbacks; its State is compared with the solver or with a
 * second model of the deal. Cells count from the bottom-left as y * 3 + x, while tiles count from
 * the top-left in hierarchy order, so tile 8, the gap, belongs on cell 2. A tap changes the
 * arrangement at once and the picture follows over later steps, so tests check the two at
 * different times.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/log.h"
#include "puzzle/puzzle_board.h"

namespace zedu::test {
namespace {

TEST(PuzzleSolver, ReachesHalfOfAllArrangements) {
    const PuzzleSolver& solver = PuzzleSolver::Get();
    // Nine pieces have 9! = 362880 arrangements, and sliding reaches exactly half of them, 181440.
    EXPECT_EQ(solver.reachable(), 181440u);
    EXPECT_EQ(solver.Distance(Solved()), 0);
    // Two tiles traded in place (not the gap) cannot be solved.
    Arrangement swapped = Solved();
    // One exchange of two tiles changes the parity that slides keep, so the result falls in the
    // half that cannot be reached, for which Distance gives -1.
    std::swap(swapped[HomeCell(0)], swapped[HomeCell(1)]);
    EXPECT_EQ(solver.Distance(swapped), -1);
}

// Every deal of every level, over many seeds: solvable, not solved, gap bottom-right, no moves.
TEST(PuzzleDeal, EveryDealIsSolvableUnsolvedAndStartsClean) {
    const PuzzleSolver& solver = PuzzleSolver::Get();
    PuzzleBoard board(1);
    for (int level = 1; level <= 10; ++level) {
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            // The level stays below the factor 7919, so no two pairs of level and seed give the
            // generator the same start.
            Random::InitState(seed * 7919u + static_cast<std::uint32_t>(level));
            board.Deal(level);
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            const Arrangement a = board.State();
            // Above zero rules out two failures at once: -1 for a deal that cannot be solved and 0
            // for one that is solved already.
            EXPECT_GT(solver.Distance(a), 0);
            PuzzleBlock* gap = PuzzleCoreAccess::Gap(*board.core);
            ASSERT_EQ(gap, board.tiles.back());
            EXPECT_EQ(gap->x(), 2);
            EXPECT_EQ(gap->y(), 0);
            EXPECT_EQ(PuzzleCoreAccess::Moves(*board.core), 0);
            EXPECT_TRUE(board.moveEvents.empty());
            EXPECT_TRUE(board.completeEvents.empty());
            EXPECT_EQ(board.GapImage()->color.a, 0.0f);
            board.ExpectSettled();
            // Stops at the first bad deal; otherwise one broken rule could be reported for up to
            // 1500 of them.
            if (testing::Test::HasFailure()) return;
        }
    }
}

// The deal as the rules tell it, walked on an arrangement with the same draws from the
// shared generator: left, right, up, down for 0..3; no step off the board or back along the
// previous one; then down and right to the corner; walk again while the picture is whole.
struct DealModel {
    // The last step of the gap. Deal does not reset it, so it also limits the first step of the
    // next deal. At 0, 0 it forbids nothing, as no step is its opposite.
    int lastX = 0, lastY = 0;
    int walks = 0;

    Arrangement Deal(int count) {
        Arrangement a = Solved();
        walks = 0;
        do {
            ++walks;
            for (int i = 0; i < count; ++i) {
                static constexpr int kDir[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
                for (;;) {
                    // A refused draw still uses up a number of the shared generator, so the model
                    // must draw once per try, just as the board does, or the two drift apart.
                    const int r = Random::Range(0, 4);
                    const int dx = kDir[r][0], dy = kDir[r][1];
                    const int gap = PuzzleSolver::GapCell(a), gx = gap % 3 + dx, gy = gap / 3 + dy;
                    // With the gap at (2, 0) after a step right, drawing 1 leaves the board and
                    // drawing 0 goes back, so both are drawn again, and so is 3, which goes below
                    // the bottom row; only 2, up, is taken.
                    if (gx < 0 || gx > 2 || gy < 0 || gy > 2 || (-dx == lastX && -dy == lastY)) continue;
                    Step(a, dx, dy);
                    break;
                }
            }
            while (PuzzleSolver::GapCell(a) / 3 > 0) Step(a, 0, -1);
            while (PuzzleSolver::GapCell(a) % 3 < 2) Step(a, 1, 0);
        } while (a == Solved());
        return a;
    }
    // Moves the gap, so the tile goes the other way: from cell 2, a step up trades with cell 5 and
    // a step left with cell 1. It checks no edges, which callers must do first. The closing steps
    // into the corner come through here too and so count as the last step.
    void Step(Arrangement& a, int dx, int dy) {
        const int gap = PuzzleSolver::GapCell(a);
        std::swap(a[gap], a[gap + dy * 3 + dx]);
        lastX = dx;
        lastY = dy;
    }
};

TEST(PuzzleDeal, GapWalksByTheRulesAndCarriesItsLastStepIntoTheNextDeal) {
    for (int level : {1, 2, 4, 5, 10}) {
        for (std::uint32_t seed : {3u, 99u, 4242u}) {
            PuzzleBoard board;
            DealModel model;
            for (int deal = 0; deal < 3; ++deal) {  // later deals start from the last step of the one before
                Random::InitState(seed + static_cast<std::uint32_t>(deal));
                board.Deal(level);
                // The board has used up draws from the one shared generator, so it is set back to
                // the same start before the model deals.
                Random::InitState(seed + static_cast<std::uint32_t>(deal));
                EXPECT_EQ(board.State(), model.Deal(PuzzleCoreAccess::ShuffleCount(level)))
                    << "level " << level << " seed " << seed << " deal " << deal;
            }
        }
    }
}

TEST(PuzzleDeal, WalkThatEndsOnTheSolvedPictureWalksOn) {
    // With this seed the first level-3 walk happens to bring every tile home.
    DealModel model;
    Random::InitState(204);
    // 11 is the shuffle count of level 3, which the board looks up for itself below.
    const Arrangement expected = model.Deal(11);
    // Guards the test itself: if the generator or the rules change and this seed needs one walk
    // only, the repeat is no longer tested and another seed must be found.
    ASSERT_GE(model.walks, 2);
    PuzzleBoard board;
    Random::InitState(204);
    board.Deal(3);
    EXPECT_EQ(board.State(), expected);
    EXPECT_GT(PuzzleSolver::Get().Distance(board.State()), 0);
}

TEST(PuzzleDeal, ShuffleCountPerLevel) {
    struct Case {
        int level, count;
    };
    // Levels below 1 deal like level 1, and the count stops growing at 50 from level 6 on.
    for (Case c : {Case{-3, 5}, {0, 5}, {1, 5}, {2, 7}, {3, 11}, {4, 19}, {5, 35}, {6, 50}, {7, 50},
                   {10, 50}, {31, 50}, {1000, 50}})
        EXPECT_EQ(PuzzleCoreAccess::ShuffleCount(c.level), c.count) << "level " << c.level;
}

TEST(PuzzleDeal, LevelBelowOneStillDeals) {
    PuzzleBoard board;
    board.Deal(0);
    EXPECT_GT(PuzzleSolver::Get().Distance(board.State()), 0);
}

// Tile k of the hierarchy order gets cell (k % 3, 2 - k / 3) and exactly that block of pixels.
struct CutCase {
    // The tile size is the picture's size divided by 3 and rounded down; what remains at the right
    // and top is dropped. So 11 x 7 gives tiles of 3 x 2 and leaves two columns and one row
    // unused.
    int width, height, tileWidth, tileHeight;
};
class PuzzleCut : public testing::TestWithParam<CutCase> {};

TEST_P(PuzzleCut, EachTileShowsExactlyItsBlock) {
    const CutCase c = GetParam();
    PuzzleBoard board;
    board.Deal(1, CoordinatePicture(c.width, c.height));
    for (int k = 0; k < 9; ++k) {
        // Tile 0 is the top-left block (0, 2) and tile 8 the bottom-right (2, 0). Pixel rows also
        // count from the bottom: in the 11 x 7 picture tile 0 shows columns 0 to 2 of rows 4 and
        // 5.
        const int hx = k % 3, hy = 2 - k / 3;
        const SpritePtr& piece = board.tiles[k]->GetComponent<Image>()->sprite();
        ASSERT_TRUE(piece && piece->texture);
        EXPECT_EQ(piece->texture->width(), c.tileWidth);
        EXPECT_EQ(piece->texture->height(), c.tileHeight);
        // A rectangle starting at 0, 0 with the size of the tile means that each piece has a
        // texture of its own instead of a window into the whole picture.
        EXPECT_TRUE(piece->rect == (Rect{0, 0, float(c.tileWidth), float(c.tileHeight)}));
        EXPECT_TRUE(piece->pivot == Vec2(0.5f, 0.5f));
        // Differences are counted and reported once per tile, as a wrong cut of the largest
        // picture could otherwise fail for 110889 pixels each.
        int wrong = 0;
        for (int y = 0; y < c.tileHeight; ++y)
            for (int x = 0; x < c.tileWidth; ++x)
                if (!(piece->texture->GetPixel(x, y) == CoordinatePixel(hx * c.tileWidth + x, hy * c.tileHeight + y)))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "tile " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleCut,
                         testing::Values(CutCase{1000, 1000, 333, 333},  // last column and row unused
                                         CutCase{9, 9, 3, 3}, CutCase{11, 7, 3, 2}, CutCase{600, 602, 200, 200}));

TEST(PuzzleSetup, TakesTilesInHierarchyOrderNestedAndInactiveIncluded) {
    // Rows as containers, one of them inactive, and an inactive tile: the order is still
    // depth first, children in their order.
    PuzzleBoard board(7, [](Scene& scene, Transform* parent) {
        std::vector<GameObject*> tiles;
        for (int row = 0; row < 3; ++row) {
            GameObject* r = scene.CreateUIObject("Row" + std::to_string(row), parent);
            for (int i = 0; i < 3; ++i) tiles.push_back(PuzzleBoard::AddTile(scene, r->transform(), row * 3 + i));
            if (row == 1) r->SetActive(false);
        }
        tiles[6]->SetActive(false);
        return tiles;
    });
    board.Deal(1, CoordinatePicture(30, 30));
    for (int k = 0; k < 9; ++k) {
        const SpritePtr& piece = board.tiles[k]->GetComponent<Image>()->sprite();
        ASSERT_TRUE(piece);
        // The 30 x 30 picture gives blocks of 10 pixels, so the first pixel identifies the block:
        // tile 4, in the inactive row, must start at (10, 10).
        EXPECT_TRUE(piece->texture->GetPixel(0, 0) == CoordinatePixel((k % 3) * 10, (2 - k / 3) * 10)) << "tile " << k;
    }
    EXPECT_EQ(PuzzleCoreAccess::Gap(*board.core), board.tiles[8]);
}

TEST(PuzzleTap, NeighbourSlidesIntoTheGapAndCounts) {
    PuzzleBoard board;
    board.Deal(4);
    const Arrangement before = board.State();
    const int gapCell = PuzzleSolver::GapCell(before);
    const int cell = PuzzleSolver::Neighbours(gapCell).front();
    const int tile = before[cell];
    const Vec2 from = board.PositionOf(tile);
    const Vec2 to = PuzzleBlock::GetPos(gapCell % 3, gapCell / 3);

    board.TapCell(cell);
    // Grid, coordinates and the count change at the tap; the slide shows its start first.
    Arrangement expected = before;
    std::swap(expected[cell], expected[gapCell]);
    EXPECT_EQ(board.State(), expected);
    EXPECT_EQ(board.moveEvents, std::vector<int>{1});
    EXPECT_TRUE(board.PositionOf(tile) == from);

    board.Step(kFramesToLand - 1);
    EXPECT_FALSE(board.PositionOf(tile) == to);
    const Vec2 mid = board.PositionOf(tile);
    EXPECT_NEAR((mid - from).Magnitude() / (to - from).Magnitude(), 0.9375f, 1e-4f);  // linear, 3/32 s of 0.1 s
    // This step brings the slide to 4/32 = 0.125 s, past its 0.1 s, so the tile must stop exactly
    // on the cell and not run beyond it.
    board.Step();
    EXPECT_TRUE(board.PositionOf(tile) == to);
    board.ExpectSettled();
    EXPECT_TRUE(board.completeEvents.empty());
}

TEST(PuzzleTap, GapOrFarTileMovesNothingAndCountsNothing) {
    PuzzleBoard board;
    board.Deal(5);
    const Arrangement before = board.State();
    const int gapCell = PuzzleSolver::GapCell(before);
    // Collects the gap and the tiles not beside it. A gap in the middle has four neighbours and
    // would leave 5 cells, the fewest possible; the dealt gap in the corner leaves 7.
    std::vector<int> still{gapCell};
    for (int c = 0; c < 9; ++c) {
        auto n = PuzzleSolver::Neighbours(gapCell);
        if (c != gapCell && std::find(n.begin(), n.end(), c) == n.end()) still.push_back(c);
    }
    ASSERT_GE(still.size(), 5u);  // the gap, a diagonal and tiles farther off
    for (int cell : still) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const Vec2 at = board.PositionOf(before[cell]);
        board.TapCell(cell);
        // Looks early as well as after settling, so that a tile which sets off and comes back is
        // noticed too.
        board.Step(2);
        EXPECT_TRUE(board.PositionOf(before[cell]) == at);
        board.Settle();
        EXPECT_EQ(board.State(), before);
        EXPECT_TRUE(board.PositionOf(before[cell]) == at);
    }
    EXPECT_EQ(PuzzleCoreAccess::Moves(*board.core), 0);
    EXPECT_TRUE(board.moveEvents.empty());
    EXPECT_TRUE(board.completeEvents.empty());
}

TEST(PuzzleTap, DoubleTapMovesTheTileAndBack) {
    PuzzleBoard board;
    board.Deal(6);
    const Arrangement before = board.State();
    const int cell = PuzzleSolver::Neighbours(PuzzleSolver::GapCell(before)).back();
    const int tile = before[cell];
    const Vec2 home = board.PositionOf(tile);
    board.TapCell(cell);
    // One step is shorter than a slide, so the second tap comes while the tile is still moving.
    board.Step();
    // The tile now stands where the gap was, next to the gap again.
    board.TapCell(PuzzleSolver::GapCell(before));
    // Going back is a move like any other: the count rises to 2 although the arrangement is the
    // old one.
    EXPECT_EQ(board.moveEvents, (std::vector<int>{1, 2}));
    board.Settle();
    board.Step();
    EXPECT_EQ(board.State(), before);
    EXPECT_TRUE(board.PositionOf(tile) == home);
    board.ExpectSettled();
}

TEST(PuzzleWin, WinningMoveReportsTheSameCountThroughBothCallbacks) {
    PuzzleBoard board(21);
    board.Deal(10);
    const std::size_t length = PuzzleSolver::Get().Solution(board.State()).size();
    ASSERT_GT(length, 1u);
    // Stops one move short of the solution, so the winning tap can be followed step by step.
    board.SolveByTaps(1);
    EXPECT_TRUE(board.completeEvents.empty());
    EXPECT_EQ(board.GapImage()->color.a, 0.0f);

    board.TapCell(PuzzleSolver::Get().Solution(board.State()).front());
    // Only the taps of a shortest solution were made, so the number of reports and the last count
    // both equal its length.
    ASSERT_EQ(board.moveEvents.size(), length);
    EXPECT_EQ(board.moveEvents.back(), static_cast<int>(length));
    EXPECT_TRUE(board.completeEvents.empty());  // not before the slide has landed
    board.Step(kFramesToLand - 1);
    EXPECT_TRUE(board.completeEvents.empty());
    board.Step();
    EXPECT_EQ(board.completeEvents, std::vector<int>{static_cast<int>(length)});
    EXPECT_EQ(board.State(), Solved());
}

TEST(PuzzleWin, MissingPieceFadesInOverHalfASecondOfRealTime) {
    PuzzleBoard board(22);
    board.Deal(2);
    board.SolveByTaps();
    ASSERT_EQ(board.completeEvents.size(), 1u);
    // The fade ignores the time scale: a paused game still shows the finished picture.
    Time::SetTimeScale(0);
    Image* gap = board.GapImage();
    board.Step(8);  // 0.25 s
    EXPECT_GT(gap->color.a, 0.2f);
    EXPECT_LT(gap->color.a, 0.8f);
    // 17 steps make about 0.53 s, just past the half second, so the piece must be fully opaque.
    board.Step(9);
    EXPECT_EQ(gap->color.a, 1.0f);
    // The time scale is global and would stop time for later tests. The checks above do not leave
    // the test when they fail, so this line is still reached.
    Time::SetTimeScale(1);
}

TEST(PuzzleWin, TapOnASolvedBoardReportsCompletionAgain) {
    PuzzleBoard board(23);
    board.Deal(3);
    board.SolveByTaps();
    ASSERT_EQ(board.completeEvents.size(), 1u);
    const int moves = board.completeEvents[0];
    // 20 steps are 0.625 s, longer than the fade, so the piece is fully shown before the next tap.
    board.Step(20);
    board.TapCell(HomeCell(0));  // top-left, far from the gap
    board.Settle();
    EXPECT_EQ(board.completeEvents, (std::vector<int>{moves, moves}));
    // The tap moved nothing, so no move is reported, and the completion repeats the old count.
    EXPECT_EQ(static_cast<int>(board.moveEvents.size()), moves);
    EXPECT_EQ(board.GapImage()->color.a, 1.0f);
}

// Quick taps overlap the slides of the gap; the win must still be seen when the last one lands.
TEST(PuzzleWin, QuickTapsIntoTheSolvedPictureAreReported) {
    PuzzleBoard board(24);
    board.Deal(10);
    ASSERT_GE(PuzzleSolver::Get().Solution(board.State()).size(), 2u);
    board.SolveByTaps(2);
    std::vector<int> last = PuzzleSolver::Get().Solution(board.State());
    ASSERT_EQ(last.size(), 2u);
    board.TapCell(last[0]);
    // With a single step between the taps, the second slide starts before the first has landed.
    board.Step();
    board.TapCell(last[1]);
    board.Settle();
    board.Step();
    EXPECT_EQ(board.State(), Solved());
    // Exactly one completion, with the count of the last move: the first slide to land must not
    // report as well.
    EXPECT_EQ(board.completeEvents, std::vector<int>{board.moveEvents.back()});
}

TEST(PuzzleInit, SecondInitReplacesPiecesWithoutStackingHandlers) {
    PuzzleBoard board(25);
    board.Deal(2, CoordinatePicture(30, 30));
    board.SolveByTaps();
    ASSERT_EQ(board.completeEvents.size(), 1u);
    board.Step(4);  // the missing piece is fading in

    // Another picture: a flat colour, so every piece shows where it came from.
    auto flat = std::make_shared<Texture>(60, 60, Color32{10, 200, 30, 255});
    board.Deal(2, Sprite::FromTexture(flat));
    for (int k = 0; k < 9; ++k) {
        const SpritePtr& piece = board.tiles[k]->GetComponent<Image>()->sprite();
        ASSERT_TRUE(piece);
        // A third of the new 60-pixel picture; the pieces of the first one were 10 wide.
        EXPECT_EQ(piece->texture->width(), 20);
        EXPECT_TRUE(piece->texture->GetPixel(5, 5) == (Color32{10, 200, 30, 255}));
        // A second handler on a tile would make one tap act twice, so setup has to replace the old
        // one.
        EXPECT_EQ(board.tiles[k]->GetComponent<Button>()->onClick.Count(), 1u);
    }
    EXPECT_EQ(PuzzleCoreAccess::Moves(*board.core), 0);
    // 30 steps are about 0.94 s, long enough for a fade still running to have made the gap
    // visible.
    board.Step(30);
    EXPECT_EQ(board.GapImage()->color.a, 0.0f);  // hidden again, the old fade dropped

    const Arrangement a = board.State();
    board.TapCell(PuzzleSolver::Neighbours(PuzzleSolver::GapCell(a)).front());
    EXPECT_EQ(board.moveEvents, std::vector<int>{1});
}

TEST(PuzzleInit, DealDuringASlideLeavesEveryTileOnItsCell) {
    PuzzleBoard board(26);
    board.Deal(7);
    board.TapCell(PuzzleSolver::Neighbours(PuzzleSolver::GapCell(board.State())).front());
    // Deals again in the middle of a slide. If the old slide went on, it would pull its tile away
    // from the cell the new deal gave it.
    board.Step();
    board.Deal(7);
    board.Settle();
    board.Step(2);
    board.ExpectSettled();
    EXPECT_GT(PuzzleSolver::Get().Distance(board.State()), 0);
    EXPECT_TRUE(board.completeEvents.empty());
}

TEST(PuzzleInit, NoPictureStillDealsBlankTiles) {
    PuzzleBoard board;
    board.Deal(3, nullptr);
    EXPECT_FALSE(board.tiles[0]->GetComponent<Image>()->sprite());
    EXPECT_GT(PuzzleSolver::Get().Distance(board.State()), 0);
}

TEST(PuzzleInit, LayoutWithoutNineTilesIsLeftAloneAndSaysSo) {
    PuzzleBoard board(7, [](Scene& scene, Transform* parent) {
        std::vector<GameObject*> tiles;
        for (int k = 0; k < 8; ++k) tiles.push_back(PuzzleBoard::AddTile(scene, parent, k));
        return tiles;
    });
    Log::Clear();
    board.Deal(3);
    EXPECT_TRUE(Log::Contains("needs 9"));
    // The check comes before the tiles are wired, so a refused layout has no tile that reacts to
    // taps.
    EXPECT_EQ(board.tiles[0]->GetComponent<Button>()->onClick.Count(), 0u);
}

}  // namespace
}  // namespace zedu::test
