#pragma once
// Conversions between screen pixels and the UI's world space: canvas units with the origin
// at the canvas's lower-left corner.
#include "platform/math.h"

namespace zedu {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The world point under `screen` on the plane of `rect`, as `cam` sees it. Without a
    // camera the canvas is taken as fitted into the middle of the screen (letterboxed).
    static Vec3 ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* cam);
    // The inverse for the camera-less case: UI world point -> screen pixels.
    static Vec2 CanvasToScreenPoint(Vec2 canvas);
};

}  // namespace zedu
