#include "screens/ui_puzzle_core.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/game_audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "puzzle/puzzle_block.h"

namespace zedu {

void UIPuzzleCore::Init(int level, SpritePtr sprite, ActionInt onMove, ActionInt onComplete) {
    moves = 0;
    OnMoveEvent = std::move(onMove);
    OnCompleteEvent = std::move(onComplete);
    Setup(sprite);
    if (!emptyBlock) return;  // the layout has no board to deal
    Shuffle(level);
}

PuzzleBlock* UIPuzzleCore::BlockAt(int x, int y) const {
    if (!IsValidRange(x) || !IsValidRange(y)) return nullptr;
    return puzzleBlocks[x][y].Get();
}

bool UIPuzzleCore::IsSettled() const {
    for (const auto& column : puzzleBlocks)
        for (const Ref<PuzzleBlock>& block : column)
            if (block && !block->IsOnCell()) return false;
    return true;
}

void UIPuzzleCore::Setup(const SpritePtr& sprite) {
    std::vector<PuzzleBlock*> blocks = gameObject()->GetComponentsInChildren<PuzzleBlock>(true);
    if (blocks.size() != 9) {
        Log::Error("puzzle board \"" + gameObject()->name() + "\": the layout has " +
                   std::to_string(blocks.size()) + " tiles, it needs 9");
        puzzleBlocks = {};
        emptyBlock = nullptr;
        emptyImage = nullptr;
        return;
    }
    // Hierarchy order is reading order: top row first, each row from the left.
    for (int k = 0; k < 9; ++k) {
        const int x = k % 3;
        const int y = 2 - k / 3;
        PuzzleBlock* block = blocks[static_cast<std::size_t>(k)];
        block->Init(x, y, GetSprite(sprite, x, y), Bind(this, &UIPuzzleCore::TapToSwap));
        puzzleBlocks[x][y] = block;
    }
    emptyBlock = blocks.back();
    emptyImage = emptyBlock->GetComponent<Image>();
    if (emptyImage) emptyImage->SetAlpha(0);
}

SpritePtr UIPuzzleCore::GetSprite(const SpritePtr& sprite, int x, int y) const {
    if (!sprite || !sprite->texture) return nullptr;  // no picture: blank tiles, still playable
    // A third of the picture each way; the columns and rows left over on the right and at
    // the top are not shown.
    const int w = static_cast<int>(sprite->rect.width) / 3;
    const int h = static_cast<int>(sprite->rect.height) / 3;
    // The new texture is made straight from the block read, which is the same as writing
    // the block into a fresh w x h texture, without clearing it first.
    auto piece = std::make_shared<Texture>(w, h, sprite->texture->GetPixels(x * w, y * h, w, h));
    piece->Apply();
    piece->SetName(sprite->texture->name() + "#" + std::to_string(x) + "," + std::to_string(y));
    return Sprite::Create(std::move(piece), Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                          Vec2{0.5f, 0.5f});
}

void UIPuzzleCore::TapToSwap(int x, int y) {
    const int dx = GetDx(x, y);
    const int dy = GetDy(x, y);
    // Also for a tile that cannot move: it slides to its own cell and the win check runs.
    Swap(x, y, dx, dy, Bind(this, &UIPuzzleCore::CheckWingame));
    if (dx != 0 || dy != 0) {
        GameAudio::PlaySound(GameAudio::kPuzzleSlide);
        ++moves;
        if (OnMoveEvent) OnMoveEvent(moves);
    }
}

int UIPuzzleCore::GetDx(int x, int y) const {
    if (x <= 1 && puzzleBlocks[x + 1][y] == emptyBlock) return 1;
    if (x >= 1 && puzzleBlocks[x - 1][y] == emptyBlock) return -1;
    return 0;
}

int UIPuzzleCore::GetDy(int x, int y) const {
    if (y <= 1 && puzzleBlocks[x][y + 1] == emptyBlock) return 1;
    if (y >= 1 && puzzleBlocks[x][y - 1] == emptyBlock) return -1;
    return 0;
}

void UIPuzzleCore::Swap(int x, int y, int dx, int dy, PuzzleBlock*& from, PuzzleBlock*& target) {
    from = puzzleBlocks[x][y].Get();
    target = puzzleBlocks[x + dx][y + dy].Get();
    puzzleBlocks[x][y] = target;
    puzzleBlocks[x + dx][y + dy] = from;
}

void UIPuzzleCore::Swap(int x, int y, int dx, int dy) {
    PuzzleBlock* from = nullptr;
    PuzzleBlock* target = nullptr;
    Swap(x, y, dx, dy, from, target);
    if (!from || !target) return;
    from->UpdateCoordinates(x + dx, y + dy);
    target->UpdateCoordinates(x, y);
}

void UIPuzzleCore::Swap(int x, int y, int dx, int dy, Action onEnd) {
    PuzzleBlock* from = nullptr;
    PuzzleBlock* target = nullptr;
    Swap(x, y, dx, dy, from, target);
    if (!from || !target) return;
    // The tapped tile's slide starts first, so it has landed when the gap's end callback runs.
    from->UpdatePos(x + dx, y + dy, nullptr);
    target->UpdatePos(x, y, std::move(onEnd));
}

void UIPuzzleCore::CheckWingame() {
    if (!CanWingame()) return;
    if (emptyImage) emptyImage->CrossFadeAlpha(1, 0.5f, true);
    GameAudio::PlaySound(GameAudio::kPuzzleSolve);
    if (OnCompleteEvent) OnCompleteEvent(moves);
}

bool UIPuzzleCore::CanWingame() const {
    // On-screen positions, not coordinates: a board still sliding is not finished yet.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const PuzzleBlock* block = puzzleBlocks[x][y].Get();
            if (!block || !block->IsMatch()) return false;
        }
    return true;
}

