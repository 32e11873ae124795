/*
 * Ties two component classes to the names content uses for them; changing a string breaks content
 * that names it.
 */
#include "outfits/outfit_types.h"

#include "outfits/skeleton_grayscale.h"
#include "outfits/skin_attachment.h"
#include "platform/res/component_registry.h"

namespace zedu {

void RegisterOutfitTypes() {
    RegisterComponent<SkeletonGrayscale>("SkeletonGrayscale");
    RegisterComponent<SkinAttachment>("SkinAttachment");
}

}  // namespace zedu
