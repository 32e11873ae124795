#include "screens/ui_cutout.h"

#include <algorithm>

#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "core/game_update.h"
#include "platform/base/application.h"
#include "platform/gfx/camera.h"
#include "platform/object/scene.h"

namespace zedu {

void UICutout::Awake() {
    UIBehaviour::Awake();
    if (content) cutout = content->rectTransform();
}

// The UI camera is the one the campaign found at start-up; without a campaign (tests of the
// cutout alone) we look it up here.
Camera* UICutout::FindUICamera() {
    if (Camera* camera = GameManager::UICamera().Get()) return camera;
    return Camera::FindByTag(Camera::kUITag);
}

namespace {
// Without a UI camera the canvas is where the screen shows it: fitted into the middle.
Vec3 ScreenToCanvas(Vec2 screen, float z) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float s = std::min(w / kCanvasWidth, h / kCanvasHeight);
    return {(screen.x - (w - kCanvasWidth * s) * 0.5f) / s, (screen.y - (h - kCanvasHeight * s) * 0.5f) / s, z};
}
}  // namespace

void UICutout::Init(float x, float y, float beginSize, float endSize, Action ended) {
    // The level's point as the player sees it, then where that lies on the UI.
    // Without a main camera the point is taken as a point of the UI.
    Vec3 p{x, y, 0};
    if (Camera* mainCamera = Camera::main()) {
        Vec3 screen = mainCamera->WorldToScreenPoint({x, y, 0});
        RectTransform* own = gameObject()->rectTransform();
        if (!ScreenPointToWorldPointInRectangle(own, screen.xy(), FindUICamera(), p))
            p = ScreenToCanvas(screen.xy(), own->position().z);
    }
    begin = {beginSize, beginSize};
    end = {endSize, endSize};
    onEnded = std::move(ended);
    if (cutout) cutout->SetPosition({p.x, p.y, transform()->position().z});
    // The overlay goes back to the middle of the screen, which in the UI's world is the
    // centre of the canvas (the panel's parent), wherever the hole went.
    if (panel) {
        Vec3 centre = transform()->parent() ? transform()->parent()->position()
                                            : Vec3{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, 0};
        panel->SetPosition({centre.x, centre.y, panel->position().z});
    }
    if (cutout) cutout->SetSize(begin);
    elapsed = 0;
    GameUpdate::AddUpdate(Bind(this, &UICutout::OnUpdate));
}

void UICutout::OnUpdate(float dt) {
    elapsed += dt;
    float t = Clamp01(elapsed / kShrinkTime);
    if (cutout) cutout->SetSize(begin + (end - begin) * t);
    if (elapsed < kShrinkTime) return;
    GameUpdate::RemoveUpdate(Bind(this, &UICutout::OnUpdate));
    GameHelper::Schedule(this, dt, Bind(this, &UICutout::Ended));
}

void UICutout::Ended() {
    // Taken out before the call: a callback that starts the next shrink keeps its own.
    Action cb = std::move(onEnded);
    onEnded = nullptr;
    if (cb) cb();
}

void UICutout::InitExtension(float x, float y, Action ended) {
    // Down to a 160-unit hole, a hold, then shut.
    Init(x, y, 2000, 160, [this, x, y, ended] {
        GameHelper::Schedule(this, kHoldTime, [this, x, y, ended] { Init(x, y, 160, 0, ended); });
    });
}

}  // namespace zedu
