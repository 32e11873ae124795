/*
 * Scrolls by writing the content's anchoredPosition. Dragging, the wheel, ShowRect,
 * SetNormalizedPosition and LateUpdate each work out a new position and hand it to
 * SetContentPosition, which holds locked axes and raises the event. Bounds and corrections are in
 * canvas units, while positions and velocity are in the content parent's units, so UnitsPerCanvas
 * converts between them. During a drag LateUpdate samples the velocity; after release it uses that
 * velocity to glide or spring back.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

// How much of an overshoot stays visible. It grows ever more slowly and stays below viewSize: with
// a view of 1000, pulling 100 too far shows about 52. The sign follows overStretch.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the classic game-programming smooth damp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step has passed the target from either side; stopping there keeps the spring
    // from swinging back and forth.
    if ((target - current > 0) == (out > target)) {  // overshot
        out = target;
        speed = 0;
    }
    return out;
}

float& Axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float Get(Vec2 v, int i) { return i == 0 ? v.x : v.y; }
float Min(const Rect& r, int i) { return i == 0 ? r.x : r.y; }
float Size(const Rect& r, int i) { return i == 0 ? r.width : r.height; }

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->rectTransform();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->WorldRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    Rect b = c->WorldRect();
    Rect view = ViewBounds();
    // A content smaller than the view rests where its pivot says (a top-pivoted list stays at the top).
    if (b.width < view.width) {
        // Example: a view spanning 0..600 and a top-pivoted content at 400..600. The centre moves
        // from 500 down by 400 * 0.5 to 300, so the widened bounds are 0..600 and need no
        // correction.
        float cx = b.x + b.width * 0.5f - (view.width - b.width) * (c->pivot.x - 0.5f);
        b.x = cx - view.width * 0.5f;
        b.width = view.width;
    }
    if (b.height < view.height) {
        float cy = b.y + b.height * 0.5f - (view.height - b.height) * (c->pivot.y - 0.5f);
        b.y = cy - view.height * 0.5f;
        b.height = view.height;
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    for (int i = 0; i < 2; ++i) {
        if (!(i == 0 ? horizontal : vertical)) continue;
        float lo = Min(c, i) + Get(delta, i), hi = lo + Size(c, i);
        float vlo = Min(view, i), vhi = vlo + Size(view, i);
        // With a view of 0..600 and a content of -300..600, a delta of 400 puts the low edge at
        // 100, so the correction is -100. ContentBounds is at least as large as the view, so a gap
        // can open at only one end.
        if (lo > vlo) Axis(offset, i) = vlo - lo;
        else if (hi < vhi) Axis(offset, i) = vhi - hi;
    }
    return offset;
}

float ScrollRect::UnitsPerCanvas() const {
    RectTransform* c = content.Get();
    if (!c || !c->parent()) return 1;
    Vec3 s = c->parent()->lossyScale();
    // The y scale serves both axes, so the parent is taken to be scaled evenly. A scale near zero
    // counts as 1 to keep the division finite. A parent scale of 2 gives 0.5.
    float k = std::fabs(s.y) > 1e-6f ? s.y : 1.0f;
    return 1 / k;
}

// An unchanged or non-finite position is dropped, so listeners hear only of real moves. The event
// goes out after the write because normalizedPosition measures the content where it now lies.
void ScrollRect::SetContentPosition(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    if (!std::isfinite(anchored.x) || !std::isfinite(anchored.y)) return;
    if (anchored == c->anchoredPosition) return;
    c->anchoredPosition = anchored;
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 out{};
    if (!content) return out;
    Rect view = ViewBounds(), c = ContentBounds();
    for (int i = 0; i < 2; ++i) {
        // The length that does not fit in the view. A content of 1000 in a view of 600 hides 400;
        // with its low edge 100 below the view's, the result is 0.25. With nothing hidden the axis
        // reports 0.
        float hidden = Size(c, i) - Size(view, i);
        Axis(out, i) = hidden > 0.0001f ? Clamp01((Min(view, i) - Min(c, i)) / hidden) : 0.0f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    RectTransform* ct = content.Get();
    if (!ct) return;
    Rect view = ViewBounds(), c = ContentBounds();
    Vec2 pos = ct->anchoredPosition;
    float k = UnitsPerCanvas();
    for (int i = 0; i < 2; ++i) {
        float hidden = Size(c, i) - Size(view, i);
        if (hidden <= 0) continue;
        // The reverse of normalizedPosition: 0.25 of 400 hidden units puts the content's low edge
        // 100 below the view's.
        float wantMin = Min(view, i) - Clamp01(Get(value, i)) * hidden;
        Axis(pos, i) += (wantMin - Min(c, i)) * k;
    }
    velocity_ = {};
    SetContentPosition(pos);
}

void ScrollRect::OnBeginDrag(Vec2 pos) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = pos;
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(Vec2 pos, Vec2 /*delta*/) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    float k = UnitsPerCanvas();
    // Measured from where the drag began rather than summed from deltas, so pulling past an end
    // and coming back leaves no drift.
    Vec2 position = contentStart_ + (pos - pointerStart_) * k;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    Vec2 offset = CalculateOffset((position - c->anchoredPosition) / k);
    // The correction first puts the content exactly at its end; an elastic view then gives back
    // the damped part of the overshoot.
    position += offset * k;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width) * k;
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height) * k;
    }
    SetContentPosition(position);
}

