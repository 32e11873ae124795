#pragma once
// Fits a full-screen rectangle to the screen's safe area (the part free of notches and
// bars), once, when it first becomes active.
#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/object/rect_transform.h"

namespace zedu {

class SafeArea : public Component {
public:
    Ref<RectTransform> panel;
    Rect lastSafeArea{0, 0, 0, 0};

    void Awake() override;
    void Refresh();

private:
    void ApplySafeArea(Rect r);
};

}  // namespace zedu
