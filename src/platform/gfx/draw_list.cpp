#include "platform/gfx/draw_list.h"

#include <algorithm>

namespace zedu {

PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

int PixelRect::Outside(const PixelRect& outer, const PixelRect& hole, PixelRect out[4]) {
    if (outer.empty()) return 0;
    if (hole.empty()) {
        out[0] = outer;
        return 1;
    }
    int ox1 = outer.x + outer.w, oy1 = outer.y + outer.h, hx1 = hole.x + hole.w, hy1 = hole.y + hole.h;
    const PixelRect pieces[4] = {
        {outer.x, outer.y, outer.w, hole.y - outer.y},  // above
        {outer.x, hy1, outer.w, oy1 - hy1},             // below
        {outer.x, hole.y, hole.x - outer.x, hole.h},    // left
        {hx1, hole.y, ox1 - hx1, hole.h},               // right
    };
    int n = 0;
    for (const PixelRect& p : pieces) {
        PixelRect c = Intersect(p, outer);
        if (!c.empty()) out[n++] = c;
    }
    return n;
}

}  // namespace zedu
