#include "screens/ui_image_cutout.h"

#include "platform/res/component_registry.h"

namespace zedu {

ZEDU_REGISTER_COMPONENT(UIImageCutout);

MaterialPtr UIImageCutout::GetMaterialForRendering() const {
    MaterialPtr m = Image::GetMaterialForRendering()->Copy();
    m->SetDrawsOutsideMask(true);
    return m;
}

}  // namespace zedu
