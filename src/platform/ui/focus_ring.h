#pragma once
// Draws the keyboard focus: keeps its `ring` (a child, say a sliced frame picture) around the
// focused button, `padding` canvas units out from it, while the focus shows; hides it
// otherwise. Put it on a stretched object in front of everything else on the canvas, and
// every screen's buttons get a ring without code of their own.
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/rect_transform.h"

namespace zedu {

class FocusRing : public Component {
public:
    Ref<RectTransform> ring;
    float padding = 12;

    template <class V>
    void Fields(V& v) {
        v("ring", ring);
        v("padding", padding);
    }

    unsigned Ticks() const override { return kTickLateUpdate; }
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace zedu
