#include "app/scene_parts.h"
#include "app/theme.h"
#include "core/game_launcher.h"
#include "core/game_update.h"
#include "core/ui_loading.h"
#include "platform/anim/skeleton_view.h"
#include "platform/gfx/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/object/rect_transform.h"
#include "ui/ui_manager.h"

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

namespace {

// The logo: Duzozi and Zedu pop in one after the other under a moon and three stars
// ("Start"), then breathe and twinkle ("Idle", looping).
void BuildLogo(SkeletonView* sk) { sk->skeletonData = "Skeletons/Logo"; }

}  // namespace

void BuildLoadingPanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UILoading", &content);
    auto* loading = root->AddComponent<UILoading>();
    loading->content = content;
    loading->estimate = 2.5f;

    theme::MakeBackground(s, content->transform(), "Background");

    GameObject* logo = s.CreateUIObject("Logo", content->transform());
    logo->rectTransform()->Place({0.5f, 0.5f}, {0, 300}, {720, 480});
    auto* skeleton = logo->AddComponent<SkeletonView>();
    BuildLogo(skeleton);
    loading->logo = skeleton;

    Label* title = theme::MakeTitle(s, content->transform(), "Title", "Zedu Tales", {{0.5f, 0.5f}, {0, -40}, {960, 150}});
    title->fontSize = theme::kFontDisplay;
    theme::MakeLabel(s, content->transform(), "Subtitle", "Two friends, one story at a time",
                     {{0.5f, 0.5f}, {0, -140}, {960, 70}}, theme::kFontBody, Color::Hex(0xC9BFEA));

    GameObject* bar = s.CreateUIObject("Slider", content->transform());
    bar->rectTransform()->Place({0.5f, 0.0f}, {0, 360}, {760, 44});
    auto* track = bar->AddComponent<Image>();
    track->color = theme::kDusk;
    track->cornerRadius = theme::kRadiusPill;
    GameObject* fill = ctx.Stretched("Fill", bar->transform());
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = theme::kSun;
    fillImage->cornerRadius = theme::kRadiusPill;
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fill = fillImage;
    progress->SetValue(0);
    loading->slider = progress;
    theme::MakeLabel(s, content->transform(), "Hint", "Loading the story…", {{0.5f, 0.0f}, {0, 450}, {760, 60}},
                     theme::kFontSmall, theme::kCream.WithAlpha(0.75f));
}

}  // namespace zedu