// The velocity is left as it is: LateUpdate turns it into the glide.
void ScrollRect::OnEndDrag(Vec2) { dragging_ = false; }

void ScrollRect::OnScroll(Vec2 notches) {
    RectTransform* c = content.Get();
    if (!c || dragging_ || !isActiveAndEnabled()) return;
    if (!std::isfinite(notches.x) || !std::isfinite(notches.y)) return;
    // A notch away from the player shows what lies above: the content moves down. A list that
    // only scrolls sideways takes the usual wheel as a sideways one.
    Vec2 delta{-notches.x * wheelStep, -notches.y * wheelStep};
    if (horizontal && !vertical && notches.x == 0) delta.x = notches.y * wheelStep;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == Vec2{}) return;
    float k = UnitsPerCanvas();
    Vec2 position = c->anchoredPosition + delta * k;
    // Elastic views are held at their ends here too; only dragging may stretch them.
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(delta) * k;
    // Otherwise an earlier glide would carry on from the new position.
    velocity_ = {};
    SetContentPosition(position);
}

void ScrollRect::ShowRect(Rect r) {
    RectTransform* c = content.Get();
    if (!c || dragging_ || !isActiveAndEnabled()) return;
    const Rect view = ViewBounds();
    // Along one axis: how far the content must move for [lo, lo + size] to lie in the view.
    auto Into = [](float lo, float size, float viewLo, float viewSize) {
        // Something larger than the view is aligned by its low edge. In a view of 0..600, a row at
        // 580..660 fails this test and gets 600 - 660 = -60 from the next.
        if (size >= viewSize || lo < viewLo) return viewLo - lo;
        if (lo + size > viewLo + viewSize) return viewLo + viewSize - (lo + size);
        return 0.0f;
    };
    Vec2 delta{horizontal ? Into(r.x, r.width, view.x, view.width) : 0.0f,
               vertical ? Into(r.y, r.height, view.y, view.height) : 0.0f};
    if (delta == Vec2{}) return;
    float k = UnitsPerCanvas();
    Vec2 position = c->anchoredPosition + delta * k;
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(delta) * k;
    velocity_ = {};
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // The content may move while this is disabled, and an old prevPosition_ would then read as a
    // sudden fling.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // A zero step would divide by zero in the velocity sample below.
    if (!(dt > 0)) return;
    float k = UnitsPerCanvas();
    // Taken before any movement: an axis already past its end springs back, one within bounds
    // glides.
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 pos = c->anchoredPosition;
        for (int i = 0; i < 2; ++i) {
            if (!(i == 0 ? horizontal : vertical)) {
                Axis(velocity_, i) = 0;
                continue;
            }
            float& v = Axis(velocity_, i);
            if (movementType == MovementType::Elastic && Get(offset, i) != 0) {
                float p = Axis(pos, i);
                if (std::fabs(Get(offset, i)) < 0.01f) {  // close enough: settle exactly
                    Axis(pos, i) = p + Get(offset, i) * k;
                    v = 0;
                } else {
                    // The glide velocity doubles as the spring's speed, so a fling that runs past
                    // the end turns round smoothly.
                    Axis(pos, i) = SmoothDamp(p, p + Get(offset, i) * k, v, elasticity, dt);
                    if (std::fabs(v) < 1) v = 0;
                }
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 falls to 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Axis(pos, i) += v * dt;
            } else {
                v = 0;
            }
        }
        // The glide may have overrun an end in this step, so the new position is corrected and the
        // speed on that axis dropped.
        if (movementType == MovementType::Clamped) {
            Vec2 o = CalculateOffset((pos - c->anchoredPosition) / k);
            pos += o * k;
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrev_) {
        Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
        // Blends towards the latest speed, by 0.2 for a 0.02 second frame, to smooth out jitter.
        // Holding the pointer still lets the velocity die away, so a release after a pause does
        // not fling.
        velocity_ = Vec2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags as well, so that a drag's first sample has a recent position to
    // compare with.
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
}

}  // namespace zedu
