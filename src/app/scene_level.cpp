// The panels of a playing level: the choice HUD (progress nodes, level numbers, the choose
// bar with its cards), the lose card and the revive offer.
#include "app/scene_parts.h"
#include "app/theme.h"
#include "campaign/ui_button_choice.h"
#include "campaign/ui_game.h"
#include "campaign/ui_lose.h"
#include "campaign/ui_revive.h"
#include "platform/anim/caption_strip.h"
#include "platform/anim/clip_player.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zedu {
namespace {

using E = Keyframe::Ease;

constexpr int kNodeCount = 10;     // at least as many as the longest level has stages
constexpr int kChoiceButtons = 3;  // the most choices a stage offers
constexpr float kCard = 300;
constexpr float kCardRadius = 40;
constexpr float kNode = 56;
constexpr float kCaptionBottom = 1370;  // up in the sky, below the progress bar: the friends stand lower

// Every state starts from the card's resting pose, so a state can follow any other.
AnimationClipPtr IdleClip() {
    auto clip = AnimationClip::Create("Idle", 0.01f);
    clip->Track("", ClipProperty::Scale, AnimationCurve::Constant(1))
        .Track("Face", ClipProperty::Alpha, AnimationCurve::Constant(1))
        .Track("Icon", ClipProperty::Alpha, AnimationCurve::Constant(1))
        .Track("Border", ClipProperty::Alpha, AnimationCurve::Constant(0))
        .Track("State", ClipProperty::Alpha, AnimationCurve::Constant(0))
        .Track("State", ClipProperty::Scale, AnimationCurve::Constant(0));
    return clip;
}

// The picked card pops forward.
AnimationClipPtr SelectedClip() {
    auto clip = AnimationClip::Create("Selected", 0.3f);
    clip->Track("", ClipProperty::Scale, {{0, 1}, {0.14f, 1.14f}, {0.3f, 1.08f}});
    return clip;
}

// The others shrink back and fade.
AnimationClipPtr UnselectClip() {
    auto clip = AnimationClip::Create("Unselect", 0.3f);
    clip->Track("", ClipProperty::Scale, {{0, 1}, {0.3f, 0.88f}})
        .Track("Face", ClipProperty::Alpha, {{0, 1}, {0.3f, 0.45f}})
        .Track("Icon", ClipProperty::Alpha, {{0, 1}, {0.3f, 0.4f}});
    return clip;
}

// The border lights up and the badge stamps onto the corner.
AnimationClipPtr ResultClip() {
    auto clip = AnimationClip::Create("Result", 0.45f);
    clip->Track("", ClipProperty::Scale, {{0, 1.08f}, {0.12f, 1.0f}, {0.3f, 1.08f}})
        .Track("Border", ClipProperty::Alpha, {{0, 0}, {0.15f, 1, E::Linear}})
        .Track("State", ClipProperty::Alpha, {{0, 0}, {0.1f, 1, E::Linear}})
        .Track("State", ClipProperty::Scale, {{0, 2.2f}, {0.25f, 0.9f}, {0.45f, 1.0f}})
        .Track("State", ClipProperty::Rotation, {{0, -30}, {0.25f, 0}});
    return clip;
}

Image* MakePicture(Scene& s, Transform* parent, const char* name, const theme::Place& at, SpritePtr sprite) {
    Image* img = theme::MakeShape(s, parent, name, at, Color{1, 1, 1, 1});
    img->SetSprite(std::move(sprite));
    return img;
}

UIButtonChoice* MakeChoiceButton(Scene& s, Transform* parent, int index) {
    GameObject* root = s.CreateUIObject("ButtonChoice" + std::to_string(index), parent);
    root->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {kCard, kCard});
    auto* lip = root->AddComponent<Image>();
    lip->color = theme::kCreamShade;
    theme::Round(lip, kCardRadius);
    lip->raycastTarget = true;
    root->AddComponent<Button>();

    GameObject* face = s.CreateUIObject("Face", root->transform());
    face->rectTransform()->Stretch({0, theme::kLip}, {0, 0});
    auto* faceImage = face->AddComponent<Image>();
    faceImage->color = theme::kCream;
    theme::Round(faceImage, kCardRadius);

