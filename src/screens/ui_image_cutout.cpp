/*
 * Copies the base material before changing it, so Image's own keeps its setting.
 */
#include "screens/ui_image_cutout.h"

namespace zedu {

MaterialPtr UIImageCutout::GetMaterialForRendering() const {
    MaterialPtr m = Image::GetMaterialForRendering()->Copy();
    m->SetDrawsOutsideMask(true);
    return m;
}

}  // namespace zedu
