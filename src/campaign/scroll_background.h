#pragma once
// Moves a background steadily to the left and jumps it back by the scroll distance once it
// has gone far enough: a backdrop that repeats every `-scrollToX` units scrolls forever.
#include "platform/object/component.h"

namespace zedu {

class ScrollBackground : public Component {
public:
    float targetX = 0;
    float scrollToX = -13.5f;
    float scrollSpeed = 6;

    template <class V>
    void Fields(V& v) {
        v("scrollToX", scrollToX);
        v("scrollSpeed", scrollSpeed);
    }

    // One frame: either a move or a jump, never both.
    void OnUpdate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zedu
