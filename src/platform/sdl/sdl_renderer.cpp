#include "platform/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/anim/skeleton_player.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_texture_cache.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

constexpr float kPi = 3.14159265358979f;
// Anything further out than this (pixels) is off screen for any window; keeps SDL's integer
// maths away from overflow when a transform goes wild.
constexpr float kFar = 1.0e6f;
constexpr std::uint64_t kKeepFrames = 600;  // unused cache entries live this many frames

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(std::isfinite(v) ? v : 0) * 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Color Grey(Color c) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}
bool Finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}
bool AxisAligned(const Affine& m) {
    float tol = 1e-4f * (std::fabs(m.a) + std::fabs(m.d));
    return std::fabs(m.b) <= tol && std::fabs(m.c) <= tol;
}
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
int Px(float v) { return static_cast<int>(std::lround(Clamp(v, -kFar, kFar))); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string& error) {
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        error = std::string("cannot make a ") + std::to_string(width) + " x " + std::to_string(height) +
                " picture: " + SDL_GetError();
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    r->width_ = width;
    r->height_ = height;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->textures_ = std::make_unique<SdlTextureCache>(r->renderer_, true);
    r->text_ = std::make_unique<SdlTextCache>(r->renderer_, (std::filesystem::path(Application::contentPath()) / "Fonts").string());
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync, std::string& error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->window_ = window;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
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
    if (surface_) SDL_FreeSurface(surface_);
}

RenderStats SdlRenderer::stats() const {
    RenderStats s;
    s.frames = frame_;
    s.textRasterizations = text_ ? text_->rasterizations() : 0;
    s.textureUploads = textures_ ? textures_->uploads() : 0;
    s.drawCalls = drawCalls_;
    return s;
}

// ---------------------------------------------------------------------------------------
// Frame

void SdlRenderer::Render(Scene& scene) {
    lastScene_ = &scene;
    ++frame_;
    drawCalls_ = 0;
    textures_->SetFrame(frame_);
    text_->SetFrame(frame_);
    if (window_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawBlend(false);
    if (width_ <= 0 || height_ <= 0) {
        SDL_RenderPresent(renderer_);
        return;
    }
    if (width_ > 0 && height_ > 0) {
        letterbox_ = Letterbox::Fit(width_, height_);
        Rect cr = letterbox_.canvasRect();
        int x0 = Px(cr.x), x1 = Px(cr.x + cr.width);
        int y0 = Px(height_ - (cr.y + cr.height)), y1 = Px(height_ - cr.y);
        Clip full{0, 0, width_, height_};
        Clip canvas = Intersect({x0, y0, x1 - x0, y1 - y0}, full);
        float s = letterbox_.scale;
        // Canvas units (y up) to output pixels (y down).
        Affine canvasToPx{s, 0, 0, -s, letterbox_.x, height_ - letterbox_.y};

        occluder_ = nullptr;
        for (Transform* root : scene.roots())
            if (dynamic_cast<RectTransform*>(root)) FindOccluder(root, canvasToPx, true, 0, canvas);
        skipping_ = occluder_ != nullptr;

        SDL_Color bar = ToSdl(barColor);
        SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
        if (occluder_) {
            // Only the bars around the canvas need clearing.
            OutsideHole(full, canvas, [&](const Clip& c) {
                if (surface_) {
                    DirectFill(c, bar);
                } else {
                    SDL_Rect r{c.x, c.y, c.w, c.h};
                    SDL_RenderFillRect(renderer_, &r);
                }
            });
        } else if (surface_) {
            DirectFill(full, bar);
        } else {
            SDL_RenderClear(renderer_);
        }

        GameObject* camObject = scene.FindWithTag(Camera::kMainTag);
        Camera* cam = camObject ? camObject->GetComponent<Camera>() : nullptr;
        if (cam && !cam->enabled()) cam = nullptr;
        clipStack_.clear();
        masks_.clear();
        clip_ = canvas;
        SetClip(clip_);
        if (!occluder_) {
            SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::Hex(0x2B2350));
            bg.a = 255;
            if (surface_) {
                DirectFill(canvas, bg);
            } else if (!canvas.empty()) {
                SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
                SDL_Rect cr2{canvas.x, canvas.y, canvas.w, canvas.h};
                SDL_RenderFillRect(renderer_, &cr2);
            }
            // Without a main camera the world is seen as a default camera at the origin would see it.
            Affine worldToCanvas = cam ? cam->WorldToCanvasMatrix()
                                       : Affine{kCanvasHeight / 19.2f, 0, 0, kCanvasHeight / 19.2f, kCanvasWidth * 0.5f,
                                                kCanvasHeight * 0.5f};
            Affine worldToPx = canvasToPx * worldToCanvas;
            // The world first, the UI canvas over it.
            for (Transform* root : scene.roots())
                if (!dynamic_cast<RectTransform*>(root)) DrawNode(root, worldToPx, true);
        }
        for (Transform* root : scene.roots())
            if (dynamic_cast<RectTransform*>(root)) DrawNode(root, canvasToPx, true);
        SDL_RenderSetClipRect(renderer_, nullptr);
        occluder_ = nullptr;
        skipping_ = false;
    }
    SDL_RenderPresent(renderer_);
    if (frame_ % 120 == 0) {
        textures_->Sweep(frame_, kKeepFrames);
        text_->Sweep(frame_, kKeepFrames);
        for (auto it = materials_.begin(); it != materials_.end();)
            it = it->second.lastUsed + kKeepFrames < frame_ ? materials_.erase(it) : std::next(it);
    }
}