Vec2 UIPuzzleCore::GetValidMove(int x, int y) {
    static constexpr Vec2 kDirections[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};  // left, right, up, down
    // Every cell has two neighbours or more, so with one direction barred a draw always lands.
    for (;;) {
        const Vec2 d = kDirections[Random::Range(0, 4)];
        if (!IsValidRange(x + static_cast<int>(d.x)) || !IsValidRange(y + static_cast<int>(d.y)) ||
            IsRepeatMove(d))
            continue;
        lastSwapPos = d;
        return d;
    }
}

bool UIPuzzleCore::IsRepeatMove(Vec2 pos) const { return pos * -1.0f == lastSwapPos; }

void UIPuzzleCore::Shuffle(int level) {
    const int n = GetShuffleCount(level);
    do {
        for (int i = 0; i < n; ++i) {
            const Vec2 d = GetValidMove(emptyBlock->x(), emptyBlock->y());
            Swap(emptyBlock->x(), emptyBlock->y(), static_cast<int>(d.x), static_cast<int>(d.y));
        }
        SwapEmptyBlockToBottomRight();
        // A walk can wander back to the solved picture; then it walks on.
    } while (CanWingame());
}

void UIPuzzleCore::SwapEmptyBlockToBottomRight() {
    while (emptyBlock->y() > 0) {
        lastSwapPos = {0, -1};
        Swap(emptyBlock->x(), emptyBlock->y(), 0, -1);
    }
    while (emptyBlock->x() < 2) {
        lastSwapPos = {1, 0};
        Swap(emptyBlock->x(), emptyBlock->y(), 1, 0);
    }
}

int UIPuzzleCore::GetShuffleCount(int level) {
    // 2^level + 3 within [5, 50]; from level 6 on the power alone is past the cap (and past
    // what an int holds for large levels), so it is not computed there.
    if (level >= 6) return 50;
    const int power = static_cast<int>(std::exp2(static_cast<float>(level)));
    return std::clamp(power + 3, 5, 50);
}

}  // namespace zedu
