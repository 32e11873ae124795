#pragma once
// The reference canvas the UI is laid out on; the window scales it to fit.

namespace zedu {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

}  // namespace zedu