void SdlRenderer::DrawNode(Transform* t, const Affine& parentToPixels, bool root) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->destroyPending()) return;
    Affine m = root ? parentToPixels * t->WorldMatrix() : parentToPixels * t->LocalMatrix();
    if (!Finite(m)) return;
    RectTransform* rt = go->rectTransform();
    Rect r = rt ? rt->rect() : Rect{-50, -50, 100, 100};
    if (!Finite(r)) return;
    Mask* mask = go->GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;

    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (skipping_) {
            if (comp != occluder_) continue;
            skipping_ = false;
        }
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (auto* img = dynamic_cast<Image*>(g)) {
                if (!mask || mask->showMaskGraphic) DrawImage(*img, m, r);
            } else if (auto* label = dynamic_cast<Label*>(g)) {
                if (rt) DrawLabel(*label, m, r);
            }
        } else if (auto* sk = dynamic_cast<SkeletonPlayer*>(comp)) {
            DrawSkeleton(*sk, m);
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
            DrawSpriteRenderer(*sr, m);
        }
    }

    bool clips = mask && rt;
    if (clips) {
        Clip hole = PixelBounds(m, r);
        masks_.push_back({hole, clip_});
        clipStack_.push_back(clip_);
        clip_ = Intersect(clip_, hole);
        SetClip(clip_);
    }
    for (Transform* ch : t->children()) DrawNode(ch, m, false);
    if (clips) {
        clip_ = clipStack_.back();
        clipStack_.pop_back();
        masks_.pop_back();
        SetClip(clip_);
    }
}

void SdlRenderer::FindOccluder(Transform* t, const Affine& parentToPixels, bool root, int masks, const Clip& canvas) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->destroyPending()) return;
    Affine m = root ? parentToPixels * t->WorldMatrix() : parentToPixels * t->LocalMatrix();
    if (!Finite(m)) return;
    RectTransform* rt = go->rectTransform();
    Mask* mask = go->GetComponent<Mask>();
    bool clips = mask && mask->enabled() && rt;
    if (rt && masks == 0 && !clips) {
        Rect r = rt->rect();
        for (const auto& c : go->components())
            if (auto* img = dynamic_cast<Image*>(c.get()); img && img->enabled() && Covers(*img, m, r, canvas)) occluder_ = img;
    }
    for (Transform* ch : t->children()) FindOccluder(ch, m, false, masks + (clips ? 1 : 0), canvas);
}

