#pragma once
// A scroll view: `content` moves inside the viewport (this object's rectangle unless
// `viewport` is set) as the player drags it, keeps gliding after a fling, and springs back
// when pulled past its ends. Clipping comes from a Mask on the viewport. Scrolling runs on
// real time, so it keeps working while the game's time scale is 0.
#include "platform/enum_names.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/ui/event_system.h"

namespace zedu {

class RectTransform;

class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;          // seconds to spring back inside the bounds
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second of gliding
    float wheelStep = 120;            // canvas units one wheel notch scrolls
    // Called with the normalized position whenever the content moves.
    Event<void(Vec2)> onValueChanged;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("elasticity", elasticity);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
    }

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0..1 on each axis: (0, 0) shows the content's lower-left end, (0, 1) its top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);

    void OnBeginDrag(Vec2 pos) override;
    void OnDrag(Vec2 pos, Vec2 delta) override;
    void OnEndDrag(Vec2 pos) override;
    // The wheel moves the content straight away and never past its ends.
    void OnScroll(Vec2 notches) override;
    // Moves the content straight away, no further than its ends, so that `canvasRect` (a
    // part of the content) lies inside the view: how the keyboard focus brings a hidden row in.
    void ShowRect(Rect canvasRect);
    // The view, in canvas units.
    Rect viewRect() const { return ViewBounds(); }

    unsigned Ticks() const override { return kTickLateUpdate; }
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    Rect ViewBounds() const;     // canvas units
    Rect ContentBounds() const;  // canvas units, widened to the view where the content is smaller
    // What moving the content by `delta` (canvas units) leaves outside the bounds, as the
    // correction that would bring it back.
    Vec2 CalculateOffset(Vec2 delta) const;
    float UnitsPerCanvas() const;  // content-parent units per canvas unit
    void SetContentPosition(Vec2 anchored);

    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{}, velocity_{}, prevPosition_{};
    bool hasPrev_ = false;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::pair<ScrollRect::MovementType, const char*> kNames[] = {
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"}};
};

}  // namespace zedu
