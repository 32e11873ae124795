#include "platform/ui/horizontal_layout.h"

#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"

namespace zedu {

void HorizontalLayout::Arrange() {
    float total = 0;
    int shown = 0;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !t->gameObject()->activeSelf()) continue;
        total += rt->rect().width;
        ++shown;
    }
    if (shown > 0) total += spacing * static_cast<float>(shown - 1);
    if (fitWidth) {
        auto* self = dynamic_cast<RectTransform*>(transform());
        // Only a rectangle that is not stretched across its parent has a width of its own.
        if (self && self->anchorMin.x == self->anchorMax.x) self->sizeDelta.x = total + 2 * padding;
    }
    if (shown == 0) return;
    float left = -total * 0.5f;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !t->gameObject()->activeSelf()) continue;
        float w = rt->rect().width;
        rt->anchorMin.x = rt->anchorMax.x = 0.5f;
        rt->anchoredPosition.x = left + rt->pivot.x * w;
        left += w + spacing;
    }
}

}  // namespace zedu
