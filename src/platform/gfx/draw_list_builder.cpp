/*
 * Turns draw calls into DrawItems with a clip and pixel bounds. Begin must come first, since it
 * sets the target list and resets the clip stack, material and source. Each draw method rejects
 * unusable input, fills an item and passes it to Emit, which applies the current state and appends
 * it, or drops it if it falls outside the clip. Masks and clips narrow the current clip until the
 * matching PopClip. Finish runs last, because it looks back over the completed list for an item
 * that hides the earlier ones.
 */
#include "platform/gfx/draw_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/letterbox.h"
#include "platform/gfx/material.h"
#include "platform/gfx/sprite.h"

namespace zedu {
namespace {

// Anything further out than this (pixels) is off screen for any output; keeps integer
// maths away from overflow when a transform goes wild.
constexpr float kFar = 1.0e6f;

int Px(float v) { return static_cast<int>(std::lround(Clamp(v, -kFar, kFar))); }
bool Finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
// Below half a step of 8 bits nothing shows.
bool Visible(float alpha) { return alpha >= 0.5f / 255; }
Color Grey(Color c) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

}  // namespace

// The tolerance scales with the matrix, so tiny and huge quads are judged alike. A quarter turn
// has a and d at zero and does not count as aligned. The opaque flags depend on this: a rotated
// quad does not fill its bounding box, so it must not be taken to hide what lies there.
bool DrawListBuilder::AxisAligned(const Affine& m) {
    float tol = 1e-4f * (std::fabs(m.a) + std::fabs(m.d));
    return std::fabs(m.b) <= tol && std::fabs(m.c) <= tol;
}

PixelRect DrawListBuilder::Bounds(const Affine& m, Rect local) {
    if (!Finite(local) || local.width <= 0 || local.height <= 0) return {};
    Extent e = m.Bounds(local);
    // Edges are rounded rather than sizes, so two quads sharing an edge also share the pixel
    // boundary: 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20.
    int ix0 = Px(e.lo.x), ix1 = Px(e.hi.x), iy0 = Px(e.lo.y), iy1 = Px(e.hi.y);
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void DrawListBuilder::Begin(DrawList& list, int width, int height) {
    list_ = &list;
    list.Clear();
    list.width = std::max(0, width);
    list.height = std::max(0, height);
    // The fit gets at least 1 x 1, while the list keeps a zero size; the canvas is then empty
    // after the intersection below.
    Letterbox lb = Letterbox::Fit(std::max(1, width), std::max(1, height));
    Rect cr = lb.canvasRect();
    int x0 = Px(cr.x), x1 = Px(cr.x + cr.width);
    // The letterbox measures y upwards and the output downwards, so top and bottom swap: in an
    // output 120 high, a canvas from y 10 to 90 covers rows 30 to 110.
    int y0 = Px(list.height - (cr.y + cr.height)), y1 = Px(list.height - cr.y);
    list.canvas = PixelRect::Intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, list.width, list.height});
    list.canvasScale = lb.scale;
    canvasToPixels_ = {lb.scale, 0, 0, -lb.scale, lb.x, list.height - lb.y};
    clip_ = list.canvas;
    stack_.clear();
    grey_ = outsideMask_ = false;
    object_ = 0;
    piece_ = -1;
    canvas_ = false;
}

void DrawListBuilder::Finish() {
    auto& items = list_->items;
    // Searches from the front, so the first hit hides the most. Both tests are needed: bounds may
    // cover the canvas while a mask clips the item to a part of it. The covering item itself stays
    // and becomes the first one, which makes clearing the canvas unnecessary.
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawItem& it = items[i];
        if (it.opaque && it.clip.Contains(list_->canvas) && it.bounds.Contains(list_->canvas)) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i));
            list_->clearCanvas = false;
            return;
        }
    }
}

// Overwrites an earlier SetGrey, so SetGrey has to follow it. Null switches both effects off.
void DrawListBuilder::SetMaterial(const Material* material) {
    grey_ = material && material->IsGrey();
    outsideMask_ = material && material->DrawsOutsideMask();
}

bool DrawListBuilder::Usable(const Affine& m, const Rect& local, Color c) const {
    return Finite(m) && Finite(local) && local.width > 0 && local.height > 0 && Visible(c.a);
}

void DrawListBuilder::Emit(DrawItem& item) {
    item.object = object_;
    item.piece = piece_;
    item.canvas = canvas_;
    // Greys the tint or solid colour; the picture's own grey copy is chosen separately through
    // item.grey.
    if (grey_) item.color = Grey(item.color);
    item.color.a = Clamp01(item.color.a);
    if (item.kind == DrawKind::Text) {
        // The text's own size is known only once rasterised: allow it to run well past its
        // rectangle before calling it unseen.
        PixelRect b = Bounds(item.toPixels, item.local);
        // A 200 x 50 rectangle with 40-pixel text grows by 200 + 80 = 280 on each side, to 760 x
        // 610. These bounds only decide whether the item is kept; the clip still limits what is
        // drawn.
        int grow = std::max(b.w, b.h) + 2 * item.fontPixels;
        item.bounds = {b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow};
    } else {
        item.bounds = Bounds(item.toPixels, item.local);
    }
    if (item.bounds.empty()) return;
    const ClipFrame* mask = nullptr;
    // The innermost mask counts. Without one on the stack, such a material is clipped like the
    // others.
    if (outsideMask_)
        for (auto it = stack_.rbegin(); it != stack_.rend() && !mask; ++it)
            if (it->mask) mask = &*it;
    if (!mask) {
        if (PixelRect::Intersect(item.bounds, clip_).empty()) return;
        item.clip = clip_;
        list_->items.push_back(item);
        return;
    }
    PixelRect pieces[4];
    // Starts from the clip that held before the mask, since the current clip lies inside the hole.
    // The item is appended once for each band it touches, up to four times, and the bands do not
    // overlap, so translucent colours are not blended twice.
    int n = PixelRect::Outside(mask->outer, mask->hole, pieces);
    for (int i = 0; i < n; ++i) {
        if (PixelRect::Intersect(item.bounds, pieces[i]).empty()) continue;
        item.clip = pieces[i];
        list_->items.push_back(item);
    }
}