bool SdlRenderer::Covers(Image& img, const Affine& m, const Rect& r, const Clip& canvas) {
    if (!(img.color.a >= 0.999f) || img.cornerRadius > 0 || img.preserveAspect || !AxisAligned(m) || !Finite(r)) return false;
    if (img.type == Image::Type::Filled && !(img.fillAmount >= 1)) return false;
    MaterialPtr mat = RenderMaterial(img);
    if (mat && mat->HasInt("_StencilComp") && mat->GetInt("_StencilComp") == 6) return false;
    if (const Sprite* sp = img.sprite().get()) {
        bool opaque = false;
        if (!sp->texture || !textures_->Get(sp->texture, mat && mat->shader() == "UI/Grayscale", &opaque) || !opaque)
            return false;
    }
    Clip b = PixelBounds(m, r);
    return b.x <= canvas.x && b.y <= canvas.y && b.x + b.w >= canvas.x + canvas.w && b.y + b.h >= canvas.y + canvas.h;
}

MaterialPtr SdlRenderer::RenderMaterial(Graphic& g) {
    MaterialEntry& e = materials_[g.GetInstanceID()];
    // Asked again only when the graphic was rebuilt (a cutout image makes a new copy each time).
    if (!e.material || e.dirty != g.dirty()) {
        e.material = g.GetMaterialForRendering();
        e.dirty = g.dirty();
    }
    e.lastUsed = frame_;
    return e.material;
}

template <class F>
void SdlRenderer::OutsideHole(const Clip& outer, const Clip& hole, F&& draw) {
    if (outer.empty()) return;
    if (hole.empty()) {
        draw(outer);
        return;
    }
    // Four bands around the hole that do not overlap, so a translucent overlay is even.
    int ox1 = outer.x + outer.w, oy1 = outer.y + outer.h, hx1 = hole.x + hole.w, hy1 = hole.y + hole.h;
    Clip pieces[4] = {
        {outer.x, outer.y, outer.w, hole.y - outer.y},  // above
        {outer.x, hy1, outer.w, oy1 - hy1},             // below
        {outer.x, hole.y, hole.x - outer.x, hole.h},    // left
        {hx1, hole.y, ox1 - hx1, hole.h},               // right
    };
    for (const Clip& p : pieces) {
        Clip c = Intersect(p, outer);
        if (!c.empty()) draw(c);
    }
}

void SdlRenderer::DrawImage(Image& img, const Affine& m, const Rect& r) {
    Color c = img.color;
    if (!(c.a > 0.002f)) return;
    MaterialPtr mat = RenderMaterial(img);
    bool grey = mat && mat->shader() == "UI/Grayscale";
    bool outsideMask = mat && mat->HasInt("_StencilComp") && mat->GetInt("_StencilComp") == 6;
    if (grey) c = Grey(c);

    auto draw = [&] {
        const Sprite* sp = img.sprite().get();
        Rect local = r;
        if (sp && img.preserveAspect && sp->rect.width > 0 && sp->rect.height > 0 && local.width > 0 && local.height > 0) {
            float k = std::min(local.width / sp->rect.width, local.height / sp->rect.height);
            float w = sp->rect.width * k, h = sp->rect.height * k;
            local = {local.x + (local.width - w) * 0.5f, local.y + (local.height - h) * 0.5f, w, h};
        }
        if (img.type == Image::Type::Filled) {
            float amount = Clamp01(std::isfinite(img.fillAmount) ? img.fillAmount : 0);
            if (amount <= 0) return;
            switch (img.fillMethod) {
                case Image::FillMethod::Horizontal: {
                    if (!sp && img.cornerRadius > 0) {
                        // A rounded bar grows as a pill; below two radii it is cut from one.
                        float radius = std::min(img.cornerRadius, local.height * 0.5f);
                        float fw = local.width * amount;
                        if (fw >= 2 * radius) {
                            FillRounded(m, {local.x, local.y, fw, local.height}, radius, c);
                        } else {
                            Clip saved = clip_;
                            clip_ = Intersect(clip_, PixelBounds(m, {local.x, local.y, fw, local.height}));
                            SetClip(clip_);
                            if (!clip_.empty())
                                FillRounded(m, {local.x, local.y, std::min(local.width, 2 * radius), local.height}, radius, c);
                            clip_ = saved;
                            SetClip(clip_);
                        }
                        return;
                    }
                    Rect part{local.x, local.y, local.width * amount, local.height};
                    if (sp) DrawSprite(sp, grey, m, part, c, {0, 0, amount, 1});
                    else FillQuad(m, part, c);
                    return;
                }
                case Image::FillMethod::Vertical: {
                    Rect part{local.x, local.y, local.width, local.height * amount};
                    if (sp) DrawSprite(sp, grey, m, part, c, {0, 0, 1, amount});
                    else FillQuad(m, part, c);
                    return;
                }
                case Image::FillMethod::Radial360: {
                    if (amount >= 1) break;  // whole: drawn as a simple image below
                    if (!sp) {
                        DrawRadial(nullptr, 1, 1, {0, 0, 1, 1}, m, local, c, amount, img.fillClockwise);
                        return;
                    }
                    SDL_Texture* tex = textures_->Get(sp->texture, grey);
                    int tw = 32, th = 32;
                    Rect src{0, 0, 32, 32};
                    if (tex) {
                        tw = sp->texture->width();
                        th = sp->texture->height();
                        src = {sp->rect.x, th - (sp->rect.y + sp->rect.height), sp->rect.width, sp->rect.height};
                    } else {
                        tex = textures_->Placeholder();
                    }
                    DrawRadial(tex, tw, th, src, m, local, c, amount, img.fillClockwise);
                    return;
                }
            }
        }
        if (sp) DrawSprite(sp, grey, m, local, c);
        else if (img.cornerRadius > 0) FillRounded(m, local, img.cornerRadius, c);
        else FillQuad(m, local, c);
    };

    if (outsideMask && !masks_.empty()) {
        MaskFrame f = masks_.back();
        Clip saved = clip_;
        OutsideHole(f.outer, f.hole, [&](const Clip& piece) {
            clip_ = piece;
            SetClip(clip_);
            draw();
        });
        clip_ = saved;
        SetClip(clip_);
        return;
    }
    if (!clip_.empty()) draw();
}

