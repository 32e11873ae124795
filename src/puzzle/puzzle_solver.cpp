/*
 * Gives every arrangement of the board a number and keeps its distance from the solved board in a
 * table under that number. The constructor fills the table outward from the solved board; after
 * that Distance is a single lookup, and Solution walks down the table one step at a time. The
 * shared instance is const, so callers only read it.
 */
#include "puzzle/puzzle_solver.h"

#include <utility>

namespace zedu {

Arrangement Solved() {
    Arrangement a{};
    for (int tile = 0; tile < 9; ++tile) a[HomeCell(tile)] = static_cast<std::uint8_t>(tile);
    return a;
}

const PuzzleSolver& PuzzleSolver::Get() {
    static const PuzzleSolver solver;
    return solver;
}

// Each digit is weighted by the factorial of the places left, so the permutations of 0..8 map one
// to one onto the table's indices; each tile must occur exactly once. The solved board, 6 7 8 3 4
// 5 0 1 2, has the digits 6 6 6 3 3 3 0 0 0 and rank 276930.
std::uint32_t PuzzleSolver::Rank(const Arrangement& a) {
    static constexpr std::uint32_t kFactorial[9] = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    std::uint32_t rank = 0;
    std::uint16_t used = 0;
    for (int i = 0; i < 9; ++i) {
        // Lehmer code: how many unused tiles are smaller than this one.
        const std::uint16_t below = used & static_cast<std::uint16_t>((1u << a[i]) - 1);
        rank += static_cast<std::uint32_t>(a[i] - __builtin_popcount(below)) * kFactorial[i];
        used |= static_cast<std::uint16_t>(1u << a[i]);
    }
    return rank;
}

int PuzzleSolver::GapCell(const Arrangement& a) {
    for (int c = 0; c < 9; ++c)
        if (a[c] == kGapTile) return c;
    return -1;
}

std::vector<int> PuzzleSolver::Neighbours(int cell) {
    std::vector<int> out;
    const int x = cell % 3, y = cell / 3;
    if (x > 0) out.push_back(cell - 1);
    if (x < 2) out.push_back(cell + 1);
    if (y > 0) out.push_back(cell - 3);
    if (y < 2) out.push_back(cell + 3);
    return out;
}

PuzzleSolver::PuzzleSolver() : distance_(362880, -1) {
    // Moves are reversible, so the arrangements reachable from the solved board are exactly
    // the solvable ones. Distances stay below 32 for the 3 x 3 board.
    std::vector<Arrangement> frontier{Solved()};
    distance_[Rank(Solved())] = 0;
    reachable_ = 1;
    for (std::int8_t depth = 1; !frontier.empty(); ++depth) {
        std::vector<Arrangement> next;
        for (const Arrangement& a : frontier) {
            const int gap = GapCell(a);
            for (int n : Neighbours(gap)) {
                Arrangement b = a;
                std::swap(b[gap], b[n]);
                std::int8_t& d = distance_[Rank(b)];
                // Boards are met in order of depth, so the first distance written is the shortest
                // and must stay.
                if (d >= 0) continue;
                d = depth;
                ++reachable_;
                next.push_back(b);
            }
        }
        frontier = std::move(next);
    }
}

int PuzzleSolver::Distance(const Arrangement& a) const { return distance_[Rank(a)]; }

// A board that cannot be solved has distance -1 and skips the loop, so it gives the same empty
// list as a solved one.
std::vector<int> PuzzleSolver::Solution(Arrangement a) const {
    std::vector<int> taps;
    for (int d = Distance(a); d > 0; --d) {
        const int gap = GapCell(a);
        for (int n : Neighbours(gap)) {
            Arrangement b = a;
            std::swap(b[gap], b[n]);
            if (Distance(b) == d - 1) {
                // The tapped tile's cell before it moves; the gap is there afterwards.
                taps.push_back(n);
                a = b;
                break;
            }
        }
    }
    return taps;
}

}  // namespace zedu
