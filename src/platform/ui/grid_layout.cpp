#include "platform/ui/grid_layout.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"

namespace zedu {

GridLayout::Made GridLayout::Now() const {
    const RectTransform* own = AsRect(transform());
    return {transform()->childrenVersion(), columns, cellSize.x, cellSize.y, spacing.x, spacing.y, paddingTop,
            paddingBottom, own && own->anchorMin.y == own->anchorMax.y};
}

void GridLayout::LateUpdate() {
    if (!arranged_ || !(made_ == Now())) Arrange();
}

void GridLayout::Arrange() {
    // Moving the children counts as a change: the grid looks once more next frame and stops.
    arranged_ = true;
    made_ = Now();
    const int cols = std::max(columns, 1);
    const float rowWidth = cols * cellSize.x + (cols - 1) * spacing.x;
    int index = 0;
    for (Transform* t : transform()->children()) {
        RectTransform* rt = AsRect(t);
        if (!rt || !t->gameObject()->activeSelf()) continue;
        const int col = index % cols, row = index / cols;
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->anchoredPosition = {-rowWidth * 0.5f + col * (cellSize.x + spacing.x) + rt->pivot.x * cellSize.x,
                                -paddingTop - row * (cellSize.y + spacing.y) - (1 - rt->pivot.y) * cellSize.y};
        ++index;
    }
    const int rows = (index + cols - 1) / cols;
    RectTransform* own = AsRect(transform());
    if (!own) return;
    float height = paddingTop + paddingBottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    // Only the height follows the items; a stretched width stays as laid out.
    if (own->anchorMin.y == own->anchorMax.y) own->sizeDelta.y = height;
}

}  // namespace zedu
