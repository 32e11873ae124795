#include "app/scene_parts.h"
#include "app/theme.h"
#include "core/game_launcher.h"
#include "core/game_update.h"
#include "screens/ui_loading.h"
#include "platform/anim/skeleton_view.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "screens/ui_manager.h"

namespace zedu {

void BuildCoreObjects(SceneContext& ctx) {
    Scene& s = ctx.scene;
    // The launcher comes first so that its start-up step runs before any other object wakes.
    s.CreateGameObject("GameLauncher")->AddComponent<GameLauncher>();
    // The main camera looks at the world (levels); the UI camera sees the canvas.
    GameObject* mainCamera = s.CreateGameObject("Main Camera");
    mainCamera->SetTag(Camera::kMainTag);
    mainCamera->transform()->SetPosition({0, 0, -10});
    mainCamera->AddComponent<Camera>()->backgroundColor = theme::kNight;
    RenderSettings::SetBarColor(theme::kNightDeep);
    RenderSettings::SetClearColor(theme::kNight);
    GameObject* uiCamera = s.CreateGameObject("UICamera");
    uiCamera->SetTag("UICamera");
    uiCamera->AddComponent<Camera>()->LookAtCanvas();
    s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();

    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    ctx.canvas = canvas->transform();

    // The shared backdrop: dims what lies behind a blocking panel and takes its taps.
    GameObject* backdrop = ctx.Stretched("BlockRaycast", ctx.canvas);
    auto* dim = backdrop->AddComponent<Image>();
    dim->color = theme::kBackdrop;
    dim->raycastTarget = true;
    backdrop->AddComponent<Button>();
    backdrop->SetActive(false);

    GameObject* manager = s.CreateGameObject("UIManager");
    manager->AddComponent<UIManager>()->blockRaycastPanel = backdrop;
}

void BuildLoadingPanel(SceneContext& ctx) {
    // content/UI/UILoading.json: the background, the logo, the title, the bar and the hint.
    Instantiate("UI/UILoading", ctx.canvas);
}

}  // namespace zedu
