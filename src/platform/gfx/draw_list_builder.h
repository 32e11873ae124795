#pragma once
// Fills a DrawList: drawables hand it quads in their own local space, and it keeps the
// clip (masks), applies the material (grey, drawn outside the mask), drops what cannot be
// seen and, at the end, what the front-most opaque full-canvas item hides.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/text_align.h"
#include "platform/math.h"
#include "platform/object/transform.h"

namespace zedu {

class Material;
struct Sprite;

class DrawListBuilder {
public:
    // Starts a frame of width x height output pixels into `list`, whose storage is reused.
    // The canvas is letterboxed into the output; everything is clipped to it.
    void Begin(DrawList& list, int width, int height);
    // Drops what the front-most opaque item covering the whole canvas hides.
    void Finish();

    DrawList& list() { return *list_; }
    // For a walk that only measures where things are drawn: no picture is read to tell
    // whether it hides what lies under it (so no picture needs decoding), and nothing is
    // dropped as hidden. Kept across frames.
    void SetMeasureOnly(bool measureOnly) { measureOnly_ = measureOnly; }
    // Output pixels per canvas unit.
    float canvasScale() const { return list_->canvasScale; }
    // Canvas units (y up) to output pixels (y down).
    const Affine& canvasToPixels() const { return canvasToPixels_; }
    const PixelRect& clip() const { return clip_; }

    // The material of the draws that follow; none is the default. The walk resets it
    // before each drawable.
    void SetMaterial(const Material* material);
    // Grey or not for the draws that follow, whatever the material said (a skeleton greys
    // single attachments).
    void SetGrey(bool grey) { grey_ = grey; }
    // Who the draws that follow come from (DrawItem::object, DrawItem::canvas); the walk sets
    // it before each object. The piece goes back to -1.
    void SetSource(std::uint64_t object, bool canvas) {
        object_ = object;
        canvas_ = canvas;
        piece_ = -1;
    }
    // The piece of the drawable the draws that follow belong to (a skeleton's slot); -1: whole.
    void SetPiece(int piece) { piece_ = piece; }

    void Fill(const Affine& m, Rect local, Color c);
    void RoundedFill(const Affine& m, Rect local, float radius, Color c);
    // The part `uv` (fractions from the sprite's lower-left) of a sprite on the quad `local`.
    void Picture(const Sprite& sprite, const Affine& m, Rect local, Color c, Rect uv = {0, 0, 1, 1});
    // A nine-sliced picture: borders `slice` in local units showing `sliceUv` of the sprite.
    void SlicedPicture(const Sprite& sprite, const Affine& m, Rect local, Color c, const SliceInsets& slice,
                       const SliceInsets& sliceUv, bool fillCenter);
    // The sector `amount` (0..1) of a turn from the top; a solid sector without a sprite.
    void Radial(const Sprite* sprite, const Affine& m, Rect local, Color c, float amount, bool clockwise);
    // Text placed in `rect`; `id` names its label for the renderer's cache.
    struct TextStyle {
        int fontPixels = 0;
        int wrapPixels = 0;  // 0: lines break only at line ends
        TextAlign align = TextAlign::Center;
        bool bold = false;
    };
    void Text(const std::string& text, std::uint64_t id, const Affine& m, Rect rect, Color c, const TextStyle& style);

    // A mask: what follows is clipped to the quad until PopClip, and the quad is the hole
    // that draws outside the mask go around.
    void PushMask(const Affine& m, Rect local);
    // A plain clip to the quad until PopClip.
    void PushClip(const Affine& m, Rect local);
    void PopClip();

    // The pixels a quad may touch: its bounding box, rounded to whole pixels.
    static PixelRect Bounds(const Affine& m, Rect local);
    static bool AxisAligned(const Affine& m);

private:
    struct ClipFrame {
        PixelRect outer;  // the clip before this frame
        PixelRect hole;   // the frame's own quad
        bool mask = false;
    };
    // Fills in colour, clip and bounds and appends the item (once per piece outside the
    // mask for such a material) unless nothing of it can show.
    void Emit(DrawItem& item);
    bool Usable(const Affine& m, const Rect& local, Color c) const;

    DrawList* list_ = nullptr;
    Affine canvasToPixels_;
    PixelRect clip_;
    std::vector<ClipFrame> stack_;
    bool grey_ = false;
    bool outsideMask_ = false;
    std::uint64_t object_ = 0;
    std::int32_t piece_ = -1;
    bool canvas_ = false;
    bool measureOnly_ = false;
};

}  // namespace zedu
