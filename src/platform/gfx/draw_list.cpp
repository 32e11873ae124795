/*
 * Cuts rectangles into smaller ones: whole-pixel bands around a hole, and the pieces of a
 * nine-sliced picture. Both write to an array the caller provides, leave out empty pieces and
 * return the count, so entries past that count are untouched.
 */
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
    // An outer of 100 x 100 at 0,0 with a hole {20, 30, 40, 50} gives 100 x 30 above, 100 x 20
    // below, 20 x 50 left and 40 x 50 right. A hole reaching past the outer yields negative or
    // oversized bands, which Intersect then drops or trims.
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

int SlicePieces(const DrawItem& item, SlicePiece out[9]) {
    const Rect& r = item.local;
    const SliceInsets& b = item.slice;
    const SliceInsets& u = item.sliceUv;
    const float xs[4] = {r.x, r.x + b.left, r.x + r.width - b.right, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.bottom, r.y + r.height - b.top, r.y + r.height};
    const float us[4] = {0, u.left, 1 - u.right, 1};
    const float vs[4] = {0, u.bottom, 1 - u.top, 1};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !item.sliceCenter) continue;
            SlicePiece p{{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                         {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
            // A zero inset collapses its row or column, so with no insets only the centre piece
            // remains.
            if (p.local.width <= 0 || p.local.height <= 0 || p.uv.width <= 0 || p.uv.height <= 0) continue;
            out[n++] = p;
        }
    return n;
}

}  // namespace zedu
