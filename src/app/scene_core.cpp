#include "app/scene_parts.h"
#include "core/game_launcher.h"
#include "core/game_update.h"
#include "core/ui_loading.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/rect_transform.h"
#include "ui/ui_manager.h"

namespace zedu {

void BuildCoreObjects(SceneContext& ctx) {
    Scene& s = ctx.scene;
    // The launcher comes first so that its start-up step runs before any other object wakes.
    s.CreateGameObject("GameLauncher")->AddComponent<GameLauncher>();
    GameObject* uiCamera = s.CreateGameObject("UICamera");
    uiCamera->SetTag("UICamera");
    s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();

    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    ctx.canvas = canvas->transform();

    // The shared backdrop: dims what lies behind a blocking panel and takes its taps.
    GameObject* backdrop = ctx.Stretched("BlockRaycast", ctx.canvas);
    auto* dim = backdrop->AddComponent<Image>();
    dim->color = Color{0.05f, 0.04f, 0.12f, 0.62f};
    dim->raycastTarget = true;
    backdrop->AddComponent<Button>();
    backdrop->SetActive(false);

    GameObject* manager = s.CreateGameObject("UIManager");
    manager->AddComponent<UIManager>()->blockRaycastPanel = backdrop;
}

void BuildLoadingPanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UILoading", &content);
    auto* loading = root->AddComponent<UILoading>();
    loading->content = content;
    loading->estimate = 2.5f;

    GameObject* bg = ctx.Stretched("Background", content->transform());
    auto* bgImage = bg->AddComponent<Image>();
    bgImage->color = Color::Hex(0x2B2350);
    bgImage->raycastTarget = true;

    GameObject* logo = s.CreateUIObject("Logo", content->transform());
    logo->rectTransform()->Place({0.5f, 0.5f}, {0, 260}, {720, 480});
    auto* skeleton = logo->AddComponent<SkeletonAnimation>();
    skeleton->state.AddAnimation("Start", 1.2f);
    skeleton->state.AddAnimation("Idle", 2.0f);
    loading->logo = skeleton;

    GameObject* title = s.CreateUIObject("Title", content->transform());
    title->rectTransform()->Place({0.5f, 0.5f}, {0, -60}, {900, 140});
    auto* titleLabel = title->AddComponent<Label>();
    titleLabel->SetText("Zedu Tales");
    titleLabel->fontSize = 96;
    titleLabel->bold = true;
    titleLabel->color = Color::Hex(0xFFF4D6);

    GameObject* bar = s.CreateUIObject("Slider", content->transform());
    bar->rectTransform()->Place({0.5f, 0.0f}, {0, 360}, {760, 44});
    auto* track = bar->AddComponent<Image>();
    track->color = Color::Hex(0x463B78);
    track->cornerRadius = 22;
    GameObject* fill = ctx.Stretched("Fill", bar->transform());
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = Color::Hex(0xFFC94A);
    fillImage->cornerRadius = 22;
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fill = fillImage;
    progress->SetValue(0);
    loading->slider = progress;
}

}  // namespace zedu
