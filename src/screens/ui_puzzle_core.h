#pragma once
// The 3 x 3 sliding picture board. The picture is cut into nine tiles; the tile with the
// bottom-right piece is the gap (drawn invisible, otherwise a tile like the others). A deal
// walks the gap at random away from the solved picture, so every deal can be solved.
#include <array>

#include "platform/callback.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class Image;
class PuzzleBlock;

class UIPuzzleCore : public Component {
public:
    // Starts a game: cuts `sprite` into the nine tiles and deals for `level` (from 1).
    // OnMoveEvent hears the move count after every counted move, OnCompleteEvent the final
    // count when the picture is whole again.
    void Init(int level, SpritePtr sprite, ActionInt OnMoveEvent, ActionInt OnCompleteEvent);

    // A game has been dealt on a full board of nine tiles.
    bool IsDealt() const { return emptyBlock != nullptr; }
    // The tile standing in cell (x, y) now, or none.
    PuzzleBlock* BlockAt(int x, int y) const;
    // No tile is sliding.
    bool IsSettled() const;

private:
    friend struct PuzzleCoreAccess;  // tests look at the deal directly

    void Setup(const SpritePtr& sprite);
    SpritePtr GetSprite(const SpritePtr& sprite, int x, int y) const;
    void TapToSwap(int x, int y);
    int GetDx(int x, int y) const;
    int GetDy(int x, int y) const;
    void Swap(int x, int y, int dx, int dy);
    void Swap(int x, int y, int dx, int dy, Action OnEndUpdate);
    void Swap(int x, int y, int dx, int dy, PuzzleBlock*& from, PuzzleBlock*& target);
    void CheckWingame();
    bool CanWingame() const;
    Vec2 GetValidMove(int x, int y);
    static bool IsValidRange(int n) { return n >= 0 && n <= 2; }
    bool IsRepeatMove(Vec2 pos) const;
    void Shuffle(int level);
    void SwapEmptyBlockToBottomRight();
    static int GetShuffleCount(int level);

    // [x][y]: the tile standing in cell (x, y).
    std::array<std::array<Ref<PuzzleBlock>, 3>, 3> puzzleBlocks{};
    // The gap's latest step; kept from one deal to the next on purpose.
    Vec2 lastSwapPos{0, 0};
    Ref<Image> emptyImage;
    Ref<PuzzleBlock> emptyBlock;
    ActionInt OnMoveEvent;
    ActionInt OnCompleteEvent;
    int moves = 0;
};

}  // namespace zedu
