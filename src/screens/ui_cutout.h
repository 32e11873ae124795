#pragma once
// The closing transition: a square hole that shrinks onto a point of the level while the
// overlay around it covers the rest of the screen. Runs in scaled time.
#include "platform/callback.h"
#include "platform/math.h"
#include "platform/object/rect_transform.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class Camera;

class UICutout : public UIBehaviour {
public:
    static constexpr float kShrinkTime = 0.35f;
    static constexpr float kHoldTime = 0.5f;

    float elapsed = 0;
    Action onEnded;
    Vec2 begin;
    Vec2 end;
    Ref<RectTransform> cutout;
    Ref<RectTransform> panel;

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }

    // Fields: content (the hole, a Mask), panel (the overlay inside it).
    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("panel", panel);
    }

    void Awake() override;
    // Shrinks from the whole screen to a 160-unit hole, holds, then closes completely.
    void InitExtension(float x, float y, Action onEnded);
    void Init(float x, float y, float begin, float end, Action onEnded);

private:
    void OnUpdate(float dt);
    void Ended();
    static Camera* FindUICamera();
};

}  // namespace zedu
