#pragma once
// Lines up the active children of its rectangle in rows of `columns` cells, left to right and
// top to bottom, the rows centred, and makes its own height fit them (a scrolling list's
// content grows with its items). Children's anchors are put at the top centre. The grid is
// laid out again when its children or a field here change (see HorizontalLayout), not every frame.
#include "platform/math.h"
#include "platform/object/component.h"

namespace zedu {

class GridLayout : public Component {
public:
    int columns = 4;
    Vec2 cellSize{200, 200};
    Vec2 spacing{24, 24};
    float paddingTop = 0;
    float paddingBottom = 0;

    template <class V>
    void Fields(V& v) {
        v("columns", columns);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("paddingTop", paddingTop);
        v("paddingBottom", paddingBottom);
    }

    void Arrange();

    void OnEnable() override { Arrange(); }
    unsigned Ticks() const override { return kTickLateUpdate; }
    // Lines the children up again only when they changed since the last time.
    void LateUpdate() override;

private:
    // What the last arrangement was made from.
    struct Made {
        unsigned children = 0;
        int columns = 0;
        float cellX = 0, cellY = 0, spacingX = 0, spacingY = 0, paddingTop = 0, paddingBottom = 0;
        bool fits = false;
        bool operator==(const Made&) const = default;
    };
    Made Now() const;

    Made made_{};
    bool arranged_ = false;
};

}  // namespace zedu
