#pragma once
// A transform laid out in its parent's rectangle: anchors (fractions of the parent),
// anchored position, size delta and pivot, as on the 1080 x 1920 reference canvas.
// The rectangle is cached with the local matrix: writing any of these values, or a change
// of the parent's rectangle, drops it, and it is worked out again when next asked for.
#include "platform/base/canvas.h"
#include "platform/object/layout_vec2.h"
#include "platform/object/transform.h"

namespace zedu {

class RectTransform : public Transform {
public:
    RectTransform() : Transform(true) {}

    LayoutVec2 anchorMin{this, {0.5f, 0.5f}, true};
    LayoutVec2 anchorMax{this, {0.5f, 0.5f}, true};
    LayoutVec2 anchoredPosition{this, {}, false};
    LayoutVec2 sizeDelta{this, {100, 100}, true};
    LayoutVec2 pivot{this, {0.5f, 0.5f}, true};

    // This rectangle in its own local space (origin at the pivot).
    const Rect& rect() const {
        if (localDirty_) RefreshLocal();
        return rect_;
    }
    // The parent's rectangle in the parent's local space; the canvas for a top-level rect.
    Rect parentRect() const;
    Vec2 size() const { const Rect& r = rect(); return {r.width, r.height}; }
    void SetSize(Vec2 s);  // keeps anchors; sets sizeDelta so that rect() has this size
    // Stretches over the whole parent.
    void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Fixed-size rectangle anchored at one point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});

    Vec3 localPosition() const override {
        if (localDirty_) RefreshLocal();
        return {laidOut_.x, laidOut_.y, localPosition_.z};
    }
    void SetLocalPosition(Vec3 p) override;
    // Axis-aligned bounds on the canvas (world space of the UI), after every parent's transform.
    Rect WorldRect() const;

private:
    friend class LayoutVec2::Axis;
    friend class Transform;
    void RefreshLocal() const override;
    // One of the layout values was written; `sizes`: one that bears on the size.
    void FieldChanged(bool sizes) {
        if (sizes) SizeChanged();
        else LocalChanged();
    }
    // This rectangle's size or pivot may have changed, and with it every rectangle laid out in it.
    void SizeChanged();
    void ParentRectChanged();
    Vec2 AnchorReference(const Rect& parent) const;

    mutable Rect rect_{};
    mutable Vec2 laidOut_{};  // the local position the anchors and anchored position give
};

inline LayoutVec2::Axis& LayoutVec2::Axis::operator=(float v) {
    if (v != v_) {
        v_ = v;
        owner_->FieldChanged(sizes_);
    }
    return *this;
}

inline LayoutVec2& LayoutVec2::operator=(Vec2 v) {
    x = v.x;
    y = v.y;
    return *this;
}

// The rect of a transform, or null, without a dynamic_cast.
inline RectTransform* AsRect(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
inline const RectTransform* AsRect(const Transform* t) {
    return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace zedu
