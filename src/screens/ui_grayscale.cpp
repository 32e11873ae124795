/*
 * Swaps an image between two materials. Awake must run before Enable, as it creates the grey one
 * and remembers the image's own for switching back.
 */
#include "screens/ui_grayscale.h"

#include "platform/object/game_object.h"

namespace zedu {

void UIGrayscale::Awake() {
    effectMaterial = Material::Create(Shader::Find("UI/Grayscale"));
    effectMaterial->SetGrey(true);
    image = GetComponent<Image>();
    if (image) defaultMaterial = image->material();
}

void UIGrayscale::Enable(bool value) {
    if (!image) return;
    image->SetMaterial(value ? effectMaterial : defaultMaterial);
}

}  // namespace zedu
