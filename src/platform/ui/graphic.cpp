/*
 * Caches the material a graphic is drawn with.
 */
#include "platform/ui/graphic.h"

#include "platform/object/game_object.h"

namespace zedu {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

const Material& Graphic::renderMaterial() const {
    if (!rendered_ || renderedDirty_ != dirty_) {
        rendered_ = GetMaterialForRendering();
        if (!rendered_) rendered_ = Material::Default();
        // Storing the counter makes the cached material last until SetDirty or SetMaterial raises
        // dirty_ again.
        renderedDirty_ = dirty_;
    }
    return *rendered_;
}

}  // namespace zedu
