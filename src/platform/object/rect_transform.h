#pragma once
// A transform laid out in its parent's rectangle: anchors (fractions of the parent),
// anchored position, size delta and pivot, as on the 1080 x 1920 reference canvas.
#include "platform/base/canvas.h"
#include "platform/object/transform.h"

namespace zedu {

class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // This rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    // The parent's rectangle in the parent's local space; the canvas for a top-level rect.
    Rect parentRect() const;
    Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
    void SetSize(Vec2 s);  // keeps anchors; sets sizeDelta so that rect() has this size
    // Stretches over the whole parent.
    void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Fixed-size rectangle anchored at one point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});

    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 p) override;
    // Axis-aligned bounds on the canvas (world space of the UI), after every parent's transform.
    Rect WorldRect() const;

private:
    Vec2 AnchorReference(const Rect& parent) const;
};

}  // namespace zedu
