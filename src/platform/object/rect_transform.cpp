/*
 * Turns anchors, size delta, pivot and anchored position into a rectangle and a local matrix.
 * Writes only mark the cached values stale, passing the mark down through the children, and
 * RefreshLocal computes them when they are next read. The setters work backwards from a wanted
 * size or position to the stored layout values.
 */
#include "platform/object/rect_transform.h"

#include <algorithm>

#include "platform/object/game_object.h"

namespace zedu {

namespace {
constexpr Rect kCanvasRect{-kCanvasWidth * 0.5f, -kCanvasHeight * 0.5f, kCanvasWidth, kCanvasHeight};
}

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = AsRect(parent())) return p->rect();
    return kCanvasRect;
}

void RectTransform::RefreshLocal() const {
    const RectTransform* p = AsRect(parent());
    const Rect& pr = p ? p->rect() : kCanvasRect;
    Vec2 amin = anchorMin, amax = anchorMax, piv = pivot, delta = sizeDelta;
    // The anchors' share of the parent plus the delta: anchors 0 and 1 in a parent 1080 wide with
    // a delta of -40 give 1040. With equal anchors the parent's size drops out.
    float w = (amax.x - amin.x) * pr.width + delta.x;
    float h = (amax.y - amin.y) * pr.height + delta.y;
    rect_ = {-piv.x * w, -piv.y * h, w, h};
    Vec2 ref = AnchorReference(pr);
    laidOut_ = {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y};
    local_ = Affine::TRS(laidOut_, localRotation_, {localScale_.x, localScale_.y});
    localDirty_ = false;
}

void RectTransform::SizeChanged() {
    // The parent may line up its children by their sizes, so it hears of the change too.
    if (Transform* p = parent()) p->ChildrenChanged();
    ParentRectChanged();
}

void RectTransform::ParentRectChanged() {
    localDirty_ = true;
    // Children laid out in this rectangle move with its corners; a stretched one changes size.
    for (Transform* t : children()) {
        RectTransform* ch = AsRect(t);
        if (!ch) continue;
        if (ch->anchorMin.value().x != ch->anchorMax.value().x || ch->anchorMin.value().y != ch->anchorMax.value().y)
            ch->SizeChanged();
        else
            ch->ParentRectChanged();
    }
    WorldChanged();
}

void RectTransform::SetSize(Vec2 s) {
    Rect pr = parentRect();
    // RefreshLocal's sum turned round: for a width of 600 with anchors 0.25 and 0.75 in a parent
    // 1000 wide, the delta is 600 - 500 = 100.
    sizeDelta = {s.x - (anchorMax.x - anchorMin.x) * pr.width, s.y - (anchorMax.y - anchorMin.y) * pr.height};
}

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Offsets of 10 and -30 in a parent 1000 wide give a delta of -40 and a position of -10: a
    // width of 960, set in by 10 at the low edge and 30 at the high one.
    sizeDelta = {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    anchoredPosition = {(offsetMin.x + offsetMax.x) * 0.5f, (offsetMin.y + offsetMax.y) * 0.5f};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    Vec2 amin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vec2 amax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    // Subtracts the reference point that RefreshLocal adds, so the position reads back as given.
    // Anchors have no depth, so z is stored apart.
    Vec2 ref = AnchorReference(parentRect());
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    if (p.z != localPosition_.z) {
        localPosition_.z = p.z;
        LocalChanged();
    }
}

Rect RectTransform::WorldRect() const {
    const Affine& m = WorldMatrix();
    const Rect& r = rect();
    Extent e = m.Bounds(r);
    return {e.lo.x, e.lo.y, e.hi.x - e.lo.x, e.hi.y - e.lo.y};
}

}  // namespace zedu