void SdlRenderer::DrawLabel(Label& label, const Affine& m, const Rect& r) {
    if (label.text().empty() || clip_.empty()) return;
    Color c = label.color;
    if (!(c.a > 0.002f)) return;
    MaterialPtr mat = RenderMaterial(label);
    if (mat && mat->shader() == "UI/Grayscale") c = Grey(c);
    float s = letterbox_.scale;
    float size = label.fontSize * s;
    // Below two pixels nothing would be readable (a tiny window): skip, do not rasterise.
    if (!(size >= 2)) return;
    if (!text_->FontAvailable(label.bold)) {
        DrawPlaceholderBox(m, r);
        return;
    }
    SdlTextCache::Key key;
    key.text = label.text();
    key.pixelSize = std::min(1000, static_cast<int>(std::lround(size)));
    key.bold = label.bold;
    key.wrapWidth = label.wrap ? std::max(1, static_cast<int>(std::lround(std::min(r.width * s, 16384.0f)))) : 0;
    key.align = label.alignment;
    SDL_Color col = ToSdl(c);
    key.rgb = (std::uint32_t(col.r) << 16) | (std::uint32_t(col.g) << 8) | col.b;
    const SdlTextCache::Image* ti = text_->Get(label.GetInstanceID(), key);
    if (!ti) return;
    // The text image at one pixel per pixel, placed in the label's rectangle.
    float tw = ti->width / s, th = ti->height / s;
    float x = r.x + (r.width - tw) * 0.5f, y = r.y + (r.height - th) * 0.5f;
    switch (label.alignment) {
        case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: x = r.x; break;
        case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: x = r.x + r.width - tw; break;
        default: break;
    }
    switch (label.alignment) {
        case TextAlign::TopLeft: case TextAlign::Top: case TextAlign::TopRight: y = r.y + r.height - th; break;
        case TextAlign::BottomLeft: case TextAlign::Bottom: case TextAlign::BottomRight: y = r.y; break;
        default: break;
    }
    DrawTexture(ti->texture, ti->width, ti->height, {0, 0, float(ti->width), float(ti->height)}, m, {x, y, tw, th},
                Color{1, 1, 1, c.a});
}

