#pragma once
// Switches the image next to it between grey and its own rendering.
#include "platform/gfx/material.h"
#include "platform/object/component.h"
#include "platform/ui/image.h"

namespace zedu {

class UIGrayscale : public Component {
public:
    MaterialPtr effectMaterial;
    MaterialPtr defaultMaterial;
    Ref<Image> image;

    void Awake() override;
    void Enable(bool value);
};

}  // namespace zedu