void DrawListBuilder::Fill(const Affine& m, Rect local, Color c) {
    if (!Usable(m, local, c)) return;
    DrawItem item;
    item.kind = DrawKind::Fill;
    item.toPixels = m;
    item.local = local;
    item.color = c;
    // 254.5 / 255 is the point from which alpha rounds to 255 in 8 bits.
    item.opaque = c.a >= 254.5f / 255 && AxisAligned(m);
    Emit(item);
}

void DrawListBuilder::RoundedFill(const Affine& m, Rect local, float radius, Color c) {
    if (!Usable(m, local, c)) return;
    // Written as a negation so that a NaN radius also becomes a plain fill, which, unlike a
    // rounded one, can be marked opaque.
    if (!(radius > 0)) {
        Fill(m, local, c);
        return;
    }
    DrawItem item;
    item.kind = DrawKind::RoundedFill;
    item.toPixels = m;
    item.local = local;
    item.color = c;
    // Capped at half the shorter side: radius 30 on a 100 x 40 quad becomes 20.
    item.radius = std::min({radius, local.width * 0.5f, local.height * 0.5f});
    Emit(item);
}

void DrawListBuilder::Picture(const Sprite& sprite, const Affine& m, Rect local, Color c, Rect uv) {
    if (!Usable(m, local, c) || !Finite(uv)) return;
    DrawItem item;
    item.kind = DrawKind::Picture;
    item.toPixels = m;
    item.local = local;
    item.color = c;
    item.uv = uv;
    item.sprite = &sprite;
    item.grey = grey_;
    // Known once the picture has been decoded: until then what lies under it is drawn as well.
    item.opaque = !measureOnly_ && c.a >= 254.5f / 255 && AxisAligned(m) && sprite.texture &&
                  sprite.texture->opaqueIfKnown();
    Emit(item);
}

void DrawListBuilder::SlicedPicture(const Sprite& sprite, const Affine& m, Rect local, Color c, const SliceInsets& slice,
                                    const SliceInsets& sliceUv, bool fillCenter) {
    if (!Usable(m, local, c)) return;
    // One negative or non-finite inset drops the whole picture.
    for (float v : {slice.left, slice.bottom, slice.right, slice.top, sliceUv.left, sliceUv.bottom, sliceUv.right, sliceUv.top})
        if (!std::isfinite(v) || v < 0) return;
    DrawItem item;
    item.kind = DrawKind::Picture;
    item.toPixels = m;
    item.local = local;
    item.color = c;
    item.sprite = &sprite;
    item.grey = grey_;
    item.sliced = true;
    item.sliceCenter = fillCenter;
    item.slice = slice;
    item.sliceUv = sliceUv;
    // Without its centre the picture leaves a gap, so it cannot hide what is below.
    item.opaque = !measureOnly_ && fillCenter && c.a >= 254.5f / 255 && AxisAligned(m) && sprite.texture &&
                  sprite.texture->opaqueIfKnown();
    Emit(item);
}

void DrawListBuilder::Radial(const Sprite* sprite, const Affine& m, Rect local, Color c, float amount, bool clockwise) {
    if (!Usable(m, local, c) || !(amount > 0)) return;
    DrawItem item;
    item.kind = DrawKind::RadialFill;
    item.toPixels = m;
    item.local = local;
    item.color = c;
    item.sprite = sprite;
    item.grey = grey_;
    item.amount = std::min(amount, 1.0f);
    item.clockwise = clockwise;
    Emit(item);
}

void DrawListBuilder::Text(const std::string& text, std::uint64_t id, const Affine& m, Rect rect, Color c,
                           const TextStyle& style) {
    if (text.empty() || style.fontPixels < 1 || !Usable(m, rect, c)) return;
    DrawItem item;
    item.kind = DrawKind::Text;
    item.toPixels = m;
    item.local = rect;
    item.color = c;
    // Only the address is kept, so the string must stay alive and in place until the list has been
    // drawn.
    item.text = &text;
    item.textId = id;
    item.fontPixels = style.fontPixels;
    item.wrapPixels = std::max(0, style.wrapPixels);
    item.align = style.align;
    item.bold = style.bold;
    Emit(item);
}

void DrawListBuilder::PushMask(const Affine& m, Rect local) {
    PixelRect hole = Bounds(m, local);
    // The frame saves the clip before it is narrowed, for PopClip to restore. The hole is a
    // bounding box, so a rotated mask clips to the box around it.
    stack_.push_back({clip_, hole, true});
    clip_ = PixelRect::Intersect(clip_, hole);
}

void DrawListBuilder::PushClip(const Affine& m, Rect local) {
    PixelRect r = Bounds(m, local);
    stack_.push_back({clip_, r, false});
    clip_ = PixelRect::Intersect(clip_, r);
}

void DrawListBuilder::PopClip() {
    // A surplus pop is ignored.
    if (stack_.empty()) return;
    clip_ = stack_.back().outer;
    stack_.pop_back();
}

}  // namespace zedu
