#include "puzzle/puzzle_block.h"

#include <utility>

#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/object/rect_transform.h"

namespace zedu {

bool PuzzleBlock::IsMatch() const { return rect && rect->anchoredPosition == initPos; }

bool PuzzleBlock::IsOnCell() const { return !rect || rect->anchoredPosition == GetPos(x_, y_); }

void PuzzleBlock::Init(int x, int y, SpritePtr sprite, Callback<void(int, int)> cb) {
    callback = std::move(cb);
    rect = gameObject()->rectTransform();
    if (auto* image = GetComponent<Image>()) image->SetSprite(std::move(sprite));
    if (auto* button = GetComponent<Button>()) {
        // A board dealt again must not end up with two handlers on one tile.
        button->onClick.Clear();
        button->onClick.Add(Bind(this, &PuzzleBlock::ButtonCallback));
    }
    // A slide of the previous game still under way would drag the tile off its new cell
    // and could run that game's win check on this one.
    StopAllTasks();
    OnEndUpdate = nullptr;
    UpdateCoordinates(x, y);
    homeX_ = x;
    homeY_ = y;
    if (rect) initPos = rect->anchoredPosition;
}

void PuzzleBlock::UpdatePos(int x, int y, Action onEnd) {
    x_ = x;
    y_ = y;
    OnEndUpdate = std::move(onEnd);
    StartTask(MoveToTarget());
}

void PuzzleBlock::UpdateCoordinates(int x, int y) {
    x_ = x;
    y_ = y;
    if (rect) rect->anchoredPosition = GetPos(x, y);
}

Vec2 PuzzleBlock::GetPos(int x, int y) {
    return {static_cast<float>(kCellSpacing * (x - 1)), static_cast<float>(kCellSpacing * (y - 1))};
}

void PuzzleBlock::ButtonCallback() {
    if (callback) callback(x_, y_);
}

Task PuzzleBlock::MoveToTarget() {
    const std::uint64_t serial = ++moveSerial_;
    if (!rect) co_return;
    float elapsed = 0;
    const float duration = kMoveDuration;
    const Vec2 start = rect->anchoredPosition;
    const Vec2 end = GetPos(x_, y_);
    while (elapsed < duration) {
        rect->anchoredPosition = Vec2::Lerp(start, end, Clamp01(elapsed / duration));
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    rect->anchoredPosition = end;
    // Quick taps can overlap slides of one tile. The newest slide lands last and leaves the
    // final position, so it alone runs the end callback: an older one landing first would
    // run the win check while the board is still moving, and the newer one would find the
    // callback already spent.
    if (serial != moveSerial_) co_return;
    Action done = std::exchange(OnEndUpdate, nullptr);
    if (done) done();
}

}  // namespace zedu
