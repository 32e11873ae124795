#pragma once
// Draws the scene with an SDL renderer: the world through the main camera, then the UI
// canvas letterboxed into the output, each in hierarchy order (a first child behind its
// siblings). One class serves the window (hardware where available) and the offscreen
// software target that headless runs take screenshots with.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/app/engine.h"
#include "platform/gfx/color.h"
#include "platform/gfx/letterbox.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/math.h"
#include "platform/object/transform.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Rect;
struct SDL_Color;

namespace zedu {

class SdlTextureCache;
class SdlTextCache;
class GameObject;
class Image;
class Label;
class Mask;
class SkeletonPlayer;
class SpriteRenderer;
class Graphic;
struct Sprite;

struct RenderStats {
    std::uint64_t frames = 0;
    std::uint64_t textRasterizations = 0;  // since the renderer was made
    std::uint64_t textureUploads = 0;
    int drawCalls = 0;  // in the last frame
};

class SdlRenderer : public IRenderer {
public:
    // Software rendering into a w x h surface: no window and no video driver needed.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string& error);
    // Rendering into a window, with vsync when asked and available.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync, std::string& error);
    ~SdlRenderer() override;

    void Render(Scene& scene) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    // The last frame as a CPU texture (rows bottom-up, like every Texture).
    bool Capture(Texture& out, std::string& error);

    int outputWidth() const { return width_; }
    int outputHeight() const { return height_; }
    const Letterbox& letterbox() const { return letterbox_; }
    RenderStats stats() const;
    // Colour of the bars around the canvas.
    Color barColor = Color::Hex(0x120E24);

private:
    std::unique_ptr<SdlRenderer> RedrawOffscreen(std::string& error);
    SdlRenderer() = default;
    struct Clip {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
    };
    struct MaskFrame {
        Clip hole;   // the mask's rectangle
        Clip outer;  // the clip that held before the mask
    };

    void DrawNode(Transform* t, const Affine& parentToPixels, bool root);
    // The front-most opaque image that covers the whole canvas: nothing behind it can show,
    // so drawing starts there.
    void FindOccluder(Transform* t, const Affine& parentToPixels, bool root, int masks, const Clip& canvas);
    bool Covers(Image& img, const Affine& m, const Rect& r, const Clip& canvas);
    void DrawImage(Image& img, const Affine& m, const Rect& r);
    void DrawLabel(Label& label, const Affine& m, const Rect& r);
    void DrawSkeleton(SkeletonPlayer& sk, const Affine& m);
    void DrawSpriteRenderer(SpriteRenderer& sr, const Affine& m);
    MaterialPtr RenderMaterial(Graphic& g);

    // Primitives in output pixels. `m` maps local units to pixels (y down).
    void DrawSprite(const Sprite* sprite, bool grey, const Affine& m, Rect local, Color c, Rect uv01 = {0, 0, 1, 1});
    void DrawTexture(SDL_Texture* tex, int texW, int texH, Rect src, const Affine& m, Rect local, Color c,
                     bool opaque = false, const std::vector<std::uint32_t>* pixels = nullptr);
    void SetDrawBlend(bool blend);
    // Offscreen only: opaque fills and copies written straight into the target picture.
    void DirectFill(const Clip& c, SDL_Color color);
    void DirectCopy(const std::uint32_t* src, int srcWidth, int sx, int sy, Clip dst);
    void FillQuad(const Affine& m, Rect local, Color c);
    void FillRounded(const Affine& m, Rect local, float radius, Color c);
    void DrawRadial(SDL_Texture* tex, int texW, int texH, Rect src, const Affine& m, Rect local, Color c,
                    float amount, bool clockwise);
    void DrawPlaceholderBox(const Affine& m, Rect local);
    // Runs `draw` once per piece of the current clip that lies outside `hole`.
    template <class F>
    void OutsideHole(const Clip& outer, const Clip& hole, F&& draw);

    void SetClip(const Clip& c);
    Clip PixelBounds(const Affine& m, Rect local) const;
    static Clip Intersect(const Clip& a, const Clip& b);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> text_;
    int width_ = 0, height_ = 0;
    Letterbox letterbox_;
    Clip clip_;
    std::vector<Clip> clipStack_;
    std::vector<MaskFrame> masks_;
    Image* occluder_ = nullptr;
    bool skipping_ = false;  // before the occluder: nothing is drawn
    struct MaterialEntry {
        unsigned dirty = 0;
        MaterialPtr material;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, MaterialEntry> materials_;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;
    int drawBlend_ = -1;  // the renderer's draw blend mode as last set: 1 blend, 0 none
    Scene* lastScene_ = nullptr;
};

}  // namespace zedu
