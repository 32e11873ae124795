#pragma once
// An orthographic camera. Every camera looks through the letterboxed canvas area of the
// screen, so its view has the canvas's aspect (1080 : 1920) at any window size.
// The main camera (tag "MainCamera") draws the world; the UI camera (tag "UICamera") sees the
// canvas: placed at the canvas centre with an orthographic size of 960, its world points
// are canvas units.
#include "platform/gfx/color.h"
#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/object/transform.h"

namespace zedu {

class RectTransform;

class Camera : public Component {
public:
    // Half the view's height in world units. 9.6 shows a 100-pixels-per-unit picture at the
    // size it has on the canvas.
    float orthographicSize = 9.6f;
    Color backgroundColor{0, 0, 0, 1};

    template <class V>
    void Fields(V& v) {
        v("orthographicSize", orthographicSize);
        v("backgroundColor", backgroundColor);
    }

    static constexpr const char* kMainTag = "MainCamera";
    static constexpr const char* kUITag = "UICamera";
    // The active camera on the object tagged "MainCamera" of the current scene, or none.
    static Camera* main();
    static Camera* FindByTag(const char* tag);

    // Viewport points: 0..1 across the camera's view; z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // Screen points: pixels of Screen (origin bottom-left), through the letterbox.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World space to canvas units, as drawn.
    Affine WorldToCanvasMatrix() const;

    // Turns UI root placement into this camera's view: position and size that make its
    // world points equal to canvas units.
    void LookAtCanvas();
};

// The world point on the plane of `rect` under a screen point, as seen by `camera`; false
// when there is no camera or rectangle.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                        Vec3& world);

}  // namespace zedu
