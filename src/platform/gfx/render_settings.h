#pragma once
// The frame around what the scene draws: the bars beside a letterboxed canvas, and the
// canvas's colour where no main camera clears it. The game sets its own at start-up; an
// engine shutdown puts back the neutral black.
#include "platform/gfx/color.h"

namespace zedu {

class RenderSettings {
public:
    static Color barColor();
    static void SetBarColor(Color c);
    static Color clearColor();
    static void SetClearColor(Color c);
    static void Reset();
};

}  // namespace zedu
