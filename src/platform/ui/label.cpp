#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/draw_list_builder.h"

namespace zedu {

void Label::AddDraws(DrawListBuilder& list, const DrawContext& at) {
    if (text_.empty() || !at.hasRect) return;
    list.SetMaterial(&renderMaterial());
    // Rasterised at the canvas's scale: one text pixel per output pixel on an unscaled canvas.
    float s = list.canvasScale();
    float size = fontSize * s;
    // Below two pixels nothing would be readable (a tiny window): nothing to rasterise.
    if (!(size >= 2)) return;
    DrawListBuilder::TextStyle style;
    style.fontPixels = std::min(1000, static_cast<int>(std::lround(size)));
    style.wrapPixels = wrap ? std::max(1, static_cast<int>(std::lround(std::clamp(at.rect.width * s, 0.0f, 16384.0f)))) : 0;
    style.align = alignment;
    style.bold = bold;
    list.Text(text_, GetInstanceID(), at.toPixels, at.rect, color, style);
}

}  // namespace zedu
