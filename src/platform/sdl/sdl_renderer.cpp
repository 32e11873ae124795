/*
 * Turns a scene into pixels once per Render call: the scene is built into a draw list, Execute
 * paints its items from back to front, and the result is shown in a window or left in an offscreen
 * picture. Whether surface_ is set decides the path: with it, most pixels are written straight
 * into memory; without it, the SDL renderer draws cached textures. On the memory path KeptBack
 * reuses an unchanged back of the frame and FindCover finds what opaque items in front hide, so
 * both depend on the drawing methods placing pixels exactly as predicted. Direct writes and SDL's
 * queued commands share one surface, hence the Flush before pixels are touched. The caches, the
 * clip and the blend state belong to the current renderer and are dropped with it.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/draw_list_builder.h"
#include "platform/gfx/soft_raster.h"
#include "platform/gfx/sprite.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_texture_cache.h"

namespace zedu {
namespace {

constexpr float kPi = 3.14159265358979f;
// Anything further out than this (pixels) is off screen for any window; keeps SDL's integer
// maths away from overflow when a transform goes wild.
constexpr float kFar = 1.0e6f;
constexpr std::uint64_t kKeepFrames = 600;  // unused cache entries live this many frames

// Maps 0..1 to 0..255 with rounding, so 0.5 gives 127.5 and then 128. A NaN or infinite channel
// becomes 0 before the clamp, because lround of such a value has no defined result.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(std::isfinite(v) ? v : 0) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color32 ToBytes(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool AxisAligned(const Affine& m) { return DrawListBuilder::AxisAligned(m); }
// Rounds halves away from zero: 10.5 becomes 11 and -10.5 becomes -11. Two rectangles that share
// an edge get the same pixel column for it, which the seam-free placement below relies on.
int Px(float v) { return static_cast<int>(std::lround(Clamp(v, -kFar, kFar))); }

// Where a sprite's part `uv` lies in its texture: pixels, top-down, kept inside the texture.
Rect SourceRect(const Sprite& sp, int tw, int th, Rect uv) {
    // The sprite's rectangle counts y from the texture's bottom, the result from its top. With a
    // texture 64 high and a sprite at y 0 with height 16, the full uv gives y = 64 - 16 = 48 and
    // height 16; the sprite's upper half (uv.y 0.5, height 0.5) also starts at 48 but is 8 high.
    Rect sr = sp.rect;
    float x0 = Clamp(sr.x, 0, float(tw)), y0 = Clamp(sr.y, 0, float(th));
    float x1 = Clamp(sr.x + sr.width, 0, float(tw)), y1 = Clamp(sr.y + sr.height, 0, float(th));
    // A rectangle that is empty or lies wholly outside the texture falls back to the whole
    // texture, so the result has an area as long as the texture and uv have one.
    if (x1 <= x0 || y1 <= y0) {
        x0 = 0;
        y0 = 0;
        x1 = float(tw);
        y1 = float(th);
    }
    float w = x1 - x0, h = y1 - y0;
    // uv runs bottom-up within the sprite; source rectangles run top-down.
    return {x0 + uv.x * w, th - (y0 + (uv.y + uv.height) * h), uv.width * w, uv.height * h};
}

// Where a picture drawn without turning lands on whole pixels: `part` of the picture (`src`
// rounded and kept inside its `tw` x `th` pixels) copied with its corner at `dest`, the exact
// rectangle it covers (x, y, w, h), whether it is mirrored, and whether it keeps the picture's
// own size (`native`: one texel a pixel). Drawing and the hidden-span pass both place by it.
struct CopyPlacement {
    PixelRect part, dest;
    float x = 0, y = 0, w = 0, h = 0;
    bool flipH = false, flipV = false, native = false;
};

// Reads only the scale and offset of `m`, not its turning terms, so callers test AxisAligned
// first. Local y runs up and pixel y runs down: an upright picture has m.d below 0, its bottom
// edge `ya` is then the larger pixel value, and flipV is set only when that order is reversed.
CopyPlacement PlaceCopy(const Affine& m, const Rect& l, const Rect& src, int tw, int th) {
    CopyPlacement c;
    float xa = m.a * l.x + m.tx, xb = m.a * (l.x + l.width) + m.tx;
    float ya = m.d * l.y + m.ty, yb = m.d * (l.y + l.height) + m.ty;
    c.flipH = xa > xb;
    c.flipV = ya < yb;
    c.x = std::min(xa, xb);
    c.y = std::min(ya, yb);
    c.w = std::fabs(xb - xa);
    c.h = std::fabs(yb - ya);
    PixelRect part{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                   std::max(1, static_cast<int>(std::lround(src.width))), std::max(1, static_cast<int>(std::lround(src.height)))};
    // The corner is clamped before the size: with x at most tw - 1, the width left is at least 1,
    // so the part never becomes empty or reaches past the picture. A part at x 30 with width 8 in
    // a picture 32 wide is cut to width 2.
    part.x = std::clamp(part.x, 0, tw - 1);
    part.y = std::clamp(part.y, 0, th - 1);
    part.w = std::min(part.w, tw - part.x);
    part.h = std::min(part.h, th - part.y);
    c.part = part;
    // The destination takes the size of the part, which is right only when `native` is set. For a
    // scaled picture the caller works out the size again from x, y, w and h, as DrawPicture does.
    c.dest = PixelRect{Px(c.x), Px(c.y), part.w, part.h};
    // Less than half a pixel of difference on both axes counts as the picture's own size: 32
    // texels drawn 31.7 wide are copied one to one, 31.4 wide they are scaled.
    c.native = std::fabs(c.w - part.w) < 0.5f && std::fabs(c.h - part.h) < 0.5f;
    return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string& error) {
    // The upper limit also serves the cover spans, which pack two column numbers into 16 bits
    // each; a width of 16384 fits with room to spare.
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        error = std::string("cannot make a ") + std::to_string(width) + " x " + std::to_string(height) +
                " picture: " + SDL_GetError();
        return nullptr;
    }
    // The renderer draws into surface_, so the same pixels can be reached through SDL and
    // directly. A set surface_ is what selects the software path throughout the drawing methods.
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    r->width_ = width;
    r->height_ = height;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
    r->text_ = std::make_unique<SdlTextCache>(r->renderer_, (std::filesystem::path(Application::contentPath()) / "Fonts").string(), true);
    return r;
}

// Gives null with `error` filled on failure. The window stays the caller's: the destructor frees
// the renderer and our own surface but never the window.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync, std::string& error,
                                                           PresentPath path) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->window_ = window;
    if (path == PresentPath::Stream) {
        // The window's own pixels (shared memory on X11), not a texture of a GL renderer
        // standing in for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL consults the hint above when it makes the window's surface, so the hint has to be
        // set before this call.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (!shown) {
            error = std::string("no surface for the window: ") + SDL_GetError();
            return nullptr;
        }
        // Render tests this flag to fetch the window's surface each frame and to show it through
        // SDL_UpdateWindowSurface instead of a renderer's present.
        r->streamed_ = true;
        if (!r->MakeStreamTarget(shown->w, shown->h, error)) return nullptr;
        return r;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!r->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // surface_ stays null on this path, which sends drawing through SDL textures and leaves out
    // the kept back, the cover spans and the direct pixel writes.
    SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_);
    r->text_ = std::make_unique<SdlTextCache>(r->renderer_, (std::filesystem::path(Application::contentPath()) / "Fonts").string());
    return r;
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the renderer: free them first.
    text_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    // shownPixels_ is set only while surface_ is the window's own surface, which SDL frees with
    // the window. A surface of ours is freed after the renderer that draws into it.
    if (surface_ && !shownPixels_) SDL_FreeSurface(surface_);
}

// Leaves the object as if no target had been made, so it can be called before the first target,
// between two targets and after a failed attempt. The remembered blend mode and clip are set to
// values no real state has: a new renderer starts with its own state, and a remembered match would
// wrongly skip setting it.
void SdlRenderer::FreeStreamTarget() {
    text_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_ && !shownPixels_) SDL_FreeSurface(surface_);  // the window's own is the window's
    renderer_ = nullptr;
    surface_ = nullptr;
    shownPixels_ = nullptr;
    drawBlend_ = -1;
    clip_ = {-1, -1, -1, -1};
}

// Replaces whatever target there was, so pointers into the old caches or the old surface are dead
// after this call. On failure nothing half-made is left: renderer_ is null, which makes the next
// Render try again.
bool SdlRenderer::MakeStreamTarget(int w, int h, std::string& error) {
    FreeStreamTarget();
    w = std::clamp(w, 1, 16384);
    h = std::clamp(h, 1, 16384);
    // Drawn straight into the window's own pixels where their format differs from ours only
    // in the alpha byte, which the window ignores (X11's usual 24-bit visual): nothing is
    // copied before the window shows them. Else into a picture of ours, converted to the
    // window's format as it is copied there.
    SDL_Surface* shown = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    // The size is compared after the clamp, so a window larger than 16384 either way gets a
    // picture of ours instead. A surface without pixels in memory is passed over as well, since
    // the direct writes need an address.
    if (shown && shown->format->format == SDL_PIXELFORMAT_RGB888 && shown->w == w && shown->h == h && shown->pixels) {
        surface_ = shown;
        shownPixels_ = shown->pixels;
    } else {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        error = std::string("cannot draw a ") + std::to_string(w) + " x " + std::to_string(h) +
                " picture for the window: " + SDL_GetError();
        FreeStreamTarget();
        return false;
    }
    // Without this the copy to the window would blend by the alpha byte and mix in what the window
    // showed before.
    if (!shownPixels_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);  // copied to the window as it is
    width_ = w;
    height_ = h;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<SdlTextureCache>(renderer_);
    text_ = std::make_unique<SdlTextCache>(renderer_, (std::filesystem::path(Application::contentPath()) / "Fonts").string(), true);
    return true;
}

// The caches are missing after a stream target could not be made, so each figure taken from them
// falls back to 0 instead of following a null pointer.
RenderStats SdlRenderer::stats() const {
    RenderStats s;
    s.frames = frame_;
    s.textRasterizations = text_ ? text_->rasterizations() : 0;
    s.textureUploads = textures_ ? textures_->uploads() : 0;
    s.drawCalls = drawCalls_;
    s.pictureBytes = textures_ ? textures_->bytes() : 0;
    s.pictureEvictions = textures_ ? textures_->evictions() : 0;
    return s;
}

// ---------------------------------------------------------------------------------------
// Frame

void SdlRenderer::Render(Scene& scene) {
    // Only the address is kept. Capture and Screenshot of a window render this scene again, so it
    // has to be alive when they are called.
    lastScene_ = &scene;
    ++frame_;
    drawCalls_ = 0;
    if (textures_) textures_->SetFrame(frame_);
    if (text_) text_->SetFrame(frame_);
    SDL_Surface* shown = streamed_ ? SDL_GetWindowSurface(window_) : nullptr;  // made anew when resized
    if (streamed_) {
        // A new window size: a new picture to draw in (the caches go with its renderer). The
        // window's own pixels are made anew when it changes: drawn into, they are followed.
        std::string error;
        // Without a surface there is nothing to draw into; the frame has been counted but nothing
        // is shown, and the next call asks again.
        if (!shown) return;
        // SDL can hand out a new surface, or new pixels, for a window of the same size. Drawing on
        // would then write through a stale address, so the target is remade even though width and
        // height still match.
        const bool moved = shownPixels_ && (shown != surface_ || shown->pixels != shownPixels_);
        if ((shown->w != width_ || shown->h != height_ || !renderer_ || moved) && !MakeStreamTarget(shown->w, shown->h, error)) {
            Log::Error("window: " + error);
            return;
        }
        // Set a second time because MakeStreamTarget may just have replaced both caches, and the
        // new ones have not been told the frame number.
        textures_->SetFrame(frame_);
        text_->SetFrame(frame_);
    } else if (window_) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawBlend(false);
    // A window with no area skips the building and drawing but still goes through the present
    // below, so the frame ends the same way.
    if (width_ > 0 && height_ > 0) {
        drawer_.Build(scene, width_, height_, list_);
        Execute(list_);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Offscreen, presenting only finishes the software drawing: it counts as drawing.
    if (streamed_) SDL_RenderPresent(renderer_);  // the software drawing finished into the picture
    const Uint64 presentBegin = window_ ? SDL_GetPerformanceCounter() : 0;
    if (streamed_) {
        // When surface_ is the window's own surface the frame is already in place, and copying it
        // onto itself is skipped.
        if (!shownPixels_) SDL_BlitSurface(surface_, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_RenderPresent(renderer_);
    }
    // Covers only the step that hands the finished frame over, with vsync waiting included where
    // the present waits. Offscreen it is 0, since there is no window to wait for.
    presentSeconds_ = window_ ? static_cast<double>(SDL_GetPerformanceCounter() - presentBegin) /
                                    static_cast<double>(SDL_GetPerformanceFrequency())
                              : 0;
    sdlQueued_ = false;
    // Sweeping on frames 120, 240 and so on keeps the walk over the caches rare. An entry can
    // therefore outlive kKeepFrames by up to 119 frames before a sweep reaches it.
    if (frame_ % 120 == 0) {
        textures_->Sweep(frame_, kKeepFrames);
        text_->Sweep(frame_, kKeepFrames);
    }
}

// The order matters: KeptBack decides how many items can come from the kept picture, FindCover
// needs that number and fills backCover_, the kept rows are copied around backCover_, and only
// then are the remaining items drawn over them.
void SdlRenderer::Execute(const DrawList& list) {
    placedTexts_.clear();
    const PixelRect full{0, 0, width_, height_};
    auto fill = [&](const PixelRect& r, Color color) {
        SDL_Color c = ToSdl(color);
        // Bars and background replace what was there, whatever alpha their colour carries;
        // otherwise the previous frame would show through.
        c.a = 255;
        if (surface_) {
            DirectFill(r, c);
        } else if (!r.empty()) {
            SetDrawBlend(false);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
            SDL_Rect sr{r.x, r.y, r.w, r.h};
            SDL_RenderFillRect(renderer_, &sr);
            Sdl();
        }
    };
    bool keepNow = false;
    // `first` is the number of items the kept picture stands for: 0 means everything is drawn, 5
    // means drawing starts at item 5. The kept picture already holds bars and background, so both
    // fills are skipped when it is above 0.
    const std::size_t first = surface_ ? KeptBack(list, keepNow) : 0;
    PixelRect bars[4];
    int n = first > 0 ? 0 : PixelRect::Outside(full, list.canvas, bars);
    for (int i = 0; i < n; ++i) fill(bars[i], list.barColor);
    if (list.clearCanvas && first == 0) fill(list.canvas, list.background);

    // Render has cleared SDL's clip, so the remembered one no longer holds. An impossible value
    // makes the first UseClip set the clip for real.
    clip_ = {-1, -1, -1, -1};
    if (surface_) FindCover(list, first);
    if (first > 0) {
        // The back of the frame as it was kept, the bars and the canvas under it included,
        // less what opaque drawing in front of it paints over.
        Flush();
        auto* to = static_cast<std::uint32_t*>(surface_->pixels);
        const std::size_t stride = static_cast<std::size_t>(surface_->pitch / 4);
        for (int y = 0; y < height_; ++y) {
            const std::uint32_t* from = backPixels_.data() + y * stride;
            std::uint32_t* row = to + y * stride;
            // The low half is the first hidden column, the high half the one after the last. For
            // 0x00C80032 in a row 320 wide, columns 50 to 199 are hidden: 0 to 49 and 200 onward
            // are copied, and the gap is left for the opaque items in front to fill.
            const std::uint32_t span = backCover_[static_cast<std::size_t>(y)];
            const int hideFrom = std::min(static_cast<int>(span & 0xFFFFu), width_);
            const int hideTo = std::min(static_cast<int>(span >> 16), width_);
            if (hideTo <= hideFrom) {
                // `stride` counts the words of a whole row, padding at its end included, so the
                // kept rows and the surface rows line up one to one.
                std::copy_n(from, stride, row);
            } else {
                std::copy_n(from, hideFrom, row);
                std::copy_n(from + hideTo, stride - static_cast<std::size_t>(hideTo), row + hideTo);
            }
        }
        // Counts the kept items as if they had been drawn, so the reported draw calls do not drop
        // when the back is reused.
        drawCalls_ += backDraws_;
    }
    for (std::size_t i = first; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        drawCover_ = {};
        // What is kept must not miss what the items in front of it hide: they may change.
        const bool kept = keepNow && i < backCount_;
        // The pointer into coverSpans_ is safe to hold while the item is drawn because FindCover
        // has finished growing that vector. Items being kept are drawn without cover: a hole left
        // in them would be stored and would show once the item in front moves away.
        if (surface_ && itemCovers_[i].at >= 0 && !kept)
            drawCover_ = {coverSpans_.data() + itemCovers_[i].at, itemCovers_[i].y0, itemCovers_[i].y1};
        UseClip(item.clip);
        switch (item.kind) {
            case DrawKind::Fill: FillQuad(item.toPixels, item.local, item.color); break;
            case DrawKind::RoundedFill: FillRounded(item.toPixels, item.local, item.radius, item.color); break;
            case DrawKind::Picture: DrawPicture(item); break;
            case DrawKind::RadialFill: DrawRadial(item); break;
            case DrawKind::Text: DrawText(item); break;
        }
        // Taken right after the last kept item and before anything in front of it is drawn, so the
        // stored picture holds the back alone.
        if (keepNow && i + 1 == backCount_) KeepBack(backCount_);
    }
    drawCover_ = {};
}

namespace {

// Bit for bit the same drawing: a kept picture of it is then the picture it would draw.
bool SameDraw(const DrawItem& a, const DrawItem& b) {
    auto same = [](const Rect& p, const Rect& q) {
        return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
    };
    auto insets = [](const SliceInsets& p, const SliceInsets& q) {
        return p.left == q.left && p.bottom == q.bottom && p.right == q.right && p.top == q.top;
    };
    const Affine &m = a.toPixels, &n = b.toPixels;
    return a.kind == b.kind && a.grey == b.grey && a.clockwise == b.clockwise && m.a == n.a && m.b == n.b &&
           m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty && same(a.local, b.local) && same(a.uv, b.uv) &&
           a.sliced == b.sliced && a.sliceCenter == b.sliceCenter && insets(a.slice, b.slice) &&
           insets(a.sliceUv, b.sliceUv) && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.sprite == b.sprite && a.radius == b.radius &&
           a.amount == b.amount && a.clip == b.clip && a.bounds == b.bounds;
}

}  // namespace

// Items at the back that are the same as in the last two frames are drawn once into a picture
// kept of the frame, and copied from it after. A text stops the run (its picture is the text
// cache's), and so does anything that draws from a picture changed since.
std::size_t SdlRenderer::KeptBack(const DrawList& list, bool& keepNow) {
    keepNow = false;
    const auto& items = list.items;
    drawn_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Sprite* sp = items[i].sprite;
        const Texture* tex = sp && sp->texture ? sp->texture.get() : nullptr;
        drawn_[i].texture = tex;
        // `owner` does not keep the texture alive; it tells whether the texture seen last frame
        // still exists. Without it, a texture freed and another made at the same address with the
        // same version would pass for the old one.
        if (tex) drawn_[i].owner = sp->texture;
        else drawn_[i].owner.reset();
        drawn_[i].version = tex ? tex->version() : 0;
        drawn_[i].rect = sp ? sp->rect : Rect{};
    }
    // Bars and background are part of the kept picture, so a change in size, canvas or either
    // colour breaks the run at item 0.
    const bool sameFrame = list.width == lastFrame_.width && list.height == lastFrame_.height &&
                           list.canvas == lastFrame_.canvas && list.clearCanvas == lastFrame_.clearCanvas &&
                           list.background == lastFrame_.background && list.barColor == lastFrame_.barColor;
    std::size_t same = 0;
    if (sameFrame) {
        const std::size_t n = std::min(items.size(), lastItems_.size());
        while (same < n && items[same].kind != DrawKind::Text && SameDraw(items[same], lastItems_[same]) &&
               drawn_[same].texture == lastDrawn_[same].texture && drawn_[same].version == lastDrawn_[same].version &&
               (!drawn_[same].texture || !lastDrawn_[same].owner.expired())) {
            const Rect &p = drawn_[same].rect, &q = lastDrawn_[same].rect;
            if (!(p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height)) break;
            ++same;
        }
    }
    // `same` compares this frame with the last one, lastSame_ the last one with the frame before
    // it. If 8 items match now and 5 matched last time, 5 are steady. Waiting for the second match
    // avoids copying the frame for items that stood still for just one frame.
    const std::size_t steady = std::min(same, lastSame_);
    lastSame_ = same;
    lastItems_.assign(items.begin(), items.end());
    lastDrawn_.assign(drawn_.begin(), drawn_.end());
    lastFrame_.width = list.width;
    lastFrame_.height = list.height;
    lastFrame_.canvas = list.canvas;
    lastFrame_.clearCanvas = list.clearCanvas;
    lastFrame_.background = list.background;
    lastFrame_.barColor = list.barColor;
    // A shorter run than the kept picture stands for means that one of its items differs, so the
    // whole picture is dropped; it cannot be taken apart item by item.
    if (backCount_ > same) backCount_ = 0;  // something kept has changed
    const std::size_t words = static_cast<std::size_t>(surface_->pitch / 4) * static_cast<std::size_t>(height_);
    // Reused only when it covers the steady run exactly. If the run has grown from 5 items to 8,
    // control goes on below and a larger back is kept in its place.
    if (backCount_ > 0 && backCount_ == steady && backPixels_.size() == words) return backCount_;
    // Worth keeping only when it saves more than the copy costs: a frame's area drawn twice.
    long long area = 0;
    const PixelRect target{0, 0, width_, height_};
    for (std::size_t i = 0; i < steady; ++i) {
        const PixelRect b = PixelRect::Intersect(PixelRect::Intersect(items[i].bounds, items[i].clip), target);
        area += static_cast<long long>(b.w) * b.h;
    }
    backCount_ = 0;
    // In a frame of 1280 by 720 the steady items must paint at least 1,843,200 pixels between
    // them, for example two that fill the frame. A single full-frame item is not worth it, as
    // copying the kept picture would touch just as many pixels.
    if (steady > 0 && area >= 2LL * width_ * height_) {
        backCount_ = steady;
        keepNow = true;
    }
    // Still 0 in the frame that does the keeping, because the picture is only made while that
    // frame is drawn; the next unchanged frame is the first to use it.
    return 0;
}

// SDL's queued drawing is not in the surface yet, so it is flushed before the pixels are read. The
// copy takes in the row padding, which makes its size equal the word count KeptBack checks.
// drawCalls_ holds just the back's calls at this point.
void SdlRenderer::KeepBack(std::size_t count) {
    Flush();
    const auto* px = static_cast<const std::uint32_t*>(surface_->pixels);
    const std::size_t words = static_cast<std::size_t>(surface_->pitch / 4) * static_cast<std::size_t>(height_);
    backPixels_.assign(px, px + words);
    backCount_ = count;
    backDraws_ = drawCalls_;
}

// Front to back, the rows' spans that opaque drawing paints over are gathered; each item
// keeps the spans as they stand in front of it. A span a row is enough for the
// layered places and panels this game draws: where two do not meet, the longer is kept.
void SdlRenderer::FindCover(const DrawList& list, std::size_t back) {
    // A row's span of 0 means nothing is hidden there. coverY0_ and coverY1_ bound the rows that
    // have a span; starting at height and 0 they describe no rows, and CoverRow widens them.
    cover_.assign(static_cast<std::size_t>(height_), 0);
    backCover_.assign(static_cast<std::size_t>(height_), 0);
    coverY0_ = height_;
    coverY1_ = 0;
    coverSpans_.clear();
    itemCovers_.assign(list.items.size(), ItemCover{});
    const PixelRect target{0, 0, width_, height_};
    for (std::size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        // Read before this item is added. With three items and a back of 2, the copy is made at
        // item 1 and holds what item 2 alone hides, which is what may be left out when the kept
        // picture is copied.
        if (i + 1 == back) backCover_.assign(cover_.begin(), cover_.end());  // in front of the kept back
        if (coverY1_ > coverY0_) {
            const PixelRect b = PixelRect::Intersect(PixelRect::Intersect(item.bounds, item.clip), target);
            const int y0 = std::max(b.y, coverY0_), y1 = std::min(b.y + b.h, coverY1_);
            if (!b.empty() && y1 > y0) {
                // The rows' spans are copied, not pointed at, because cover_ goes on changing as
                // items further back are added. An offset is stored since the vector may move
                // while it grows.
                itemCovers_[i] = {static_cast<std::int32_t>(coverSpans_.size()), y0, y1};
                coverSpans_.insert(coverSpans_.end(), cover_.begin() + y0, cover_.begin() + y1);
            }
        }
        // Added after the item's own spans are taken, so an item is never hidden by itself, only
        // by those in front of it.
        AddCover(item);
    }
}

// Columns run from `from` up to but not including `to`. With 10 to 50 stored, adding 50 to 80
// touches it and gives 10 to 80. Adding 100 to 120 then changes nothing, being shorter than 70
// columns, while 100 to 200 would replace the span. Hiding less than possible only costs time;
// hiding too much would leave stale pixels.
void SdlRenderer::CoverRow(int y, int from, int to) {
    if (to <= from) return;
    std::uint32_t& span = cover_[static_cast<std::size_t>(y)];
    int lo = static_cast<int>(span & 0xFFFFu), hi = static_cast<int>(span >> 16);
    if (hi <= lo) {
        lo = from;
        hi = to;
    } else if (from <= hi && lo <= to) {
        lo = std::min(lo, from);
        hi = std::max(hi, to);
    } else if (to - from > hi - lo) {
        lo = from;
        hi = to;
    } else {
        return;
    }
    span = static_cast<std::uint32_t>(lo) | static_cast<std::uint32_t>(hi) << 16;
    coverY0_ = std::min(coverY0_, y);
    coverY1_ = std::max(coverY1_, y + 1);
}

// Only what is certain: an opaque upright fill, an opaque picture copied as it is, the fully
// opaque runs of a picture copied one texel a pixel and those of a nine-sliced picture's
// composed copy. Anything else hides nothing.
bool SdlRenderer::AddCover(const DrawItem& item) {
    const PixelRect area = PixelRect::Intersect(item.clip, {0, 0, width_, height_});
    if (area.empty()) return false;
    const Affine& m = item.toPixels;
    auto rect = [&](const PixelRect& r) {
        const PixelRect d = PixelRect::Intersect(r, area);
        for (int y = d.y; y < d.y + d.h; ++y) CoverRow(y, d.x, d.x + d.w);
        return !d.empty();
    };
    if (item.kind == DrawKind::Fill) {
        // The alpha is tested after conversion to a byte, as the drawing sees it: 0.999 becomes
        // 255 and counts as opaque. Bounds is also what FillQuad uses for its rectangle.
        if (!AxisAligned(m) || ToSdl(item.color).a != 255) return false;
        return rect(DrawListBuilder::Bounds(m, item.local));
    }
    if (item.kind == DrawKind::Picture && item.sliced && item.sprite) {
        // The copy composed at its size, where it is opaque and drawn at full alpha.
        const PixelSource* composed = nullptr;
        PixelRect d;
        bool opaque = false;
        if (ToSdl(item.color).a != 255 || ComposedSlice(item, composed, d, opaque) != Slice::Composed || !composed->solid)
            return false;
        const PixelRect drawn = PixelRect::Intersect(d, area);
        bool any = false;
        for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
            // The composed picture's spans count columns from its own left edge. With the picture
            // at column 100, a span from 8 to 56 hides columns 108 up to 156, cut to the clip and
            // the target.
            const std::uint32_t span = composed->solid[y - d.y];
            const int from = std::max(drawn.x, d.x + static_cast<int>(span & 0xFFFFu));
            const int to = std::min(drawn.x + drawn.w, d.x + static_cast<int>(span >> 16));
            if (to > from) {
                CoverRow(y, from, to);
                any = true;
            }
        }
        return any;
    }
    if (item.kind != DrawKind::Picture || item.sliced || !item.sprite || !item.sprite->texture || !AxisAligned(m))
        return false;
    const Sprite& sp = *item.sprite;
    PixelSource px;
    bool opaque = false;
    // When the pixels cannot be had, DrawPicture draws the placeholder instead; nothing is claimed
    // for it here.
    if (!textures_->Pixels(sp.texture, item.grey, px, &opaque)) return false;
    const Rect src = SourceRect(sp, px.width, px.height, item.uv);
    const Color32 tint = ToBytes(item.color);
    const bool plain = tint == Color32{255, 255, 255, 255};
    // Placed as DrawPicture places it.
    const Rect& l = item.local;
    const CopyPlacement at = PlaceCopy(m, l, src, px.width, px.height);
    const PixelRect& d = at.dest;
    if (!at.native) return false;  // scaled: drawn from a copy
    if (d.w <= 0 || d.h <= 0) return false;
    // The same test as DrawPicture's plain copy, where every pixel of the rectangle is written
    // without blending, so the whole of it hides what lies behind.
    if (opaque && plain && !at.flipH && !at.flipV) return rect(d);
    // Drawn by the software raster: only when it copies one texel a pixel, from the picture
    // itself (not a reduced one), unmirrored and at full alpha.
    float perPixelX = src.width / l.width / std::max(1e-6f, std::hypot(m.a, m.b));
    float perPixelY = src.height / l.height / std::max(1e-6f, std::hypot(m.c, m.d));
    // 1.6 is the point at which DrawPicture switches to a reduced picture. From there on the solid
    // spans of the full-size picture no longer describe what is drawn.
    if (std::min(perPixelX, perPixelY) >= 1.6f || tint.a != 255 || !px.solid) return false;
    ExactPlacement p;
    PixelRect drawn;
    if (!SoftRaster::Exact(Target(), item.clip, px, src, m, l, p, drawn) || p.flipX || p.flipY) return false;
    drawn = PixelRect::Intersect(drawn, {p.dx, p.dy, p.sw, p.sh});
    bool any = false;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        // Moves a span from picture columns to target columns. With the drawn part starting at
        // picture column 10 and placed at target column 200, a span from 14 to 40 becomes 204 to
        // 230.
        const std::uint32_t span = px.solid[p.sy + (y - p.dy)];
        const int from = std::max(drawn.x, p.dx + static_cast<int>(span & 0xFFFFu) - p.sx);
        const int to = std::min(drawn.x + drawn.w, p.dx + static_cast<int>(span >> 16) - p.sx);
        if (to > from) {
            CoverRow(y, from, to);
            any = true;
        }
    }
    return any;
}

// Setting the same clip again is skipped, so clip_ has to change together with SDL's clip. The
// software raster does not see SDL's clip and is given clip_ instead.
void SdlRenderer::UseClip(const PixelRect& c) {
    if (c == clip_) return;
    clip_ = c;
    if (c.empty()) return;  // the builder emits nothing under an empty clip
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// ---------------------------------------------------------------------------------------
// Items

SdlRenderer::Slice SdlRenderer::ComposedSlice(const DrawItem& item, const PixelSource*& composed, PixelRect& d,
                                              bool& opaque) {
    composed = nullptr;
    opaque = false;
    const Sprite& sp = *item.sprite;
    const Affine& m = item.toPixels;
    PixelSource px;
    if (!surface_ || !sp.texture || !AxisAligned(m) || !(m.a > 0 && m.d < 0) || !textures_->Pixels(sp.texture, item.grey, px, &opaque))
        return Slice::Pieces;
    const Rect& l = item.local;
    const float fx = m.a * l.x + m.tx, fxr = m.a * (l.x + l.width) + m.tx;
    const float fy = m.d * (l.y + l.height) + m.ty, fyb = m.d * l.y + m.ty;  // top, bottom (y down)
    // Both edges are rounded and the size is their difference, instead of rounding the size
    // itself: edges at 10.4 and 20.6 give 10 to 21, a width of 11, and a neighbour starting at
    // 20.6 starts at 21 too.
    d = {Px(fx), Px(fy), 0, 0};
    d.w = Px(fxr) - d.x;
    d.h = Px(fyb) - d.y;
    if (d.w <= 0 || d.h <= 0) return Slice::Nothing;
    if (PixelRect::Intersect(d, item.clip).empty()) return Slice::Nothing;
    const Rect src = SourceRect(sp, px.width, px.height, {0, 0, 1, 1});
    PixelRect part{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                   std::max(1, static_cast<int>(std::lround(src.width))), std::max(1, static_cast<int>(std::lround(src.height)))};
    part.x = std::clamp(part.x, 0, px.width - 1);
    part.y = std::clamp(part.y, 0, px.height - 1);
    part.w = std::min(part.w, px.width - part.x);
    part.h = std::min(part.h, px.height - part.y);
    auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    // sliceUv holds fractions of the sprite, turned into whole texels here: a left border of 0.25
    // in a part 64 wide is 16 texels.
    SdlTextureCache::SliceBorder from{whole(item.sliceUv.left * part.w), whole(item.sliceUv.bottom * part.h),
                                      whole(item.sliceUv.right * part.w), whole(item.sliceUv.top * part.h)};
    // Each inner line is rounded as a position and then measured from the rounded outer edge. With
    // the left edge at 10.4, a border of 8 and a scale of 1.5, the line falls at 22.4, so the
    // border is 22 - 10 = 12 pixels.
    SdlTextureCache::SliceBorder to{Px(fx + item.slice.left * m.a) - d.x, d.y + d.h - Px(fyb + item.slice.bottom * m.d),
                                    d.x + d.w - Px(fxr - item.slice.right * m.a), Px(fy - item.slice.top * m.d) - d.y};
    // Borders too large for the rectangle are cut so that they cannot overlap; left and top go
    // first. At a width of 20 with 14 asked for on both sides, left keeps 14 and right gets 6.
    to.left = std::clamp(to.left, 0, d.w);
    to.right = std::clamp(to.right, 0, d.w - to.left);
    to.top = std::clamp(to.top, 0, d.h);
    to.bottom = std::clamp(to.bottom, 0, d.h - to.top);
    composed = textures_->Sliced(sp.texture, item.grey, part, from, d.w, d.h, fxr - fx, fyb - fy, to, item.sliceCenter);
    return composed ? Slice::Composed : Slice::Pieces;
}

// A nine-sliced picture upright in the software target is composed once at its size and then
// copied like any picture kept at its size; turned, mirrored, drawn by the GPU, or the first
// time a size is asked for, it is drawn piece by piece.
void SdlRenderer::DrawSliced(const DrawItem& item) {
    const PixelSource* composed = nullptr;
    PixelRect d;
    bool opaque = false;
    const Slice how = ComposedSlice(item, composed, d, opaque);
    if (how == Slice::Nothing) return;
    if (how == Slice::Composed) {
        const Color32 tint = ToBytes(item.color);
        const PixelRect shown = PixelRect::Intersect(d, clip_);
        ++drawCalls_;
        // A slice without its centre has a hole that must keep what is behind it, so it is blended
        // even when the picture itself is opaque.
        if (opaque && item.sliceCenter && tint == Color32{255, 255, 255, 255}) {
            DirectCopy(composed->pixels, composed->width, shown.x - d.x, shown.y - d.y, shown, drawCover_);
        } else {
            Flush();
            SoftRaster::Blit(Target(), clip_, *composed, d.x, d.y, false, false, tint, drawCover_);
        }
        return;
    }
    SlicePiece pieces[9];
    const int n = SlicePieces(item, pieces);
    DrawItem piece = item;
    // Cleared so that DrawPicture draws each piece as an ordinary picture; left set, it would call
    // back into this method without end.
    piece.sliced = false;
    for (int i = 0; i < n; ++i) {
        piece.local = pieces[i].local;
        piece.uv = pieces[i].uv;
        DrawPicture(piece);
    }
}

// The software path tries the cheapest way first: a plain copy at the picture's own size, then a
// copy scaled once and cached, then sampling through the raster, from a reduced picture where it
// is much smaller. The method ends in DrawTexture only when there is no surface_.
void SdlRenderer::DrawPicture(const DrawItem& item) {
    if (item.sliced) {
        DrawSliced(item);
        return;
    }
    const Sprite& sp = *item.sprite;
    const Affine& m = item.toPixels;
    if (surface_) {
        PixelSource px;
        bool opaque = false, smooth = true;
        Color c = item.color;
        Rect src;
        if (sp.texture && textures_->Pixels(sp.texture, item.grey, px, &opaque)) {
            src = SourceRect(sp, px.width, px.height, item.uv);
        } else {  // missing picture: the checks, impossible to mistake for art
            px = textures_->PlaceholderPixels();
            // The checks are 32 pixels square and sized by uv, so one piece of a sliced picture
            // shows only its share of them. `smooth` is turned off as well, which keeps the code
            // below from asking the cache for scaled copies of a texture that may be null.
            src = {0, 0, 32 * item.uv.width, 32 * item.uv.height};
            c = c.WithAlpha(1);
            opaque = true;
            smooth = false;
        }
        Color32 tint = ToBytes(c);
        const bool plain = tint == Color32{255, 255, 255, 255};
        if (AxisAligned(m)) {
            // Placed as a copy onto whole pixels: the corner rounded, the size kept when it
            // is the picture's own (crisp text and icons), else rounded at both edges so
            // that neighbours meet without a seam.
            const CopyPlacement at = PlaceCopy(m, item.local, src, px.width, px.height);
            const PixelRect& part = at.part;
            PixelRect d = at.dest;
            const bool flipH = at.flipH, flipV = at.flipV, native = at.native;
            const float fx = at.x, fy = at.y, fw = at.w, fh = at.h;
            // The far edge is rounded on its own: from 10.4 with width 20.2 it lies at 30.6, so
            // the picture covers 10 to 31, and one that begins at 30.6 starts at 31.
            if (!native) {
                d.w = Px(fx + fw) - d.x;
                d.h = Px(fy + fh) - d.y;
            }
            if (d.w <= 0 || d.h <= 0) return;
            PixelRect shown = PixelRect::Intersect(d, clip_);
            if (shown.empty()) return;
            if (native && opaque && plain && !flipH && !flipV) {  // a plain copy
                ++drawCalls_;
                // When the clip cuts off the left or top, the source starts as many texels further
                // in, one texel a pixel.
                DirectCopy(px.pixels, px.width, part.x + (shown.x - d.x), part.y + (shown.y - d.y), shown, drawCover_);
                return;
            }
            if (!native && smooth) {
                // The cache may give null; the picture then falls through to the sampling below,
                // so it is drawn either way.
                if (const PixelSource* scaled = textures_->Scaled(sp.texture, item.grey, part, d.w, d.h, fw, fh)) {
                    ++drawCalls_;
                    if (opaque && plain && !flipH && !flipV) {
                        DirectCopy(scaled->pixels, scaled->width, shown.x - d.x, shown.y - d.y, shown, drawCover_);
                    } else {
                        Flush();
                        SoftRaster::Blit(Target(), clip_, *scaled, d.x, d.y, flipH, flipV, tint, drawCover_);
                    }
                    return;
                }
            }
        }
        // Scaled down (or turned and scaled down) as it moves: sampled from the reduced
        // picture nearest its drawn size.
        if (smooth && sp.texture) {
            float perPixelX = src.width / item.local.width / std::max(1e-6f, std::hypot(m.a, m.b));
            float perPixelY = src.height / item.local.height / std::max(1e-6f, std::hypot(m.c, m.d));
            // The axis that shrinks less decides, so a picture squeezed in one direction only does
            // not lose detail in the other.
            float texelsPerPixel = std::min(perPixelX, perPixelY);
            // The thresholds double: 1.6, 3.2, 6.4 and on. At 3.5 texels a pixel the first two are
            // reached and the level is 2; below 1.6 it stays 0 and the full picture is sampled.
            int level = 0;
            while (level < SdlTextureCache::kLevels && texelsPerPixel >= 1.6f * float(1 << level)) ++level;
            PixelSource reduced;
            if (level > 0 && textures_->Reduced(sp.texture, item.grey, level, reduced)) {
                // `src` is in texels of the full picture and has to shrink with it: if a 64-texel
                // width is reduced to 16, kx is 0.25 and a part from 32 with width 32 becomes one
                // from 8 with width 8.
                float kx = float(reduced.width) / px.width, ky = float(reduced.height) / px.height;
                src = {src.x * kx, src.y * ky, src.width * kx, src.height * ky};
                px = reduced;
            }
        }
        Flush();
        ++drawCalls_;
        SoftRaster::Picture(Target(), clip_, px, src, m, item.local, tint, smooth, drawCover_);
        return;
    }
    bool opaque = false;
    SDL_Texture* tex = sp.texture ? textures_->Get(sp.texture, item.grey, &opaque) : nullptr;
    if (!tex) {
        DrawTexture(textures_->Placeholder(), 32, 32, {0, 0, 32 * item.uv.width, 32 * item.uv.height}, m, item.local,
                    item.color.WithAlpha(1));
        return;
    }
    int tw = sp.texture->width(), th = sp.texture->height();
    DrawTexture(tex, tw, th, SourceRect(sp, tw, th, item.uv), m, item.local, item.color, opaque);
}

void SdlRenderer::DrawText(const DrawItem& item) {
    // Without a font the label's place is marked by a box, and no entry is added to placedTexts_,
    // as no text was placed.
    if (!text_->FontAvailable(item.bold)) {
        DrawPlaceholderBox(item.toPixels, item.local);
        return;
    }
    SdlTextCache::Key key;
    key.text = *item.text;
    key.pixelSize = item.fontPixels;
    key.bold = item.bold;
    key.wrapWidth = item.wrapPixels;
    key.align = item.align;
    SDL_Color col = ToSdl(item.color);
    // The key holds the colour but not the alpha. A label that fades keeps the same key from frame
    // to frame, and its alpha is applied when the image is drawn.
    key.rgb = (std::uint32_t(col.r) << 16) | (std::uint32_t(col.g) << 8) | col.b;
    const SdlTextCache::Image* ti = text_->Get(item.textId, key);
    if (!ti) return;
    // The text image at one pixel per pixel of the canvas, placed in the label's rectangle.
    const Rect& r = item.local;
    // The image is measured in pixels, the label in canvas units. At a scale of 1.5 an image 90
    // pixels wide takes 60 units, and the transform brings it back to 90 pixels.
    float s = list_.canvasScale;
    float tw = ti->width / s, th = ti->height / s;
    // Centred on both axes unless one of the two switches below overrides it. Text larger than its
    // label then sticks out equally on both sides. Local y runs up, so the top alignments add the
    // height that is left.
    float x = r.x + (r.width - tw) * 0.5f, y = r.y + (r.height - th) * 0.5f;
    switch (item.align) {
        case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: x = r.x; break;
        case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: x = r.x + r.width - tw; break;
        default: break;
    }
    switch (item.align) {
        case TextAlign::TopLeft: case TextAlign::Top: case TextAlign::TopRight: y = r.y + r.height - th; break;
        case TextAlign::BottomLeft: case TextAlign::Bottom: case TextAlign::BottomRight: y = r.y; break;
        default: break;
    }
    Rect placed{x, y, tw, th};
    // Records both where the text ended up and the label's own rectangle, so the two can be
    // compared. Execute clears the list at the start of each frame.
    placedTexts_.push_back({item.object, DrawListBuilder::Bounds(item.toPixels, placed),
                            DrawListBuilder::Bounds(item.toPixels, r), item.clip});
    if (surface_) {
        Flush();
        ++drawCalls_;
        // White in the tint leaves the colours of the image alone, since the label's colour is
        // already part of its key; only the alpha comes from the item.
        SoftRaster::Picture(Target(), clip_, ti->source(), {0, 0, float(ti->width), float(ti->height)}, item.toPixels,
                            placed, {255, 255, 255, col.a}, true, drawCover_);
        return;
    }
    DrawTexture(ti->texture, ti->width, ti->height, {0, 0, float(ti->width), float(ti->height)}, item.toPixels, placed,
                Color{1, 1, 1, item.color.a});
}

// Draws the sector as a fan of triangles around the centre, through SDL even in the software
// target. The outline starts at the middle of the top edge, takes in each corner the sweep has
// passed, and ends where the sweep's ray meets the rectangle.
void SdlRenderer::DrawRadial(const DrawItem& item) {
    const Sprite* sp = item.sprite;
    const Affine& m = item.toPixels;
    const Rect& local = item.local;
    SDL_Texture* tex = nullptr;
    int texW = 1, texH = 1;
    Rect src{0, 0, 1, 1};
    if (sp) {
        tex = sp->texture ? textures_->Get(sp->texture, item.grey) : nullptr;
        if (tex) {
            texW = sp->texture->width();
            texH = sp->texture->height();
            src = SourceRect(*sp, texW, texH, {0, 0, 1, 1});
        } else {
            tex = textures_->Placeholder();
            texW = texH = 32;
            src = {0, 0, 32, 32};
        }
    }
    SDL_Color col = ToSdl(item.color);
    if (col.a == 0) return;
    float amount = item.amount;
    bool clockwise = item.clockwise;
    // The sector from the top, turning clockwise (or the other way), cut out of the rectangle.
    float side = clockwise ? 1.0f : -1.0f;
    Vec2 ctr = local.Center();
    float hw = local.width * 0.5f, hh = local.height * 0.5f;
    float end = amount * 2 * kPi;
    // Gives the angle from straight up, growing in the direction of the turn, from 0 to just under
    // a full circle. atan2 returns a negative value for the second half, which the added 2 pi
    // corrects.
    auto angleOf = [&](Vec2 p) {
        float a = std::atan2(side * (p.x - ctr.x), p.y - ctr.y);
        return a < 0 ? a + 2 * kPi : a;
    };
    Vec2 cornersCw[4] = {{ctr.x + hw, ctr.y + hh}, {ctr.x + hw, ctr.y - hh}, {ctr.x - hw, ctr.y - hh}, {ctr.x - hw, ctr.y + hh}};
    Vec2 pts[7];
    int n = 0;
    pts[n++] = {ctr.x, ctr.y + hh};
    // Corners are visited in the order of the turn, so the outline never crosses itself. In a
    // square at amount 0.25 the sweep ends at 90 degrees: the first corner at 45 is taken, the
    // next at 135 is not, which leaves three points and two triangles.
    for (int i = 0; i < 4; ++i) {
        Vec2 corner = clockwise ? cornersCw[i] : cornersCw[3 - i];
        if (angleOf(corner) < end) pts[n++] = corner;
    }
    Vec2 dir{side * std::sin(end), std::cos(end)};
    // Stretches the direction until it meets the nearer of the vertical and horizontal edges. For
    // a direction parallel to one pair the division is replaced by a huge number, so the other
    // pair decides.
    float t = std::min(std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e30f,
                       std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e30f);
    pts[n++] = {ctr.x + dir.x * t, ctr.y + dir.y * t};

    auto vertex = [&](Vec2 p) {
        Vec2 q = m.Apply(p);
        float fu = (p.x - local.x) / local.width, fv = 1 - (p.y - local.y) / local.height;
        SDL_FPoint uv{(src.x + fu * src.width) / texW, (src.y + fv * src.height) / texH};
        return SDL_Vertex{{Clamp(q.x, -kFar, kFar), Clamp(q.y, -kFar, kFar)}, col, uv};
    };
    SDL_Vertex v[8];
    v[0] = vertex(ctr);
    for (int i = 0; i < n; ++i) v[i + 1] = vertex(pts[i]);
    int idx[3 * 6];
    int k = 0;
    // n outline points make n - 1 triangles, at most 5: top middle, four corners and end point. At
    // amount 0 the first and last points coincide and the one triangle has no area.
    for (int i = 1; i < n; ++i) {
        idx[k++] = 0;
        idx[k++] = i;
        idx[k++] = i + 1;
    }
    if (tex) {
        // The cached texture is shared, and DrawTexture's upright branch leaves its tint on it.
        // The tint is reset here because the colour already comes with the vertices and would
        // otherwise be applied twice.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    SetDrawBlend(true);
    Sdl();
    SDL_RenderGeometry(renderer_, tex, v, n + 1, idx, k);
}


// ---------------------------------------------------------------------------------------
// Primitives

void SdlRenderer::SetDrawBlend(bool blend) {
    // drawBlend_ is -1 while the renderer's mode is unknown, which matches neither value and
    // forces the call. Changing the mode elsewhere without this method would make later calls skip
    // a change that is needed.
    if (drawBlend_ == (blend ? 1 : 0)) return;
    drawBlend_ = blend ? 1 : 0;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderer::DrawTexture(SDL_Texture* tex, int texW, int texH, Rect src, const Affine& m, Rect local, Color c,
                              bool opaque) {
    if (!tex || clip_.empty() || local.width <= 0 || local.height <= 0) return;
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    if (AxisAligned(m)) {
        float xa = m.a * local.x + m.tx, xb = m.a * (local.x + local.width) + m.tx;
        float ya = m.d * local.y + m.ty, yb = m.d * (local.y + local.height) + m.ty;
        bool flipH = xa > xb, flipV = ya < yb;
        float fx = std::min(xa, xb), fy = std::min(ya, yb);
        float fw = std::fabs(xb - xa), fh = std::fabs(yb - ya);
        SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                   std::max(1, static_cast<int>(std::lround(src.width))), std::max(1, static_cast<int>(std::lround(src.height)))};
        // Corner first, then size, as in PlaceCopy; the inner max keeps the clamp's bounds in
        // order for a texture of size 0.
        s.x = std::clamp(s.x, 0, std::max(0, texW - 1));
        s.y = std::clamp(s.y, 0, std::max(0, texH - 1));
        s.w = std::min(s.w, texW - s.x);
        s.h = std::min(s.h, texH - s.y);
        SDL_Rect d;
        d.x = Px(fx);
        d.y = Px(fy);
        // A picture drawn at its own size keeps its size exactly (crisp text); scaled ones
        // round their edges, so that neighbours meet without a seam.
        if (std::fabs(fw - s.w) < 0.5f && std::fabs(fh - s.h) < 0.5f) {
            d.w = s.w;
            d.h = s.h;
        } else {
            d.w = Px(fx + fw) - d.x;
            d.h = Px(fy + fh) - d.y;
        }
        if (d.w <= 0 || d.h <= 0) return;
        // A copy wholly outside the clip is dropped before the texture's state is touched or
        // anything is handed to SDL.
        if (d.x >= clip_.x + clip_.w || d.y >= clip_.y + clip_.h || d.x + d.w <= clip_.x || d.y + d.h <= clip_.y) return;
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        // An opaque picture drawn opaque is a plain copy: much cheaper than blending.
        SDL_SetTextureBlendMode(tex, opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Sdl();
        int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
        if (flip) SDL_RenderCopyEx(renderer_, tex, &s, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopy(renderer_, tex, &s, &d);
        return;
    }
    // Corners start at the top left in local space, where y runs up, and the texture coordinates
    // start at the top row, so both lists go round in the same order and the picture stays
    // upright.
    Vec2 corners[4] = {{local.x, local.y + local.height}, {local.x + local.width, local.y + local.height},
                       {local.x + local.width, local.y}, {local.x, local.y}};
    float u0 = src.x / texW, u1 = (src.x + src.width) / texW, v0 = src.y / texH, v1 = (src.y + src.height) / texH;
    SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = {{Clamp(p.x, -kFar, kFar), Clamp(p.y, -kFar, kFar)}, col, uvs[i]};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Sdl();
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderer::FillQuad(const Affine& m, Rect local, Color c) {
    if (clip_.empty() || local.width <= 0 || local.height <= 0) return;
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    if (AxisAligned(m)) {
        // The clip is applied here because SoftRaster::Fill is given a rectangle and no clip of
        // its own.
        PixelRect d = PixelRect::Intersect(DrawListBuilder::Bounds(m, local), clip_);
        if (d.empty()) return;
        if (surface_) {
            Flush();
            ++drawCalls_;
            SoftRaster::Fill(Target(), d, {col.r, col.g, col.b, col.a}, drawCover_);
            return;
        }
        // An opaque colour is written without blending, which gives the same pixels for less work.
        SetDrawBlend(col.a < 255);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_Rect rr{d.x, d.y, d.w, d.h};
        Sdl();
        SDL_RenderFillRect(renderer_, &rr);
        return;
    }
    Vec2 corners[4] = {{local.x, local.y}, {local.x + local.width, local.y},
                       {local.x + local.width, local.y + local.height}, {local.x, local.y + local.height}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(corners[i]);
        v[i] = {{Clamp(p.x, -kFar, kFar), Clamp(p.y, -kFar, kFar)}, col, {0, 0}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SetDrawBlend(true);
    Sdl();
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlRenderer::FillRounded(const Affine& m, Rect local, float radius, Color c) {
    if (clip_.empty() || local.width <= 0 || local.height <= 0) return;
    // A radius above half the shorter side would make the corners overlap: in a panel of 100 by
    // 20, a radius of 30 is cut to 10.
    radius = std::min({radius, local.width * 0.5f, local.height * 0.5f});
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    if (!AxisAligned(m)) {
        // Turned panels: a polygon with a few segments per corner.
        constexpr int kSeg = 6;
        // Seven points a corner, 15 degrees apart, give 28 outline points and the centre: 29
        // vertices and 28 triangles.
        SDL_Vertex v[4 * (kSeg + 1) + 1];
        int idx[3 * 4 * (kSeg + 1)];
        Vec2 ctr = local.Center();
        Vec2 pc = m.Apply(ctr);
        v[0] = {{pc.x, pc.y}, col, {0, 0}};
        Vec2 centres[4] = {{local.x + local.width - radius, local.y + local.height - radius},
                           {local.x + radius, local.y + local.height - radius},
                           {local.x + radius, local.y + radius},
                           {local.x + local.width - radius, local.y + radius}};
        int n = 1;
        for (int q = 0; q < 4; ++q)
            for (int i = 0; i <= kSeg; ++i) {
                // Corner q spans the angles from q * 90 to q * 90 + 90. The order of `centres`,
                // starting at the top right and going counter-clockwise with y up, has to match
                // that.
                float a = (q * 90.0f + i * 90.0f / kSeg) * kPi / 180.0f;
                Vec2 p = m.Apply({centres[q].x + std::cos(a) * radius, centres[q].y + std::sin(a) * radius});
                v[n++] = {{Clamp(p.x, -kFar, kFar), Clamp(p.y, -kFar, kFar)}, col, {0, 0}};
            }
        int k = 0;
        for (int i = 1; i < n; ++i) {
            idx[k++] = 0;
            idx[k++] = i;
            // The last triangle joins the final outline point to point 1, not to the centre at 0,
            // and closes the shape.
            idx[k++] = i + 1 < n ? i + 1 : 1;
        }
        SetDrawBlend(true);
        Sdl();
        SDL_RenderGeometry(renderer_, nullptr, v, n, idx, k);
        return;
    }
    PixelRect b = DrawListBuilder::Bounds(m, local);
    int R = static_cast<int>(std::lround(radius * std::min(std::fabs(m.a), std::fabs(m.d))));
    // The cap applies again in pixels, since rounding can make the box smaller than the radius
    // allows for. A radius that rounds to 0 pixels is drawn as a plain rectangle.
    R = std::min({R, b.w / 2, b.h / 2});
    if (R < 1) {
        FillQuad(m, local, c);
        return;
    }
    if (PixelRect::Intersect(b, clip_).empty()) return;
    if (surface_) {
        // Drawn into the target directly, the middle and the corners blended alike.
        Flush();
        ++drawCalls_;
        // Three strips that never overlap, so a translucent colour is not blended twice. For a box
        // of 100 by 40 and R 10 they are a middle of 80 by 40 and two sides of 10 by 20, leaving
        // four squares of 10 for the corners.
        const PixelRect rects[3] = {{b.x + R, b.y, b.w - 2 * R, b.h}, {b.x, b.y + R, R, b.h - 2 * R}, {b.x + b.w - R, b.y + R, R, b.h - 2 * R}};
        for (const PixelRect& rr : rects)
            if (!rr.empty()) SoftRaster::Fill(Target(), PixelRect::Intersect(rr, clip_), {col.r, col.g, col.b, col.a}, drawCover_);
        const PixelSource disc = textures_->DiscPixels(R, col.r, col.g, col.b);
        const int corners[4][4] = {{0, 0, b.x, b.y}, {R, 0, b.x + b.w - R, b.y}, {0, R, b.x, b.y + b.h - R},
                                   {R, R, b.x + b.w - R, b.y + b.h - R}};
        for (const auto& q : corners) {
            // Each corner is a quarter of the disc: the disc placed so that quarter lands
            // there, clipped to the corner's square.
            PixelRect square = PixelRect::Intersect({q[2], q[3], R, R}, clip_);
            // For a box from column 0 to 100 with R 10, the top right square starts at 90 and the
            // disc is placed at 80, so its right half falls on the square. The disc carries the
            // colour; the panel's alpha comes in through the tint.
            if (!square.empty())
                SoftRaster::Blit(Target(), square, disc, q[2] - q[0], q[3] - q[1], false, false, {255, 255, 255, col.a},
                                 drawCover_);
        }
        return;
    }
    SDL_Texture* disc = textures_->Disc(R, col.r, col.g, col.b);
    SetDrawBlend(col.a < 255);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    // Centre column, then the side strips between the corners: the pieces never overlap.
    SDL_Rect rects[3] = {{b.x + R, b.y, b.w - 2 * R, b.h}, {b.x, b.y + R, R, b.h - 2 * R}, {b.x + b.w - R, b.y + R, R, b.h - 2 * R}};
    for (const SDL_Rect& rr : rects)
        if (rr.w > 0 && rr.h > 0) {
            if (surface_) {
                Flush();
                ++drawCalls_;
                SoftRaster::Fill(Target(), PixelRect::Intersect({rr.x, rr.y, rr.w, rr.h}, clip_), {col.r, col.g, col.b, col.a});
            } else {
                Sdl();
                SDL_RenderFillRect(renderer_, &rr);
            }
        }
    if (!disc) return;
    SDL_SetTextureColorMod(disc, 255, 255, 255);
    // The disc is asked for by radius and colour without the alpha, so one disc serves a panel at
    // any stage of a fade.
    SDL_SetTextureAlphaMod(disc, col.a);
    SDL_Rect src[4] = {{0, 0, R, R}, {R, 0, R, R}, {0, R, R, R}, {R, R, R, R}};
    SDL_Rect dst[4] = {{b.x, b.y, R, R}, {b.x + b.w - R, b.y, R, R}, {b.x, b.y + b.h - R, R, R}, {b.x + b.w - R, b.y + b.h - R, R, R}};
    for (int i = 0; i < 4; ++i) {
        Sdl();
        SDL_RenderCopy(renderer_, disc, &src[i], &dst[i]);
    }
}

void SdlRenderer::DrawPlaceholderBox(const Affine& m, Rect local) {
    FillQuad(m, local, Color{1, 0, 1, 0.55f});
    float e = std::min(local.width, local.height) * 0.08f;
    FillQuad(m, {local.x, local.y, local.width, e}, Color{0, 0, 0, 0.8f});
    FillQuad(m, {local.x, local.y + local.height - e, local.width, e}, Color{0, 0, 0, 0.8f});
}

// Describes the surface as it is now. The stride is in pixels, not bytes, because a pixel is one
// 32-bit word. It is made afresh for each use since a new stream target replaces surface_.
PixelTarget SdlRenderer::Target() {
    return {static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, surface_->w, surface_->h};
}

// Direct writes land in the picture at once; SDL's queued drawing must land first.
void SdlRenderer::Flush() {
    if (!sdlQueued_) return;
    SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
}

// SDL's own software fill and copy stream past the processor's cache; the blending that
// follows over the same pixels then waits on memory. Plain stores keep the frame in cache,
// which makes a software frame several times faster.
void SdlRenderer::DirectFill(const PixelRect& c, SDL_Color color) {
    // Cuts to the target and ignores clip_, as the bars and background it serves lie outside any
    // item's clip.
    PixelRect d = PixelRect::Intersect(c, {0, 0, width_, height_});
    if (d.empty()) return;
    Flush();
    // Packs the colour in the surface's ARGB order: opaque red is 0xFFFF0000. The word replaces
    // what was there, with no blending.
    std::uint32_t v = (std::uint32_t(color.a) << 24) | (std::uint32_t(color.r) << 16) | (std::uint32_t(color.g) << 8) | color.b;
    auto* base = static_cast<unsigned char*>(surface_->pixels);
    for (int y = d.y; y < d.y + d.h; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * surface_->pitch) + d.x, d.w, v);
}

// Copies without blending or scaling and does not look at clip_, so callers pass a rectangle
// already cut to it. `srcWidth` is the width of the whole source picture, since it is the step
// from one row to the next.
void SdlRenderer::DirectCopy(const std::uint32_t* src, int srcWidth, int sx, int sy, PixelRect dst, const RowCover& cover) {
    PixelRect d = PixelRect::Intersect(dst, {0, 0, width_, height_});
    if (d.empty()) return;
    // Whatever the target's edge cuts off the left or top is skipped in the source too: a copy to
    // column -5 starts at column 0, five texels further in.
    sx += d.x - dst.x;
    sy += d.y - dst.y;
    Flush();
    auto* base = static_cast<unsigned char*>(surface_->pixels);
    for (int y = 0; y < d.h; ++y) {
        const std::uint32_t* from = src + static_cast<std::size_t>(sy + y) * srcWidth + sx;
        std::uint32_t* to = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * surface_->pitch) + d.x;
        const int ty = d.y + y;
        int hideFrom = d.w, hideTo = d.w;  // columns of this copy that drawing in front hides
        if (cover.spans && ty >= cover.y0 && ty < cover.y1) {
            const std::uint32_t span = cover.spans[ty - cover.y0];
            // The span counts target columns, the copy its own. For a copy at column 100 that is
            // 50 wide, a span from 120 to 130 becomes 20 to 30, so columns 0 to 19 and 30 to 49
            // are copied. A span wholly to one side is clamped to nothing and the full row is
            // copied.
            hideFrom = std::clamp(static_cast<int>(span & 0xFFFFu) - d.x, 0, d.w);
            hideTo = std::clamp(static_cast<int>(span >> 16) - d.x, 0, d.w);
            if (hideTo <= hideFrom) hideFrom = hideTo = d.w;
        }
        std::copy_n(from, hideFrom, to);
        std::copy_n(from + hideTo, d.w - hideTo, to + hideTo);
    }
}

// ---------------------------------------------------------------------------------------
// Read-back

// The window's back buffer is gone after it was shown: draw the last frame again offscreen.
std::unique_ptr<SdlRenderer> SdlRenderer::RedrawOffscreen(std::string& error) {
    if (!lastScene_) {
        error = "nothing has been drawn yet";
        return nullptr;
    }
    auto off = CreateOffscreen(width_, height_, error);
    if (!off) return nullptr;
    off->Render(*lastScene_);
    return off;
}

bool SdlRenderer::Capture(Texture& out, std::string& error) {
    // The redrawn renderer has no window, so the second call goes straight to reading its pixels
    // and the recursion is one level deep.
    if (window_) {
        auto off = RedrawOffscreen(error);
        return off && off->Capture(out, error);
    }
    out = Texture(surface_->w, surface_->h);
    auto& px = out.mutablePixels();
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        // Surface rows run from the top, texture rows from the bottom, so row 0 of the texture is
        // read from the last row of the surface. The pitch is in bytes and is applied before the
        // cast to words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(surface_->pixels) +
                                                                 static_cast<std::size_t>(surface_->h - 1 - y) * surface_->pitch);
        for (int x = 0; x < surface_->w; ++x) {
            std::uint32_t v = row[x];
            px[static_cast<std::size_t>(y) * surface_->w + x] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                                                                 static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
        }
    }
    SDL_UnlockSurface(surface_);
    return true;
}

bool SdlRenderer::Screenshot(const std::string& path, std::string& error) {
    if (window_) {
        auto off = RedrawOffscreen(error);
        return off && off->Screenshot(path, error);
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "screenshot " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zedu
