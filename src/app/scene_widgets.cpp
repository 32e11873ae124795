// The shared widgets and the audio object: the cutout transition, the toast and GameAudio
// with its table. The two panels lie in front of every other panel, so this builder runs
// after the others.
#include "app/scene_parts.h"
#include "app/theme.h"
#include "audio/audio_table.h"
#include "audio/game_audio.h"
#include "platform/anim/clip_player.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/object/rect_transform.h"
#include "ui/ui_cutout.h"
#include "ui/ui_image_cutout.h"
#include "ui/ui_widget.h"

namespace zedu {
namespace {

using namespace theme;

// The hole is the panel's content: a square Mask that draws nothing itself. The overlay is
// its child and is drawn only outside it. Big enough to cover any window around the canvas
// wherever the hole is, so a hole of size 0 leaves the whole screen covered.
void BuildCutoutPanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* hole = nullptr;
    GameObject* root = ctx.PanelRoot("UICutout", &hole);
    hole->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {2000, 2000});
    hole->AddComponent<Mask>()->showMaskGraphic = false;

    GameObject* overlay = s.CreateUIObject("Overlay", hole->transform());
    overlay->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {8000, 8000});
    auto* image = overlay->AddComponent<UIImageCutout>();
    image->color = kTransition;
    image->raycastTarget = true;  // no taps reach the level while it closes

    auto* cutout = root->AddComponent<UICutout>();
    cutout->content = hole;
    cutout->panel = overlay->rectTransform();
}

// Pops up (a small overshoot), holds, and fades away: 2 s in all, the toast's lifetime.
AnimationClipPtr ToastClip() {
    using E = Keyframe::Ease;
    auto clip = AnimationClip::Create("Toast", 2.0f);
    clip->Track("Panel", ClipProperty::Scale, {{0, 0.7f}, {0.18f, 1.06f}, {0.3f, 1.0f}})
        .Track("Panel", ClipProperty::AnchoredPositionY, {{0, -40}, {0.3f, 0}})
        .Track("Panel", ClipProperty::Alpha, {{0, 0}, {0.15f, kToast.a, E::Linear}, {1.6f, kToast.a}, {2.0f, 0}})
        .Track("Panel/Message", ClipProperty::Alpha, {{0, 0}, {0.15f, 1, E::Linear}, {1.6f, 1}, {2.0f, 0}});
    return clip;
}

void BuildToastPanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIWidget", &content);
    auto* player = content->AddComponent<ClipPlayer>();
    player->playAutomatically = false;  // the toast starts it itself
    player->AddClip(ToastClip());

    Image* panel = MakeShape(s, content->transform(), "Panel", {{0.5f, 0.22f}, {0, 0}, {880, 160}}, kToast, kRadiusPill);
    Label* label = MakeLabel(s, panel->transform(), "Message", "", {}, 46, kCream);
    label->rectTransform()->Stretch({kSpaceL, kSpaceS}, {-kSpaceL, -kSpaceS});

    auto* toast = root->AddComponent<UIWidget>();
    toast->content = content;
    toast->messageLabel = label;
}

void BuildAudio(SceneContext& ctx) {
    auto* audio = ctx.scene.CreateGameObject("GameAudio")->AddComponent<GameAudio>();
    audio->listAudioData = AudioTable::Load();
}

}  // namespace

void BuildWidgets(SceneContext& ctx) {
    BuildAudio(ctx);
    BuildCutoutPanel(ctx);
    BuildToastPanel(ctx);
}

}  // namespace zedu
