#pragma once
// One frame as plain data: what to draw, in order (back to front), in output pixels. The
// scene walk fills it; a renderer only executes it. Everything an item points to (sprites,
// label text) belongs to the scene and lives until the frame has been drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/text_align.h"
#include "platform/math.h"
#include "platform/object/transform.h"

namespace zedu {

struct Sprite;

// A rectangle of whole output pixels, origin top-left, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool Contains(const PixelRect& o) const {
        return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
    }
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
    // The parts of `outer` outside `hole`, as at most four bands that do not overlap (so a
    // translucent fill over them is even); returns how many were written to `out`.
    static int Outside(const PixelRect& outer, const PixelRect& hole, PixelRect out[4]);
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The widths of a nine-sliced picture's borders, in whatever unit the field says.
struct SliceInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const SliceInsets&, const SliceInsets&) = default;
};

enum class DrawKind : std::uint8_t {
    Fill,         // a solid quad
    RoundedFill,  // a solid quad with round corners (`radius`)
    Picture,      // a part (`uv`) of a sprite, tinted by `color`
    RadialFill,   // the sector `amount` of a turn from the top, of a sprite or solid
    Text,         // a label's text, rasterised by the renderer
};

struct DrawItem {
    DrawKind kind = DrawKind::Fill;
    bool grey = false;       // Picture/RadialFill: the grey copy of the picture
    bool opaque = false;     // hides what lies under it completely
    bool clockwise = true;   // RadialFill
    Affine toPixels;         // local units to output pixels (y down)
    Rect local;              // the quad in local units (y up)
    Rect uv{0, 0, 1, 1};     // Picture: the part of the sprite, fractions from its lower-left
    // Picture, nine-sliced: the corners keep `slice` (local units) and show `sliceUv` (fractions
    // of the sprite) of the picture; the edges stretch along their side, the middle both ways
    // (left out unless `sliceCenter`).
    bool sliced = false;
    bool sliceCenter = true;
    SliceInsets slice, sliceUv;
    Color color;             // grey already applied for a grey material
    const Sprite* sprite = nullptr;  // none for solids; a sprite without texture draws as checks
    float radius = 0;        // RoundedFill, local units
    float amount = 1;        // RadialFill, 0..1
    PixelRect clip;          // nothing outside it is drawn
    PixelRect bounds;        // the pixels the quad may touch (before clipping)
    // Text: rasterised at `fontPixels`, wrapped at `wrapPixels` (0: only at line ends),
    // aligned in `local`; `textId` names the label for the renderer's text cache.
    const std::string* text = nullptr;
    std::uint64_t textId = 0;
    int fontPixels = 0;
    int wrapPixels = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // Who made it, for the stage report: the object's instance id (0: none), its piece (a
    // skeleton's slot index; -1 for a drawable drawn whole) and whether it belongs to the
    // canvas (drawn over the world, as the HUD) rather than to the world.
    std::uint64_t object = 0;
    std::int32_t piece = -1;
    bool canvas = false;
};

// One piece of a nine-sliced picture: where it goes (local units) and what it shows.
struct SlicePiece {
    Rect local, uv;
};
// The pieces of a sliced Picture item, lower-left first, row by row, pieces of no size left
// out; returns how many were written.
int SlicePieces(const DrawItem& item, SlicePiece out[9]);

struct DrawList {
    std::vector<DrawItem> items;
    int width = 0, height = 0;   // output pixels
    PixelRect canvas;            // the letterboxed canvas within the output
    float canvasScale = 1;       // output pixels per canvas unit
    bool clearCanvas = true;     // false when the first item hides the whole canvas
    Color background{0, 0, 0, 1};  // the canvas where nothing is drawn
    Color barColor{0, 0, 0, 1};    // the output around the canvas

    // Keeps the storage: a steady frame allocates nothing.
    void Clear() {
        items.clear();
        clearCanvas = true;
    }
};

}  // namespace zedu
