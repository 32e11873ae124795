#pragma once
// Shortest solutions of the 3 x 3 board: breadth-first distances from the solved board to
// every arrangement the gap can reach, worked out once when first asked (a fraction of a
// second, 363 KB). An arrangement is cell -> tile: cells are y * 3 + x, tiles are numbered
// in the board's hierarchy order, so tile k's home cell is (k % 3, 2 - k / 3) and tile 8 is
// the gap.
#include <array>
#include <cstdint>
#include <vector>

namespace zedu {

using Arrangement = std::array<std::uint8_t, 9>;

constexpr int kGapTile = 8;
constexpr int HomeCell(int tile) { return (2 - tile / 3) * 3 + tile % 3; }
Arrangement Solved();

class PuzzleSolver {
public:
    // Built on first use.
    static const PuzzleSolver& Get();

    // Moves to the solved board, or -1 when the arrangement cannot be solved.
    int Distance(const Arrangement& a) const;
    // Cells of the tiles to tap, in order, to solve `a` in the fewest moves.
    std::vector<int> Solution(Arrangement a) const;
    std::size_t reachable() const { return reachable_; }

    static std::uint32_t Rank(const Arrangement& a);  // 0 .. 9! - 1
    static int GapCell(const Arrangement& a);
    // Cells next to `cell`.
    static std::vector<int> Neighbours(int cell);

private:
    PuzzleSolver();
    std::vector<std::int8_t> distance_;
    std::size_t reachable_ = 0;
};

}  // namespace zedu
