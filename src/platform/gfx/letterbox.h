#pragma once
// The 1080 x 1920 reference canvas fitted into a screen of w x h pixels: uniformly scaled,
// centred, with bars on the sides or at the top and bottom where the aspects differ.
// Screen points are pixels with the origin at the bottom-left (y up); window points are
// pixels with the origin at the top-left (y down), as a windowing system reports them.
#include "platform/math.h"

namespace zedu {

struct Letterbox {
    int screenWidth = 1080, screenHeight = 1920;
    float scale = 1;      // pixels per canvas unit
    float x = 0, y = 0;   // the canvas's lower-left corner on the screen (pixels, y up)

    static Letterbox Fit(int screenWidth, int screenHeight);

    Vec2 ScreenToCanvas(Vec2 screen) const { return {(screen.x - x) / scale, (screen.y - y) / scale}; }
    Vec2 CanvasToScreen(Vec2 canvas) const { return {x + canvas.x * scale, y + canvas.y * scale}; }
    Vec2 WindowToCanvas(Vec2 window) const { return ScreenToCanvas({window.x, screenHeight - window.y}); }
    // The canvas on the screen, pixels, origin bottom-left.
    Rect canvasRect() const;
};

// A window point (in the window's own units, origin top-left) on the canvas, for a window of
// `windowSize` units drawn with pixelWidth x pixelHeight pixels (more pixels than units on
// high-density displays).
Vec2 WindowPointToCanvas(Vec2 point, Vec2 windowSize, int pixelWidth, int pixelHeight);

}  // namespace zedu
