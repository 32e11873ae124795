#pragma once
// Lines up the active children of its rectangle side by side, centred as a group, so that a
// row with some children hidden has no gaps. Only the children's x positions are set; their
// anchors are put at the parent's centre line. With `fitWidth` the row's own width follows
// its shown children (a scrolling row's content grows with its items). The row is laid out
// again when a child is added, removed, moved, shown, hidden or resized, or a field here
// changed, not every frame.
#include "platform/object/component.h"

namespace zedu {

class HorizontalLayout : public Component {
public:
    float spacing = 0;  // canvas units between two neighbours
    bool fitWidth = false;
    float padding = 0;  // before the first and after the last child, when fitting

    template <class V>
    void Fields(V& v) {
        v("spacing", spacing);
        v("fitWidth", fitWidth);
        v("padding", padding);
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
        float spacing = 0, padding = 0;
        bool fits = false;
        bool operator==(const Made&) const = default;
    };
    Made Now() const;

    Made made_{};
    bool arranged_ = false;
};

}  // namespace zedu