    Image* icon = MakePicture(s, root->transform(), "Icon", {{0.5f, 0.5f}, {0, theme::kLip * 0.5f}, {220, 220}}, nullptr);
    icon->preserveAspect = true;
    Image* border = MakePicture(s, root->transform(), "Border", {{0.5f, 0.5f}, {0, 0}, {kCard + 20, kCard + 20}},
                                theme::Picture("UI/Game/BorderWrong"));
    border->type = Image::Type::Sliced;
    border->color.a = 0;
    Image* state = MakePicture(s, root->transform(), "State", {{1, 1}, {-28, -28}, {112, 112}},
                               theme::Picture("UI/Game/ResultWrong"));
    state->color.a = 0;
    state->transform()->SetLocalScale({0, 0, 1});

    auto* anim = root->AddComponent<ClipPlayer>();
    anim->AddClip(IdleClip());  // the default: played whenever the card is shown again
    anim->AddClip(SelectedClip());
    anim->AddClip(UnselectClip());
    anim->AddClip(ResultClip());

    auto* choice = root->AddComponent<UIButtonChoice>();
    choice->iconChoice = icon;
    choice->iconState = state;
    choice->borderState = border;
    choice->iconResult = {theme::Picture("UI/Game/ResultWrong"), theme::Picture("UI/Game/ResultRight")};
    choice->borderResult = {theme::Picture("UI/Game/BorderWrong"), theme::Picture("UI/Game/BorderRight")};
    return choice;
}

// A level number in a round badge at one end of the progress bar.
Label* MakeLevelBadge(Scene& s, Transform* parent, const char* name, float x, Color face, Color text) {
    Image* badge = theme::MakeShape(s, parent, name, {{0.5f, 0.5f}, {x, 0}, {120, 120}}, face, 60);
    Label* label = theme::MakeLabel(s, badge->transform(), "Label", "", {{0.5f, 0.5f}, {0, 2}, {120, 120}},
                                    theme::kFontBody, text, TextAlign::Center, true);
    return label;
}

void BuildHud(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIGame", &content);
    auto* hud = root->AddComponent<UIGame>();
    hud->content = content;

    // Progress: the level being played, one node per stage, the level that comes next.
    GameObject* progress = s.CreateUIObject("Progress", content->transform());
    progress->rectTransform()->Place({0.5f, 1}, {0, -190}, {960, 140});
    Image* track = theme::MakeShape(s, progress->transform(), "Track", {{0.5f, 0.5f}, {0, 0}, {860, 96}},
                                    theme::kNightDeep.WithAlpha(0.72f), theme::kRadiusPill);
    hud->labelCurrentStage = MakeLevelBadge(s, progress->transform(), "Current", -420, theme::kSun, theme::kInk);
    hud->labelNextStage = MakeLevelBadge(s, progress->transform(), "Next", 420, theme::kDusk, theme::kCream);
    GameObject* nodes = s.CreateUIObject("Nodes", track->transform());
    nodes->rectTransform()->Stretch();
    nodes->AddComponent<HorizontalLayout>()->spacing = 22;
    for (int i = 0; i < kNodeCount; ++i) {
        Image* node = theme::MakeShape(s, nodes->transform(), "Node" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {kNode, kNode}},
                                       Color{0, 0, 0, 0}, kNode * 0.5f);
        MakePicture(s, node->transform(), "Ring", {{0.5f, 0.5f}, {0, 0}, {kNode + 8, kNode + 8}}, theme::Picture("UI/Game/NodeRing"));
        hud->nodeStageArray.push_back(node);
    }

    // The choose bar: a soft tray with the cards side by side.
    GameObject* bar = s.CreateUIObject("ChooseBar", content->transform());
    bar->rectTransform()->Place({0.5f, 0}, {0, 330}, {1080, 440});
    theme::MakeShape(s, bar->transform(), "Tray", {{0.5f, 0.5f}, {0, 0}, {1040, 420}}, theme::kNightDeep.WithAlpha(0.55f),
                     theme::kRadiusLarge);
    GameObject* buttons = s.CreateUIObject("Buttons", bar->transform());
    buttons->rectTransform()->Stretch();
    buttons->AddComponent<HorizontalLayout>()->spacing = 36;
    for (int i = 0; i < kChoiceButtons; ++i) hud->listButton.push_back(MakeChoiceButton(s, buttons->transform(), i));
    bar->SetActive(false);
    hud->chooseBar = bar;

    // The story's words, just above the tray, readable while the cards are up.
    GameObject* strip = CaptionStrip::Create(s, content->transform(), nullptr, kCaptionBottom);
    hud->captionStrip = strip;
    hud->captionLabel = CaptionStrip::LabelOf(strip);

    // In front of the bar: once a card is picked it takes every tap over the bar.
    GameObject* block = s.CreateUIObject("BlockPanel", content->transform());
    block->rectTransform()->Place({0.5f, 0}, {0, 330}, {1080, 440});
    auto* catcher = block->AddComponent<Image>();
    catcher->color = Color{0, 0, 0, 0};
    catcher->raycastTarget = true;
    block->SetActive(false);
    hud->blockPanel = block;
}

void BuildLosePanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UILose", &content);
    root->AddComponent<UILose>()->content = content;

    GameObject* card = theme::MakePanel(s, content->transform(), "Card", {{0.5f, 0.5f}, {0, 40}, {820, 560}});
    MakePicture(s, card->transform(), "Badge", {{0.5f, 1}, {0, 0}, {200, 200}}, theme::Picture("UI/Game/ResultWrong"));
    theme::MakeLabel(s, card->transform(), "Title", "Oh no!", {{0.5f, 0.5f}, {0, 40}, {700, 120}}, theme::kFontTitle,
                     theme::kCoralShade, TextAlign::Center, true);
    theme::MakeLabel(s, card->transform(), "Message", "That was not the way to go.", {{0.5f, 0.5f}, {0, -90}, {700, 120}},
                     theme::kFontBody, theme::kInkSoft);
}

void BuildRevivePanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIRevive", &content);
    auto* revive = root->AddComponent<UIRevive>();
    revive->content = content;

    GameObject* card = theme::MakePanel(s, content->transform(), "Card", {{0.5f, 0.5f}, {0, 60}, {880, 1000}});
    theme::MakeLabel(s, card->transform(), "Title", "Second chance?", {{0.5f, 1}, {0, -110}, {800, 110}}, theme::kFontTitle,
                     theme::kInk, TextAlign::Center, true);
    theme::MakeLabel(s, card->transform(), "Message", "Watch a video and choose again.", {{0.5f, 1}, {0, -210}, {800, 80}},
                     theme::kFontBody, theme::kInkSoft);

    Image* well = theme::MakeShape(s, card->transform(), "Timer", {{0.5f, 0.5f}, {0, 20}, {300, 300}}, theme::kDusk, 150);
    Image* fill = MakePicture(s, well->transform(), "Fill", {{0.5f, 0.5f}, {0, 0}, {300, 300}}, theme::Picture("UI/Game/Disc"));
    fill->color = theme::kSun;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillAmount = 1;
    theme::MakeShape(s, well->transform(), "Hole", {{0.5f, 0.5f}, {0, 0}, {230, 230}}, theme::kCream, 115);
    revive->fillCircle = fill;
    revive->labelRemain = theme::MakeLabel(s, well->transform(), "Remain", "5", {{0.5f, 0.5f}, {0, 4}, {200, 200}},
                                           theme::kFontDisplay, theme::kInk, TextAlign::Center, true);

    revive->buttonAds = theme::MakeButton(s, card->transform(), "ButtonAds", "\xE2\x96\xB6  Watch video",
                                          {{0.5f, 0}, {0, 250}, {theme::kButtonWidth + 80, theme::kButtonHeight}},
                                          theme::ButtonStyle::Success);
    revive->buttonNoThank = theme::MakeButton(s, card->transform(), "ButtonNoThank", "No, thanks",
                                              {{0.5f, 0}, {0, 90}, {theme::kButtonWidth, 110}}, theme::ButtonStyle::Quiet);
    revive->buttonNoThank->gameObject()->SetActive(false);
}

}  // namespace

void BuildLevelPanels(SceneContext& ctx) {
    BuildHud(ctx);
    BuildLosePanel(ctx);
    BuildRevivePanel(ctx);
}

}  // namespace zedu
