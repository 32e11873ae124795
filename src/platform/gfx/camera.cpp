/*
 * Converts points between world, canvas, viewport and screen space for an orthographic camera.
 * WorldToCanvasMatrix is the base: the viewport functions divide or multiply its canvas
 * coordinates by the canvas size, and the screen functions go through those with a letterbox
 * fitted to the Screen size at the moment of the call. A point therefore has to be converted again
 * after the window or the camera changes.
 */
#include "platform/gfx/camera.h"

#include "platform/base/application.h"
#include "platform/gfx/letterbox.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/rect_transform.h"

namespace zedu {

Camera* Camera::FindByTag(const char* tag) {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    GameObject* go = s->FindWithTag(tag);
    if (!go || !go->activeInHierarchy()) return nullptr;
    Camera* cam = go->GetComponent<Camera>();
    return cam && cam->enabled() ? cam : nullptr;
}

Camera* Camera::main() { return FindByTag(kMainTag); }

// Keeps the divisor in WorldToCanvasMatrix positive: a zero, negative or NaN size becomes 1e-6.
static float SafeSize(float s) { return s > 1e-6f ? s : 1e-6f; }

// k is canvas units per world unit: a size of 9.6 on a canvas 1920 high gives 1920 / 19.2 = 100.
// The inverse camera transform runs first, so the camera's own position lands on the canvas
// centre.
Affine Camera::WorldToCanvasMatrix() const {
    float k = kCanvasHeight / (2 * SafeSize(orthographicSize));
    Affine toCanvas{k, 0, 0, k, kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
    return toCanvas * transform()->WorldMatrix().Inverse();
}

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
    Vec2 c = WorldToCanvasMatrix().Apply(p.xy());
    return {c.x / kCanvasWidth, c.y / kCanvasHeight, p.z - transform()->position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec2 w = WorldToCanvasMatrix().Inverse().Apply({v.x * kCanvasWidth, v.y * kCanvasHeight});
    return {w.x, w.y, transform()->position().z + v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    Vec3 v = WorldToViewportPoint(p);
    Letterbox lb = Letterbox::Fit(Screen::width(), Screen::height());
    Vec2 s = lb.CanvasToScreen({v.x * kCanvasWidth, v.y * kCanvasHeight});
    return {s.x, s.y, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    Letterbox lb = Letterbox::Fit(Screen::width(), Screen::height());
    Vec2 c = lb.ScreenToCanvas(s.xy());
    return ViewportToWorldPoint({c.x / kCanvasWidth, c.y / kCanvasHeight, s.z});
}

// Half the canvas height as size makes k equal 1, and the centred position cancels the centre
// offset. The depth is kept.
void Camera::LookAtCanvas() {
    orthographicSize = kCanvasHeight * 0.5f;
    transform()->SetPosition({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, transform()->position().z});
    transform()->SetLocalRotation(0);
    transform()->SetLocalScale({1, 1, 1});
}

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                        Vec3& world) {
    if (!rect || !camera) return false;
    // Orthographic: the ray through the point is parallel to the view axis, so only the
    // plane's depth is taken from the rectangle.
    Vec3 p = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    world = {p.x, p.y, rect->position().z};
    return true;
}

}  // namespace zedu
