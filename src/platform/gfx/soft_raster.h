#pragma once
// Software drawing into a 32-bit ARGB picture (rows top-down): pictures through any affine
// map, row by row through the inverse transform, tinted and blended source-over. The
// offscreen renderer draws its pictures with it; it needs no graphics library.
#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/draw_list.h"
#include "platform/math.h"
#include "platform/object/transform.h"

namespace zedu {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int stride = 0;  // pixels from one row to the next
    int width = 0, height = 0;
};

struct PixelSource {
    const std::uint32_t* pixels = nullptr;  // ARGB, rows top-down, `width` a row
    int width = 0, height = 0;
    // Where each row is not clear, when known: its first such pixel in the low 16 bits and the
    // end of its last above them (a clear row is 0). A copy one to one skips the rest.
    const std::uint32_t* rows = nullptr;
    // Where each row is fully opaque, when known: its longest run of such pixels, packed as
    // `rows` is. What a copy one to one puts there hides whatever was drawn before.
    const std::uint32_t* solid = nullptr;
};

// Spans of target rows that something drawn later hides completely (packed as
// PixelSource::rows, in target columns): `spans[y - y0]` for the rows y0 <= y < y1. A copy
// one to one leaves them out, which changes no pixel of the finished frame.
struct RowCover {
    const std::uint32_t* spans = nullptr;
    int y0 = 0, y1 = 0;
};

// Where a picture lands when drawn one texel a pixel, unturned (as Picture copies it).
struct ExactPlacement {
    int dx = 0, dy = 0;          // target pixel of the part's top-left corner
    int sx = 0, sy = 0, sw = 0, sh = 0;  // the part of the source, pixels, top-down
    bool flipX = false, flipY = false;
};

class SoftRaster {
public:
    // The part `src` (source pixels, top-down) of `source` on the quad `local`, mapped to
    // the target by `toPixels` (local y up, target y down), multiplied by `tint` and blended
    // over what is there; nothing outside `clip`. A pixel is drawn when its centre lies in
    // the quad, so quads that share an edge meet without a gap or an overlap. `smooth`
    // samples bilinearly where the picture is scaled or turned; one texel a pixel is always
    // copied exactly (crisp text and icons).
    static void Picture(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, Rect src,
                        const Affine& toPixels, Rect local, Color32 tint, bool smooth = true,
                        const RowCover& cover = {});
    // Whether Picture would copy the part `src` one texel a pixel, and where; `area` is what it
    // may touch of the target within `clip`.
    static bool Exact(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, Rect src,
                      const Affine& toPixels, Rect local, ExactPlacement& out, PixelRect& area);
    // The source's pixels one to one at (x, y), mirrored when asked, tinted and blended.
    static void Blit(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, int x, int y,
                     bool flipX, bool flipY, Color32 tint, const RowCover& cover = {});
    // The rectangle (sx, sy, sw, sh) of `source` scaled to dw x dh pixels, bilinearly, into
    // `out` (its storage reused); pixel centres map onto pixel centres.
    static void Resample(const PixelSource& source, int sx, int sy, int sw, int sh, int dw, int dh,
                         std::vector<std::uint32_t>& out);
    // The same into dw x dh pixels at `out`, `stride` pixels a row (a part of a larger picture).
    static void ResampleInto(const PixelSource& source, int sx, int sy, int sw, int sh, std::uint32_t* out, int stride,
                             int dw, int dh);
    // The rows' extents of `source` for PixelSource::rows, `source.height` words into `out`.
    static void FindRows(const PixelSource& source, std::vector<std::uint32_t>& out);
    // The rows' longest fully opaque runs of `source` for PixelSource::solid.
    static void FindSolid(const PixelSource& source, std::vector<std::uint32_t>& out);
    // One colour over a rectangle, blended by its alpha; what `cover` hides is left out.
    static void Fill(const PixelTarget& target, const PixelRect& rect, Color32 color, const RowCover& cover = {});
};

}  // namespace zedu
