#include "app/scene_parts.h"
#include "app/theme.h"
#include "core/game_launcher.h"
#include "core/game_update.h"
#include "core/ui_loading.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/render_settings.h"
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

namespace {

// The logo: Duzozi and Zedu pop in one after the other under a moon and three stars
// ("Start"), then breathe and twinkle ("Idle", looping).
void BuildLogo(SkeletonAnimation* sk) {
    struct Part {
        const char* name;
        const char* picture;
        Vec2 offset, size;
        float rotation;
    };
    const Part parts[] = {
        {"Moon", "UI/Logo/Moon", {-275, 165}, {220, 220}, 0},
        {"Star1", "UI/Logo/Star", {290, 190}, {88, 88}, 10},
        {"Star2", "UI/Logo/Star", {60, 240}, {58, 58}, -12},
        {"Star3", "UI/Logo/Star", {330, -130}, {50, 50}, 20},
        {"Duzozi", "UI/Logo/Duzozi", {-150, -20}, {360, 360}, 0},
        {"Zedu", "UI/Logo/Zedu", {150, -30}, {360, 360}, 0},
    };
    int order = 0;
    for (const Part& p : parts)
        sk->slots.push_back({p.name, p.picture, theme::Picture(p.picture), p.offset, p.size, p.rotation, order++});

    constexpr float kStart = 1.2f, kIdle = 2.0f;
    sk->state.AddAnimation("Start", kStart);
    sk->state.AddAnimation("Idle", kIdle);
    auto pop = [&](const char* slot, float at) {
        sk->AddKey("Start", slot, {at, {0, -40}, 0, {0.2f, 0.2f}, 0});
        sk->AddKey("Start", slot, {at + 0.4f, {0, 12}, 0, {1.12f, 1.12f}, 1});
        sk->AddKey("Start", slot, {at + 0.65f, {}, 0, {1, 1}, 1});
    };
    pop("Duzozi", 0.0f);
    sk->AddKey("Start", "Zedu", {0, {0, -40}, 0, {0.2f, 0.2f}, 0});
    pop("Zedu", 0.3f);
    sk->AddKey("Start", "Moon", {0, {-60, 0}, 0, {1, 1}, 0});
    sk->AddKey("Start", "Moon", {0.7f, {}, 0, {1, 1}, 1});
    const char* stars[] = {"Star1", "Star2", "Star3"};
    for (int i = 0; i < 3; ++i) {
        float at = 0.55f + 0.15f * i;
        sk->AddKey("Start", stars[i], {at, {}, -90, {0, 0}, 0});
        sk->AddKey("Start", stars[i], {at + 0.4f, {}, 0, {1, 1}, 1});
    }

    sk->AddKey("Idle", "Duzozi", {0, {}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Duzozi", {1.0f, {0, 16}, -3, {1, 1}, 1});
    sk->AddKey("Idle", "Duzozi", {kIdle, {}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Zedu", {0, {}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Zedu", {0.5f, {0, -4}, 0, {1.04f, 0.96f}, 1});
    sk->AddKey("Idle", "Zedu", {1.0f, {0, 14}, 2, {0.97f, 1.04f}, 1});
    sk->AddKey("Idle", "Zedu", {1.5f, {0, 4}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Zedu", {kIdle, {}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Moon", {0, {}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Moon", {1.0f, {0, 8}, 0, {1, 1}, 1});
    sk->AddKey("Idle", "Moon", {kIdle, {}, 0, {1, 1}, 1});
    for (int i = 0; i < 3; ++i) {
        float dip = 0.5f + 0.4f * i;
        sk->AddKey("Idle", stars[i], {0, {}, 0, {1, 1}, 1});
        sk->AddKey("Idle", stars[i], {dip, {}, 18, {0.72f, 0.72f}, 0.6f});
        sk->AddKey("Idle", stars[i], {dip + 0.5f, {}, 0, {1, 1}, 1});
        sk->AddKey("Idle", stars[i], {kIdle, {}, 0, {1, 1}, 1});
    }
}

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
    auto* skeleton = logo->AddComponent<SkeletonAnimation>();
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
