#pragma once
// An image drawn only outside the mask it lies in: the cutout's overlay, which covers the
// screen around the hole.
#include "platform/ui/image.h"

namespace zedu {

// Fields: those of Image.
class UIImageCutout : public Image {
public:
    // A fresh copy of the normal material, drawn only outside the mask.
    MaterialPtr GetMaterialForRendering() const override;
};

}  // namespace zedu
