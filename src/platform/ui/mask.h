#pragma once
// Marks a rectangle whose children are clipped to it; images that draw only outside a mask
// (the cutout overlay) look for the enclosing mask.
#include "platform/object/component.h"

namespace zedu {

class Mask : public Component {
public:
    Mask() { AddRole(kRoleMask); }
    bool showMaskGraphic = false;

    template <class V>
    void Fields(V& v) { v("showMaskGraphic", showMaskGraphic); }
};

}  // namespace zedu