void SdlRenderer::DrawSkeleton(SkeletonPlayer& sk, const Affine& m) {
    if (clip_.empty()) return;
    for (const SkeletonDraw& d : sk.DrawItems()) {
        Affine dm = m * d.transform;
        if (!Finite(dm)) continue;
        DrawSprite(d.sprite, d.grey, dm, {-d.width * 0.5f, -d.height * 0.5f, d.width, d.height},
                   d.grey ? Grey(d.color) : d.color);
    }
}

void SdlRenderer::DrawSpriteRenderer(SpriteRenderer& sr, const Affine& m) {
    if (clip_.empty() || !sr.sprite()) return;
    Color c = sr.color;
    if (!(c.a > 0.002f)) return;
    bool grey = sr.material()->shader() == "UI/Grayscale";
    if (grey) c = Grey(c);
    Affine fm = m * Affine::TRS({0, 0}, 0, {sr.flipX ? -1.0f : 1.0f, sr.flipY ? -1.0f : 1.0f});
    DrawSprite(sr.sprite().get(), grey, fm, sr.localBounds(), c);
}

// ---------------------------------------------------------------------------------------
// Primitives

void SdlRenderer::DrawSprite(const Sprite* sp, bool grey, const Affine& m, Rect local, Color c, Rect uv) {
    bool opaque = false;
    const std::vector<std::uint32_t>* pixels = nullptr;
    SDL_Texture* tex = sp->texture ? textures_->Get(sp->texture, grey, &opaque, &pixels) : nullptr;
    if (!tex) {  // missing picture: the checks, impossible to mistake for art
        DrawTexture(textures_->Placeholder(), 32, 32, {0, 0, 32 * uv.width, 32 * uv.height}, m, local, c.WithAlpha(1));
        return;
    }
    int tw = sp->texture->width(), th = sp->texture->height();
    Rect sr = sp->rect;
    // Keep the sprite's rectangle inside its texture.
    float x0 = Clamp(sr.x, 0, float(tw)), y0 = Clamp(sr.y, 0, float(th));
    float x1 = Clamp(sr.x + sr.width, 0, float(tw)), y1 = Clamp(sr.y + sr.height, 0, float(th));
    if (x1 <= x0 || y1 <= y0) {
        x0 = 0; y0 = 0; x1 = float(tw); y1 = float(th);
    }
    float w = x1 - x0, h = y1 - y0;
    // uv runs bottom-up within the sprite; SDL source rectangles run top-down.
    Rect src{x0 + uv.x * w, th - (y0 + (uv.y + uv.height) * h), uv.width * w, uv.height * h};
    DrawTexture(tex, tw, th, src, m, local, c, opaque, pixels);
}

