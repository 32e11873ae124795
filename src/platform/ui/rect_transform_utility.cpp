/*
 * Converts between screen pixels and canvas units with one uniform scale about the centres of
 * both, so without a camera the two directions undo each other.
 */
#include "platform/ui/rect_transform_utility.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/gfx/camera.h"
#include "platform/ui/rect_transform.h"

namespace zedu {
namespace {
// The smaller ratio lets the whole canvas fit: a screen twice the canvas's width but equal in
// height gives 1, leaving bars at the sides.
float CanvasScale() {
    return std::min(Screen::width() / kCanvasWidth, Screen::height() / kCanvasHeight);
}
}  // namespace

Vec3 RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* cam) {
    float z = rect ? rect->position().z : 0;
    if (cam) {
        Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y, z};
    }
    float s = CanvasScale();
    return {(screen.x - Screen::width() * 0.5f) / s + kCanvasWidth * 0.5f,
            (screen.y - Screen::height() * 0.5f) / s + kCanvasHeight * 0.5f, z};
}

Vec2 RectTransformUtility::CanvasToScreenPoint(Vec2 canvas) {
    float s = CanvasScale();
    return {(canvas.x - kCanvasWidth * 0.5f) * s + Screen::width() * 0.5f,
            (canvas.y - kCanvasHeight * 0.5f) * s + Screen::height() * 0.5f};
}

}  // namespace zedu
