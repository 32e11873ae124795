#include "platform/ui/horizontal_layout.h"

#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"

namespace zedu {

HorizontalLayout::Made HorizontalLayout::Now() const {
    const RectTransform* self = AsRect(transform());
    return {transform()->childrenVersion(), spacing, padding, fitWidth && self && self->anchorMin.x == self->anchorMax.x};
}

void HorizontalLayout::LateUpdate() {
    if (!arranged_ || !(made_ == Now())) Arrange();
}

void HorizontalLayout::Arrange() {
    // What this moves or resizes counts as a change and is looked at once more next frame: a
    // child whose anchors were stretched has its final width only after they are set.
    arranged_ = true;
    made_ = Now();
    float total = 0;
    int shown = 0;
    for (Transform* t : transform()->children()) {
        RectTransform* rt = AsRect(t);
        if (!rt || !t->gameObject()->activeSelf()) continue;
        total += rt->rect().width;
        ++shown;
    }
    if (shown > 0) total += spacing * static_cast<float>(shown - 1);
    if (fitWidth) {
        RectTransform* self = AsRect(transform());
        // Only a rectangle that is not stretched across its parent has a width of its own.
        if (self && self->anchorMin.x == self->anchorMax.x) self->sizeDelta.x = total + 2 * padding;
    }
    if (shown == 0) return;
    float left = -total * 0.5f;
    for (Transform* t : transform()->children()) {
        RectTransform* rt = AsRect(t);
        if (!rt || !t->gameObject()->activeSelf()) continue;
        float w = rt->rect().width;
        rt->anchorMin.x = rt->anchorMax.x = 0.5f;
        rt->anchoredPosition.x = left + rt->pivot.x * w;
        left += w + spacing;
    }
}

}  // namespace zedu
