#pragma once
// Base of everything the UI draws.
#include "platform/gfx/color.h"
#include "platform/gfx/drawable.h"
#include "platform/gfx/material.h"

namespace zedu {

class RectTransform;

class Graphic : public Drawable {
public:
    Graphic() { AddRole(kRoleGraphic); }
    Color color{1, 1, 1, 1};
    // Takes taps (and keeps them from what lies behind).
    bool raycastTarget = false;

    RectTransform* rectTransform() const;
    MaterialPtr material() const { return material_ ? material_ : Material::Default(); }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); ++dirty_; }
    // The material the graphic is drawn with; see renderMaterial().
    virtual MaterialPtr GetMaterialForRendering() const { return material(); }
    // The fields content sets (derived graphics list these first).
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    // GetMaterialForRendering, asked again only when the graphic was rebuilt (an override
    // may make a fresh material each time it is asked).
    const Material& renderMaterial() const;
    // Something cached about this graphic changed: its material for rendering is asked for again.
    void SetDirty() { ++dirty_; }

private:
    MaterialPtr material_;
    unsigned dirty_ = 1;
    mutable MaterialPtr rendered_;
    mutable unsigned renderedDirty_ = 0;
};

}  // namespace zedu
