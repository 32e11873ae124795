#pragma once
// Executes the frame's draw list with an SDL renderer. The scene walk (SceneDrawer) decides
// what is drawn; this only draws it. One class serves the window (hardware where available,
// SDL's own geometry) and the offscreen target that headless runs take screenshots with,
// where pictures, text and fills are written straight into the picture by SoftRaster.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/gfx/color.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/letterbox.h"
#include "platform/gfx/soft_raster.h"
#include "platform/gfx/texture.h"
#include "platform/math.h"
#include "platform/object/transform.h"
#include "platform/ui/scene_drawer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Color;

namespace zedu {

class SdlTextureCache;
class SdlTextCache;
struct PixelTarget;

struct RenderStats {
    std::uint64_t frames = 0;
    std::uint64_t textRasterizations = 0;  // since the renderer was made
    std::uint64_t textureUploads = 0;
    int drawCalls = 0;  // in the last frame
    std::size_t pictureBytes = 0;  // the pictures' copies, within the budget
    std::uint64_t pictureEvictions = 0;
};

// How a window's frame reaches the screen: drawn with the SDL renderer's own textures and
// geometry (a GPU does it best), or drawn in software, as offscreen, and copied to the
// window's own surface (best where there is no GPU, as under Xvfb).
enum class PresentPath { Textures, Stream };

class SdlRenderer : public IRenderer {
public:
    // Software rendering into a w x h surface: no window and no video driver needed.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string& error);
    // Rendering into a window, with vsync when asked and available.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync, std::string& error,
                                                        PresentPath path = PresentPath::Textures);
    PresentPath presentPath() const { return streamed_ ? PresentPath::Stream : PresentPath::Textures; }
    ~SdlRenderer() override;

    void Render(Scene& scene) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    double lastPresentSeconds() const override { return presentSeconds_; }
    // The last frame as a CPU texture (rows bottom-up, like every Texture).
    bool Capture(Texture& out, std::string& error);

    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }
    RenderStats stats() const;
    // The last frame's list, as drawn.
    const DrawList& drawList() const { return list_; }
    // Where the last frame put each label's text, for a checker of screens: the pixels the
    // text covers, the label's rectangle and the clip it was drawn in (output pixels).
    struct PlacedText {
        std::uint64_t object = 0;
        PixelRect text, box, clip;
    };
    const std::vector<PlacedText>& placedTexts() const { return placedTexts_; }

private:
    std::unique_ptr<SdlRenderer> RedrawOffscreen(std::string& error);
    SdlRenderer() = default;

    void Execute(const DrawList& list);
    void DrawPicture(const DrawItem& item);
    void DrawSliced(const DrawItem& item);
    // How a nine-sliced item is drawn in the software target: from the copy composed at its
    // size (`composed`, landing on `d`), piece by piece, or not at all (nothing of it shows).
    enum class Slice { Composed, Pieces, Nothing };
    Slice ComposedSlice(const DrawItem& item, const PixelSource*& composed, PixelRect& d, bool& opaque);
    void DrawText(const DrawItem& item);
    void DrawRadial(const DrawItem& item);

    // Primitives in output pixels. `m` maps local units to pixels (y down).
    void DrawTexture(SDL_Texture* tex, int texW, int texH, Rect src, const Affine& m, Rect local, Color c,
                     bool opaque = false);
    void SetDrawBlend(bool blend);
    void FillQuad(const Affine& m, Rect local, Color c);
    void FillRounded(const Affine& m, Rect local, float radius, Color c);
    void DrawPlaceholderBox(const Affine& m, Rect local);
    // Offscreen only: drawing written straight into the target picture. Queued SDL drawing
    // runs first.
    void DirectFill(const PixelRect& c, SDL_Color color);
    void DirectCopy(const std::uint32_t* src, int srcWidth, int sx, int sy, PixelRect dst, const RowCover& cover = {});
    // Offscreen only: before the frame is drawn, what opaque drawing in front hides of each
    // item (its drawing then leaves that out; the finished frame is the same), and of the
    // first `back` items, drawn from the picture kept of them.
    void FindCover(const DrawList& list, std::size_t back);
    // Adds to cover_ the pixels `item` paints over whatever lies under them; false for none.
    bool AddCover(const DrawItem& item);
    void CoverRow(int y, int from, int to);
    // Offscreen only: how many items at the back of `list` are drawn from the picture kept of
    // them (0: none), taking that picture anew when more have stayed the same.
    std::size_t KeptBack(const DrawList& list, bool& keepNow);
    void KeepBack(std::size_t count);
    PixelTarget Target();
    void Flush();
    void Sdl() { ++drawCalls_; sdlQueued_ = true; }

    void UseClip(const PixelRect& c);
    // Streaming: the software picture, its renderer and caches, made for a window of w x h pixels.
    bool MakeStreamTarget(int w, int h, std::string& error);
    void FreeStreamTarget();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Window* window_ = nullptr;
    bool streamed_ = false;  // renderer_ draws into surface_, which is copied to the window's surface
    void* shownPixels_ = nullptr;  // streamed: surface_ is the window's own, with these pixels
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> text_;
    int width_ = 0, height_ = 0;
    SceneDrawer drawer_;
    DrawList list_;
    std::vector<PlacedText> placedTexts_;  // storage kept from frame to frame
    std::vector<std::uint32_t> cover_;       // a target row's span hidden by what is in front
    int coverY0_ = 0, coverY1_ = 0;          // the rows where cover_ holds any
    std::vector<std::uint32_t> coverSpans_;  // cover_ as it stood in front of each item
    std::vector<std::uint32_t> backCover_;   // cover_ in front of the kept back, a word a row
    struct ItemCover {
        std::int32_t at = -1;  // first word in coverSpans_, -1 for none
        int y0 = 0, y1 = 0;
    };
    std::vector<ItemCover> itemCovers_;  // one an item of the list
    RowCover drawCover_;                 // the item being drawn's
    // The back of the frame that stays the same from frame to frame (a place behind a panel):
    // the items of the last frame and what each drew from, and the frame as it stood after the
    // first `backCount_` of them, taken once they had been the same for three frames.
    struct Drawn {
        const Texture* texture = nullptr;
        std::weak_ptr<Texture> owner;  // while it lives, no other picture takes its address
        std::uint64_t version = 0;
        Rect rect;  // the sprite's part
    };
    std::vector<DrawItem> lastItems_;
    std::vector<Drawn> lastDrawn_, drawn_;
    std::size_t lastSame_ = 0;  // items the last frame had in common with the one before
    std::vector<std::uint32_t> backPixels_;
    std::size_t backCount_ = 0;
    int backDraws_ = 0;
    DrawList lastFrame_;  // the last frame's own fields (its items are in lastItems_)
    PixelRect clip_;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;
    int drawBlend_ = -1;  // the renderer's draw blend mode as last set: 1 blend, 0 none
    bool sdlQueued_ = false;
    Scene* lastScene_ = nullptr;
    double presentSeconds_ = 0;
};

}  // namespace zedu
