/*
 * Changes the stencil comparison on a copy, leaving the base's material untouched.
 */
#include "ui/ui_image_cutout.h"

namespace zedu {

MaterialPtr UIImageCutout::GetMaterialForRendering() const {
    MaterialPtr m = Image::GetMaterialForRendering()->Copy();
    m->SetInt("_StencilComp", 6);
    return m;
}

}  // namespace zedu
