/*
 * Turns a tree of transforms into draw items by recursion. Build makes two passes over the roots,
 * first those without a RectTransform through the camera's matrix, then those with one through the
 * plain canvas matrix; BuildWorld walks a single tree. Walk composes matrices on the way down and
 * passes the result to each drawable through a DrawContext. The builder carries state between
 * calls, so source, material and mask are set around each object's draws.
 */
#include "platform/ui/scene_drawer.h"

#include <cmath>

#include "platform/base/canvas.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/drawable.h"
#include "platform/gfx/render_settings.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/ui/mask.h"

namespace zedu {
namespace {

bool Finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Without a camera the world is seen as a default camera at the origin would see it.
Affine WorldToCanvas(const Camera* cam) {
    // The default view puts the world origin in the canvas's centre and fits 19.2 world units into
    // its height.
    return cam ? cam->WorldToCanvasMatrix()
               : Affine{kCanvasHeight / 19.2f, 0, 0, kCanvasHeight / 19.2f, kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
}

}  // namespace

void SceneDrawer::Build(Scene& scene, int width, int height, DrawList& list) {
    builder_.Begin(list, width, height);
    list.barColor = RenderSettings::barColor();
    GameObject* camObject = scene.FindWithTag(Camera::kMainTag);
    Camera* cam = camObject ? camObject->GetComponent<Camera>() : nullptr;
    // A disabled camera counts as none, for the view and the background colour alike.
    if (cam && !cam->enabled()) cam = nullptr;
    list.background = (cam ? cam->backgroundColor : RenderSettings::clearColor()).WithAlpha(1);
    if (list.canvas.empty()) return;

    Affine worldToPx = builder_.canvasToPixels() * WorldToCanvas(cam);
    for (Transform* root : scene.roots())
        if (!root->gameObject()->rectTransform()) Walk(root, worldToPx, true, false);
    for (Transform* root : scene.roots())
        if (root->gameObject()->rectTransform()) Walk(root, builder_.canvasToPixels(), true, true);
    builder_.Finish();
}

void SceneDrawer::BuildWorld(Transform& root, const Camera* camera, int width, int height, DrawList& list) {
    builder_.Begin(list, width, height);
    list.barColor = RenderSettings::barColor();
    list.background = (camera ? camera->backgroundColor : RenderSettings::clearColor()).WithAlpha(1);
    if (list.canvas.empty()) return;
    Walk(&root, builder_.canvasToPixels() * WorldToCanvas(camera), true, false);
    builder_.Finish();
}

// A root starts from its world matrix, since BuildWorld may be given a transform that has parents;
// a child adds its local matrix to what its parent passed down. Returning early drops the whole
// subtree, which is how an inactive object hides its children.
void SceneDrawer::Walk(Transform* t, const Affine& parentToPixels, bool root, bool canvas) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->destroyPending()) return;
    DrawContext at;
    at.toPixels = root ? parentToPixels * t->WorldMatrix() : parentToPixels * t->LocalMatrix();
    if (!Finite(at.toPixels)) return;
    RectTransform* rt = go->rectTransform();
    at.hasRect = rt != nullptr;
    // Without a RectTransform the drawables get a 100 by 100 square centred on the object, and
    // hasRect tells them it is only a substitute.
    at.rect = rt ? rt->rect() : Rect{-50, -50, 100, 100};
    if (!Finite(at.rect)) return;
    Mask* mask = nullptr;
    // The mask is looked up before anything is drawn because the object's own drawables need
    // maskGraphicHidden. The first enabled one wins.
    for (const auto& c : go->components())
        if (c->HasRole(kRoleMask) && c->enabled()) {
            mask = static_cast<Mask*>(c.get());
            break;
        }
    at.maskGraphicHidden = mask && !mask->showMaskGraphic;
    builder_.SetSource(go->GetInstanceID(), canvas);

    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        if (c->HasRole(kRoleDrawable)) {
            auto* d = static_cast<Drawable*>(c.get());
            // Cleared before each drawable so that a material set by the previous one does not
            // carry over.
            builder_.SetMaterial(nullptr);
            d->AddDraws(builder_, at);
        }
    }
    builder_.SetMaterial(nullptr);

    // The clip is pushed after the object's own draws, so it applies to the children only, and it
    // needs a real rectangle.
    bool clips = mask && rt;
    if (clips) builder_.PushMask(at.toPixels, at.rect);
    for (Transform* ch : t->children()) Walk(ch, at.toPixels, false, canvas);
    if (clips) builder_.PopClip();
}

}  // namespace zedu
