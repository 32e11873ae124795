/*
 * Fits the reference canvas into a pixel size and takes window points through that fit onto the
 * canvas.
 */
#include "platform/gfx/letterbox.h"

#include <algorithm>

#include "platform/base/canvas.h"

namespace zedu {

Letterbox Letterbox::Fit(int w, int h) {
    Letterbox lb;
    // At least one pixel each way keeps the scale above zero, as ScreenToCanvas divides by it.
    lb.screenWidth = std::max(1, w);
    lb.screenHeight = std::max(1, h);
    // The tighter axis decides: 1080 x 2400 gives min(1, 1.25) = 1.
    lb.scale = std::min(lb.screenWidth / kCanvasWidth, lb.screenHeight / kCanvasHeight);
    lb.x = (lb.screenWidth - kCanvasWidth * lb.scale) * 0.5f;
    lb.y = (lb.screenHeight - kCanvasHeight * lb.scale) * 0.5f;
    return lb;
}

Rect Letterbox::canvasRect() const { return {x, y, kCanvasWidth * scale, kCanvasHeight * scale}; }

Vec2 WindowPointToCanvas(Vec2 point, Vec2 windowSize, int pixelWidth, int pixelHeight) {
    float kx = windowSize.x > 0 ? pixelWidth / windowSize.x : 1.0f;
    float ky = windowSize.y > 0 ? pixelHeight / windowSize.y : 1.0f;
    return Letterbox::Fit(pixelWidth, pixelHeight).WindowToCanvas({point.x * kx, point.y * ky});
}

}  // namespace zedu