void SdlRenderer::SetDrawBlend(bool blend) {
    if (drawBlend_ == (blend ? 1 : 0)) return;
    drawBlend_ = blend ? 1 : 0;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderer::DrawTexture(SDL_Texture* tex, int texW, int texH, Rect src, const Affine& m, Rect local, Color c,
                              bool opaque, const std::vector<std::uint32_t>* pixels) {
    if (!tex || clip_.empty() || !Finite(local) || local.width <= 0 || local.height <= 0) return;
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
        if (d.x >= clip_.x + clip_.w || d.y >= clip_.y + clip_.h || d.x + d.w <= clip_.x || d.y + d.h <= clip_.y) return;
        if (surface_ && pixels && opaque && !flipH && !flipV && d.w == s.w && d.h == s.h && col.r == 255 &&
            col.g == 255 && col.b == 255 && col.a == 255) {
            Clip dc = Intersect({d.x, d.y, d.w, d.h}, clip_);
            ++drawCalls_;
            DirectCopy(pixels->data(), texW, s.x + (dc.x - d.x), s.y + (dc.y - d.y), dc);
            return;
        }
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        // An opaque picture drawn opaque is a plain copy: much cheaper than blending.
        SDL_SetTextureBlendMode(tex, opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        ++drawCalls_;
        int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
        if (flip) SDL_RenderCopyEx(renderer_, tex, &s, &d, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopy(renderer_, tex, &s, &d);
        return;
    }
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
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderer::FillQuad(const Affine& m, Rect local, Color c) {
    if (clip_.empty() || !Finite(local) || local.width <= 0 || local.height <= 0) return;
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    if (AxisAligned(m)) {
        Clip b = PixelBounds(m, local);
        Clip d = Intersect(b, clip_);
        if (d.empty()) return;
        ++drawCalls_;
        if (surface_ && col.a == 255) {
            DirectFill(d, col);
            return;
        }
        SetDrawBlend(col.a < 255);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_Rect rr{d.x, d.y, d.w, d.h};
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
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlRenderer::FillRounded(const Affine& m, Rect local, float radius, Color c) {
    if (clip_.empty() || !Finite(local) || local.width <= 0 || local.height <= 0) return;
    radius = std::min({radius, local.width * 0.5f, local.height * 0.5f});
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    if (!AxisAligned(m)) {
        // Turned panels: a polygon with a few segments per corner.
        constexpr int kSeg = 6;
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
                float a = (q * 90.0f + i * 90.0f / kSeg) * kPi / 180.0f;
                Vec2 p = m.Apply({centres[q].x + std::cos(a) * radius, centres[q].y + std::sin(a) * radius});
                v[n++] = {{Clamp(p.x, -kFar, kFar), Clamp(p.y, -kFar, kFar)}, col, {0, 0}};
            }
        int k = 0;
        for (int i = 1; i < n; ++i) {
            idx[k++] = 0;
            idx[k++] = i;
            idx[k++] = i + 1 < n ? i + 1 : 1;
        }
        SetDrawBlend(true);
        ++drawCalls_;
        SDL_RenderGeometry(renderer_, nullptr, v, n, idx, k);
        return;
    }
    Clip b = PixelBounds(m, local);
    int R = static_cast<int>(std::lround(radius * std::min(std::fabs(m.a), std::fabs(m.d))));
    R = std::min({R, b.w / 2, b.h / 2});
    if (R < 1) {
        FillQuad(m, local, c);
        return;
    }
    if (Intersect(b, clip_).empty()) return;
    SDL_Texture* disc = textures_->Disc(R, col.r, col.g, col.b);
    SetDrawBlend(col.a < 255);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    // Centre column, then the side strips between the corners: the pieces never overlap.
    SDL_Rect rects[3] = {{b.x + R, b.y, b.w - 2 * R, b.h}, {b.x, b.y + R, R, b.h - 2 * R}, {b.x + b.w - R, b.y + R, R, b.h - 2 * R}};
    for (const SDL_Rect& rr : rects)
        if (rr.w > 0 && rr.h > 0) {
            ++drawCalls_;
            if (surface_ && col.a == 255) DirectFill(Intersect({rr.x, rr.y, rr.w, rr.h}, clip_), col);
            else SDL_RenderFillRect(renderer_, &rr);
        }
    if (!disc) return;
    SDL_SetTextureColorMod(disc, 255, 255, 255);
    SDL_SetTextureAlphaMod(disc, col.a);
    SDL_Rect src[4] = {{0, 0, R, R}, {R, 0, R, R}, {0, R, R, R}, {R, R, R, R}};
    SDL_Rect dst[4] = {{b.x, b.y, R, R}, {b.x + b.w - R, b.y, R, R}, {b.x, b.y + b.h - R, R, R}, {b.x + b.w - R, b.y + b.h - R, R, R}};
    for (int i = 0; i < 4; ++i) {
        ++drawCalls_;
        SDL_RenderCopy(renderer_, disc, &src[i], &dst[i]);
    }
}

void SdlRenderer::DrawRadial(SDL_Texture* tex, int texW, int texH, Rect src, const Affine& m, Rect local, Color c,
                             float amount, bool clockwise) {
    if (clip_.empty() || !Finite(local) || local.width <= 0 || local.height <= 0) return;
    SDL_Color col = ToSdl(c);
    if (col.a == 0) return;
    // The sector from the top, turning clockwise (or the other way), cut out of the rectangle.
    float side = clockwise ? 1.0f : -1.0f;
    Vec2 ctr = local.Center();
    float hw = local.width * 0.5f, hh = local.height * 0.5f;
    float end = amount * 2 * kPi;
    auto angleOf = [&](Vec2 p) {
        float a = std::atan2(side * (p.x - ctr.x), p.y - ctr.y);
        return a < 0 ? a + 2 * kPi : a;
    };
    Vec2 cornersCw[4] = {{ctr.x + hw, ctr.y + hh}, {ctr.x + hw, ctr.y - hh}, {ctr.x - hw, ctr.y - hh}, {ctr.x - hw, ctr.y + hh}};
    Vec2 pts[7];
    int n = 0;
    pts[n++] = {ctr.x, ctr.y + hh};
    for (int i = 0; i < 4; ++i) {
        Vec2 corner = clockwise ? cornersCw[i] : cornersCw[3 - i];
        if (angleOf(corner) < end) pts[n++] = corner;
    }
    Vec2 dir{side * std::sin(end), std::cos(end)};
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
    for (int i = 1; i < n; ++i) {
        idx[k++] = 0;
        idx[k++] = i;
        idx[k++] = i + 1;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    SetDrawBlend(true);
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, tex, v, n + 1, idx, k);
}

void SdlRenderer::DrawPlaceholderBox(const Affine& m, Rect local) {
    FillQuad(m, local, Color{1, 0, 1, 0.55f});
    float e = std::min(local.width, local.height) * 0.08f;
    FillQuad(m, {local.x, local.y, local.width, e}, Color{0, 0, 0, 0.8f});
    FillQuad(m, {local.x, local.y + local.height - e, local.width, e}, Color{0, 0, 0, 0.8f});
}

// SDL's own software fill and copy stream past the processor's cache; the blending that
// follows over the same pixels then waits on memory. Plain stores keep the frame in cache,
// which makes a software frame several times faster. Queued SDL drawing runs first.
void SdlRenderer::DirectFill(const Clip& c, SDL_Color color) {
    Clip d = Intersect(c, {0, 0, width_, height_});
    if (d.empty()) return;
    SDL_RenderFlush(renderer_);
    std::uint32_t v = (std::uint32_t(color.a) << 24) | (std::uint32_t(color.r) << 16) | (std::uint32_t(color.g) << 8) | color.b;
    auto* base = static_cast<unsigned char*>(surface_->pixels);
    for (int y = d.y; y < d.y + d.h; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * surface_->pitch) + d.x, d.w, v);
}

void SdlRenderer::DirectCopy(const std::uint32_t* src, int srcWidth, int sx, int sy, Clip dst) {
    Clip d = Intersect(dst, {0, 0, width_, height_});
    if (d.empty()) return;
    sx += d.x - dst.x;
    sy += d.y - dst.y;
    SDL_RenderFlush(renderer_);
    auto* base = static_cast<unsigned char*>(surface_->pixels);
    for (int y = 0; y < d.h; ++y)
        std::copy_n(src + static_cast<std::size_t>(sy + y) * srcWidth + sx, d.w,
                    reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(d.y + y) * surface_->pitch) + d.x);
}

// ---------------------------------------------------------------------------------------
// Clipping

SdlRenderer::Clip SdlRenderer::Intersect(const Clip& a, const Clip& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

SdlRenderer::Clip SdlRenderer::PixelBounds(const Affine& m, Rect local) const {
    if (!Finite(local) || local.width <= 0 || local.height <= 0) return {};
    Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                 m.Apply({local.x, local.y + local.height}), m.Apply({local.x + local.width, local.y + local.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    int ix0 = Px(x0), ix1 = Px(x1), iy0 = Px(y0), iy1 = Px(y1);
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void SdlRenderer::SetClip(const Clip& c) {
    if (c.empty()) return;  // nothing is drawn under an empty clip anyway
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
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
    off->barColor = barColor;
    off->Render(*lastScene_);
    return off;
}

bool SdlRenderer::Capture(Texture& out, std::string& error) {
    if (window_) {
        auto off = RedrawOffscreen(error);
        return off && off->Capture(out, error);
    }
    out = Texture(surface_->w, surface_->h);
    auto& px = out.mutablePixels();
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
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
