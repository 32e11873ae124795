#pragma once
// Base of everything the UI draws.
#include "platform/gfx/color.h"
#include "platform/gfx/material.h"
#include "platform/object/component.h"

namespace zedu {

class RectTransform;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Takes taps (and keeps them from what lies behind).
    bool raycastTarget = false;

    RectTransform* rectTransform() const;
    MaterialPtr material() const { return material_ ? material_ : Material::Default(); }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); ++dirty_; }
    // The material the renderer draws with; asked for again only when the graphic is rebuilt.
    virtual MaterialPtr GetMaterialForRendering() const { return material(); }
    // The fields content sets (derived graphics list these first).
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    // Grows when something the renderer caches about this graphic changes.
    unsigned dirty() const { return dirty_; }
    void SetDirty() { ++dirty_; }

private:
    MaterialPtr material_;
    unsigned dirty_ = 1;
};

}  // namespace zedu
