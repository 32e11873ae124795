#pragma once
// One tile of the sliding puzzle: shows one piece of the picture, knows the cell it stands
// in and slides there when the board moves it.
#include <cstdint>

#include "platform/callback.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/tasks/task.h"

namespace zedu {

class RectTransform;

class PuzzleBlock : public Component {
public:
    // Cells are 196 layout units apart; the centre cell (1, 1) sits on the board's anchor.
    static constexpr int kCellSpacing = 196;
    static constexpr float kMoveDuration = 0.1f;

    // The cell the tile stands in now (column from the left, row from the bottom).
    int x() const { return x_; }
    int y() const { return y_; }
    // The cell the tile belongs in, where Init put it.
    int homeX() const { return homeX_; }
    int homeY() const { return homeY_; }

    // The tile is on screen exactly where its home cell is.
    bool IsMatch() const;
    // The tile is on screen where its current cell is: not sliding.
    bool IsOnCell() const;
    // Shows `sprite`, takes `callback` as the tap handler and stands on cell (x, y), which
    // becomes its home.
    void Init(int x, int y, SpritePtr sprite, Callback<void(int, int)> callback);
    // Takes the cell now and slides there; `OnEndUpdate` (may be none) runs on landing.
    void UpdatePos(int x, int y, Action OnEndUpdate);
    // Takes the cell and stands on it at once.
    void UpdateCoordinates(int x, int y);
    static Vec2 GetPos(int x, int y);
    void ButtonCallback();

private:
    // The slide to the current cell, one step per frame, linear over kMoveDuration.
    Task MoveToTarget();

    int x_ = 0;
    int y_ = 0;
    int homeX_ = 0;
    int homeY_ = 0;
    Callback<void(int, int)> callback;
    Action OnEndUpdate;
    Vec2 initPos{};
    RectTransform* rect = nullptr;
    // Number of the newest slide; only the newest one runs OnEndUpdate when it lands.
    std::uint64_t moveSerial_ = 0;
};

}  // namespace zedu
