#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/object/component.h"

namespace zedu {

// An axis-aligned box by its two extreme corners: lo has the smallest x and y, hi the largest.
struct Extent {
    Vec2 lo, hi;
};

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the image of `r`: all four corners are mapped, since a
    // rotation or a mirror can send any of them to the edge.
    Extent Bounds(Rect r) const {
        Vec2 c[4] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                     Apply({r.x + r.width, r.y + r.height})};
        Extent e{c[0], c[0]};
        for (const Vec2& p : c) {
            e.lo.x = std::min(e.lo.x, p.x);
            e.hi.x = std::max(e.hi.x, p.x);
            e.lo.y = std::min(e.lo.y, p.y);
            e.hi.y = std::max(e.hi.y, p.y);
        }
        return e;
    }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
    static Affine TRS(Vec2 t, float degrees, Vec2 s);
};

// Matrices are cached: a change of position, rotation, scale or parent drops this transform's
// and everything below it, and they are made again the next time someone asks.
class Transform : public Component {
public:
    Transform() = default;
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = false);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Direct child by name, or a '/'-separated path of names below this transform.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);

    // Maps this transform's local space into its parent's.
    const Affine& LocalMatrix() const {
        if (localDirty_) RefreshLocal();
        return local_;
    }
    const Affine& WorldMatrix() const {
        if (worldDirty_) RefreshWorld();
        return world_;
    }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    // A RectTransform (told without a dynamic_cast: layout asks this on every frame).
    bool isRect() const { return isRect_; }
    // Counts changes of what a layout of this transform's children depends on: a child added,
    // removed, moved among its siblings, shown or hidden, or one whose size may have changed.
    unsigned childrenVersion() const { return childrenVersion_; }

protected:
    explicit Transform(bool rect) : isRect_(rect) {}
    // Remakes local_ (and, for a rect, its rectangle) from the current values.
    virtual void RefreshLocal() const;
    // This transform moved, turned or scaled in its parent.
    void LocalChanged();
    void WorldChanged();
    void ChildrenChanged() { ++childrenVersion_; }

    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    mutable Affine local_;
    mutable bool localDirty_ = true;

private:
    friend class Scene;
    friend class GameObject;
    friend class RectTransform;
    void RefreshWorld() const;
    void ParentChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_;
    mutable float worldZ_ = 0;
    mutable bool worldDirty_ = true;
    bool isRect_ = false;
    unsigned childrenVersion_ = 0;
};

}  // namespace zedu
