#pragma once
// A layout input of a RectTransform (an anchor, its size delta, pivot or anchored position).
// It reads as a Vec2; writing it, whole or one axis, tells its transform, which drops the
// rectangles and matrices it has cached. Writing the value it already holds changes nothing,
// so a layout that puts its children where they already are costs no recomputation.
#include "platform/math.h"

namespace zedu {

class RectTransform;

class LayoutVec2 {
public:
    // One axis: reads as a float, writes through to the owner.
    class Axis {
    public:
        operator float() const { return v_; }
        Axis& operator=(float v);
        Axis& operator=(const Axis& o) { return *this = o.v_; }
        Axis& operator+=(float d) { return *this = v_ + d; }
        Axis& operator-=(float d) { return *this = v_ - d; }

    private:
        friend class LayoutVec2;
        Axis(RectTransform* owner, float v, bool sizes) : owner_(owner), v_(v), sizes_(sizes) {}
        RectTransform* owner_;
        float v_;
        bool sizes_;  // the owner's size (and so its children's) follows this value
    };

    // `sizes`: whether the value bears on the rectangle's size rather than only its place.
    LayoutVec2(RectTransform* owner, Vec2 v, bool sizes) : x(owner, v.x, sizes), y(owner, v.y, sizes) {}
    LayoutVec2(const LayoutVec2&) = delete;
    LayoutVec2& operator=(const LayoutVec2& o) { return *this = o.value(); }
    LayoutVec2& operator=(Vec2 v);

    Vec2 value() const { return {x.v_, y.v_}; }
    operator Vec2() const { return value(); }

    Vec2 operator+(Vec2 o) const { return value() + o; }
    Vec2 operator-(Vec2 o) const { return value() - o; }
    Vec2 operator*(float s) const { return value() * s; }
    Vec2 operator/(float s) const { return value() / s; }
    LayoutVec2& operator+=(Vec2 o) { return *this = value() + o; }
    LayoutVec2& operator-=(Vec2 o) { return *this = value() - o; }
    friend bool operator==(const LayoutVec2& a, const LayoutVec2& b) { return a.value() == b.value(); }

    Axis x, y;
};

}  // namespace zedu
