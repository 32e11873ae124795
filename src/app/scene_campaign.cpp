// The campaign's panels: the home hub over the loaded level and the level list (behind the
// level's own panels), and the win ribbon, the settings and the rating card (in front of
// them). Every button has a fixed name, so a scenario or a test taps it by its path.
#include <initializer_list>
#include <string>

#include "app/scene_parts.h"
#include "app/theme.h"
#include "audio/ui_rating.h"
#include "audio/ui_setting.h"
#include "campaign/ui_button_level.h"
#include "campaign/ui_home.h"
#include "campaign/ui_level.h"
#include "campaign/ui_win.h"
#include "platform/anim/clip_player.h"
#include "platform/base/application.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_view.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"

namespace zedu {
namespace {

using E = Keyframe::Ease;

constexpr const char* kLevelButtonTemplate = "UI/Campaign/ButtonLevel";
constexpr Vec2 kLevelButton{200, 212};

Image* MakePicture(Scene& s, Transform* parent, const std::string& name, const theme::Place& at, const std::string& picture) {
    Image* img = theme::MakeShape(s, parent, name, at, Color{1, 1, 1, 1});
    img->SetSprite(theme::Picture(picture));
    img->preserveAspect = true;
    return img;
}

// A round button with a picture on its face (the label is left empty).
Button* MakePictureButton(Scene& s, Transform* parent, const std::string& name, const std::string& picture, Vec2 anchor,
                          Vec2 position, theme::ButtonStyle style, float size) {
    Button* b = theme::MakeIconButton(s, parent, name, "", anchor, position, style, size);
    MakePicture(s, b->transform(), "Icon", {{0.5f, 0.5f}, {0, theme::kLip * 0.5f}, {size * 0.56f, size * 0.56f}}, picture);
    return b;
}

// A gentle, endless breathing of scale: draws the eye without nagging.
AnimationClipPtr PulseClip(const char* name, float period, float amount) {
    auto clip = AnimationClip::Create(name, period, true);
    clip->Track("", ClipProperty::Scale, {{0, 1}, {period * 0.5f, 1 + amount}, {period, 1}});
    return clip;
}

// ---- Level button template --------------------------------------------------------------

GameObject* BuildLevelButton(Scene& s, Transform* parent) {
    GameObject* root = s.CreateUIObject("ButtonLevel", parent);
    root->rectTransform()->Place({0.5f, 1}, {0, 0}, kLevelButton);
    auto* image = root->AddComponent<Image>();
    image->SetSprite(theme::Picture("UI/Campaign/LevelLocked"));  // a locked level keeps this look
    image->type = Image::Type::Sliced;
    image->raycastTarget = true;
    root->AddComponent<Button>();
    Label* label = theme::MakeLabel(s, root->transform(), "Label", "", {{0.5f, 0.5f}, {0, 8}, {190, 150}}, 80, theme::kInk,
                                    TextAlign::Center, true);
    label->wrap = false;
    Image* lock = MakePicture(s, root->transform(), "Lock", {{0.5f, 0.5f}, {0, 6}, {112, 112}}, "UI/Campaign/Lock");
    auto* button = root->AddComponent<UIButtonLevel>();
    button->labelLevel = label;
    button->buttonImage = image;
    button->iconLock = lock->gameObject();
    button->buttonNormal = theme::Picture("UI/Campaign/LevelNormal");
    button->buttonSelect = theme::Picture("UI/Campaign/LevelCurrent");
    return root;
}

TemplateRegistrar g_levelButton(kLevelButtonTemplate, [](Scene& s, Transform* parent) {
    s.BeginLoad();
    GameObject* root = BuildLevelButton(s, parent);
    s.EndLoad();
    return root;
});

// ---- Home --------------------------------------------------------------------------------

void BuildHome(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIHome", &content);
    auto* home = root->AddComponent<UIHome>();
    home->content = content;

    // Behind everything else on the hub: a tap anywhere on the level starts it.
    GameObject* tap = ctx.Stretched("TapToStart", content->transform());
    auto* catcher = tap->AddComponent<Image>();
    catcher->color = Color{0, 0, 0, 0};
    catcher->raycastTarget = true;
    home->buttonTapToStart = tap->AddComponent<Button>();

    // The top: the level's number on a dark pill, the settings on the right.
    GameObject* top = s.CreateUIObject("Top", content->transform());
    top->rectTransform()->Place({0.5f, 1}, {0, -150}, {1080, 160});
    Image* pill = theme::MakeShape(s, top->transform(), "LevelBadge", {{0.5f, 0.5f}, {0, 0}, {540, 132}},
                                   theme::kNightDeep.WithAlpha(0.78f), theme::kRadiusPill);
    home->labelLevel = theme::MakeLabel(s, pill->transform(), "Label", "Level 1", {{0.5f, 0.5f}, {0, 2}, {500, 120}},
                                        theme::kFontHeading + 6, theme::kCream, TextAlign::Center, true);
    home->buttonSetting = MakePictureButton(s, top->transform(), "ButtonSetting", "UI/Campaign/IconGear", {1, 0.5f},
                                            {-theme::kMargin - 70, 0}, theme::ButtonStyle::Quiet, 140);

    // The invitation, breathing above the bottom row.
    GameObject* hint = s.CreateUIObject("Hint", content->transform());
    hint->rectTransform()->Place({0.5f, 0}, {0, 640}, {760, 150});
    Image* hintBack = theme::MakeShape(s, hint->transform(), "Back", {{0.5f, 0.5f}, {0, 0}, {700, 130}},
                                       theme::kNightDeep.WithAlpha(0.7f), theme::kRadiusPill);
    MakePicture(s, hintBack->transform(), "Play", {{0, 0.5f}, {80, 0}, {72, 72}}, "UI/Campaign/IconPlay");
    theme::MakeLabel(s, hintBack->transform(), "Label", "Tap to start", {{0.5f, 0.5f}, {36, 2}, {560, 110}},
                     theme::kFontHeading, theme::kSun, TextAlign::Center, true);
    auto* pulse = hint->AddComponent<ClipPlayer>();
    pulse->AddClip(PulseClip("Pulse", 1.6f, 0.06f));

    // The bottom row: the level list, then the puzzle and the wardrobe when they are there.
    GameObject* row = s.CreateUIObject("Buttons", content->transform());
    row->rectTransform()->Place({0.5f, 0}, {0, 380}, {1080, 200});
    row->AddComponent<HorizontalLayout>()->spacing = 56;
    home->buttonLevel = MakePictureButton(s, row->transform(), "ButtonLevel", "UI/Campaign/IconLevels", {0.5f, 0.5f}, {},
                                          theme::ButtonStyle::Secondary, 180);
    home->buttonPuzzle = theme::MakeIconButton(s, row->transform(), "ButtonPuzzle", "\xE2\x9C\xA6", {0.5f, 0.5f}, {},
                                               theme::ButtonStyle::Success, 180);
    home->buttonCloths = theme::MakeIconButton(s, row->transform(), "ButtonCloths", "\xE2\x99\xA5", {0.5f, 0.5f}, {},
                                               theme::ButtonStyle::Danger, 180);
    auto caption = [&](Button* b, const char* text) {
        theme::MakeLabel(s, b->transform(), "Caption", text, {{0.5f, 0}, {0, -36}, {260, 56}}, theme::kFontSmall,
                         theme::kCream, TextAlign::Center, true);
    };
    caption(home->buttonLevel.Get(), "Levels");
    caption(home->buttonPuzzle.Get(), "Puzzle");
    caption(home->buttonCloths.Get(), "Wardrobe");
}

// ---- Level list --------------------------------------------------------------------------

void BuildLevelList(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UILevel", &content);
    auto* list = root->AddComponent<UILevel>();
    list->content = content;
    list->levelTemplate = kLevelButtonTemplate;

    theme::MakeBackground(s, content->transform());
    theme::MakeTitle(s, content->transform(), "Title", "Levels", {{0.5f, 1}, {0, -170}, {700, 120}});
    theme::MakeLabel(s, content->transform(), "Subtitle", "Pick any chapter you have reached",
                     {{0.5f, 1}, {0, -260}, {900, 60}}, theme::kFontSmall, theme::kCream.WithAlpha(0.75f));
    list->buttonClose = theme::MakeIconButton(s, content->transform(), "ButtonClose", "\xE2\x9C\x95", {1, 1},
                                              {-theme::kMargin - 60, -170}, theme::ButtonStyle::Danger, 120);

    // The scrolling grid: four buttons a row, hanging from the top of the view.
    GameObject* view = s.CreateUIObject("List", content->transform());
    view->rectTransform()->Stretch({40, 190}, {-40, -330});  // clear of the banner
    auto* viewImage = view->AddComponent<Image>();
    viewImage->color = Color{0, 0, 0, 0};
    viewImage->raycastTarget = true;  // drags anywhere in the view scroll it
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* grid = s.CreateUIObject("Levels", view->transform());
    grid->rectTransform()->Place({0.5f, 1}, {0, 0}, {1000, 2000}, {0.5f, 1});
    auto* layout = grid->AddComponent<GridLayout>();
    layout->columns = 4;
    layout->cellSize = kLevelButton;
    layout->spacing = {40, 44};
    layout->paddingTop = 30;
    layout->paddingBottom = 60;
    scroll->content = grid->rectTransform();
    list->levelContent = grid->rectTransform();
}

// ---- Win ---------------------------------------------------------------------------------

// The character's skeleton with only the animations that suit a celebration; Duzozi keeps
// the coming-soon wave first, where it is never drawn at random.
SkeletonDataPtr Celebrating(const std::string& path, std::initializer_list<const char*> keep) {
    SkeletonDataPtr source = SkeletonData::Load(path);
    if (!source) return nullptr;
    auto data = std::make_shared<SkeletonData>(*source);
    data->animations.clear();
    for (const char* name : keep)
        if (const SkeletonAnimationClip* clip = source->FindAnimation(name)) data->animations.push_back(*clip);
    return data;
}

SkeletonView* MakeCharacter(Scene& s, Transform* parent, const char* name, SkeletonDataPtr data) {
    GameObject* go = s.CreateUIObject(name, parent);
    go->rectTransform()->Place({0.5f, 0.5f}, {0, -390}, {640, 820}, {0.5f, 0});
    auto* view = go->AddComponent<SkeletonView>();
    view->scale = 1.35f;
    if (data) view->SetSkeletonData(std::move(data));
    return view;
}

AnimationClipPtr SpinClip() {
    auto clip = AnimationClip::Create("Spin", 24, true);
    clip->Track("", ClipProperty::Rotation, {{0, 0, E::Linear}, {24, -360, E::Linear}});
    return clip;
}

AnimationClipPtr RibbonInClip() {
    auto clip = AnimationClip::Create("RibbonIn", 0.45f);
    clip->Track("", ClipProperty::Scale, {{0, 0.3f}, {0.25f, 1.08f}, {0.45f, 1}});
    return clip;
}

void BuildWin(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIWin", &content);
    auto* win = root->AddComponent<UIWin>();
    win->content = content;

    Image* rays = MakePicture(s, content->transform(), "Rays", {{0.5f, 0.5f}, {0, 60}, {1400, 1400}}, "UI/Campaign/Rays");
    rays->gameObject()->AddComponent<ClipPlayer>()->AddClip(SpinClip());
    // Stars twinkling round the character, each on its own beat.
    struct Twinkle {
        Vec2 at;
        float size, period;
    };
    const Twinkle twinkles[] = {{{-380, 300}, 70, 1.3f}, {{400, 240}, 90, 1.7f}, {{-300, -80}, 56, 1.1f},
                                {{330, -160}, 64, 1.5f}, {{-420, 80}, 44, 1.9f}, {{430, 60}, 48, 1.2f}};
    int index = 0;
    for (const Twinkle& tw : twinkles) {
        Image* star = MakePicture(s, content->transform(), "Star" + std::to_string(index), {{0.5f, 0.5f}, tw.at, {tw.size, tw.size}},
                                  "UI/Campaign/RateStar");
        star->gameObject()->AddComponent<ClipPlayer>()->AddClip(PulseClip("Twinkle", tw.period, 0.25f));
        star->transform()->SetLocalRotation(index % 2 ? 12.0f : -10.0f);
        ++index;
    }
    win->zedu = MakeCharacter(s, content->transform(), "Zedu", Celebrating("Skeletons/Zedu", {"cheer", "happy", "jump"}));
    win->duzozi = MakeCharacter(s, content->transform(), "Duzozi",
                                Celebrating("Skeletons/Duzozi", {UIWin::kComingSoonAnimation, "cheer", "happy", "jump"}));

    GameObject* ribbon = s.CreateUIObject("Ribbon", content->transform());
    ribbon->rectTransform()->Place({0.5f, 0.5f}, {0, 520}, {1080, 240});
    auto* ribbonImage = ribbon->AddComponent<Image>();
    ribbonImage->SetSprite(theme::Picture("UI/Campaign/Ribbon"));
    ribbonImage->type = Image::Type::Sliced;
    ribbon->AddComponent<ClipPlayer>()->AddClip(RibbonInClip());
    win->ribbonLabel = theme::MakeLabel(s, ribbon->transform(), "Label", UIWin::kComplete, {{0.5f, 0.5f}, {0, 14}, {900, 140}},
                                        48, theme::kCream, TextAlign::Center, true);
    win->ribbonLabel->wrap = false;

    win->buttonNext = theme::MakeButton(s, content->transform(), "ButtonNext", "Next  \xE2\x96\xB6",
                                        {{0.5f, 0}, {0, 300}, {theme::kButtonWidth, theme::kButtonHeight}});
    auto* pulse = win->buttonNext->gameObject()->AddComponent<ClipPlayer>();
    pulse->AddClip(PulseClip("Pulse", 1.4f, 0.04f));
}

// ---- Settings ----------------------------------------------------------------------------

struct Switch {
    Button* button;
    Image* track;
    RectTransform* knob;
};

// One row of the settings card: an icon in its well, the setting's name, and its switch.
Switch MakeSwitchRow(Scene& s, Transform* card, const char* name, const char* caption, const char* icon, float y) {
    GameObject* row = s.CreateUIObject(name, card);
    row->rectTransform()->Place({0.5f, 1}, {0, y}, {760, 150});
    Image* well = theme::MakeShape(s, row->transform(), "Well", {{0, 0.5f}, {60, 0}, {116, 116}}, theme::kDusk, 58);
    MakePicture(s, well->transform(), "Icon", {{0.5f, 0.5f}, {0, 0}, {76, 76}}, icon);
    theme::MakeLabel(s, row->transform(), "Label", caption, {{0, 0.5f}, {150, 2}, {380, 100}, {0, 0.5f}}, theme::kFontHeading,
                     theme::kInk, TextAlign::Left, true);
    GameObject* track = s.CreateUIObject("Switch", row->transform());
    track->rectTransform()->Place({1, 0.5f}, {-100, 0}, {180, 96});
    auto* trackImage = track->AddComponent<Image>();
    trackImage->SetSprite(theme::Picture("UI/Campaign/SwitchOn"));
    trackImage->raycastTarget = true;
    auto* button = track->AddComponent<Button>();
    GameObject* knob = s.CreateUIObject("Knob", track->transform());
    knob->rectTransform()->Place({0.5f, 0.5f}, {UISetting::kKnobX, 2}, {84, 88});
    knob->AddComponent<Image>()->SetSprite(theme::Picture("UI/Campaign/Knob"));
    return {button, trackImage, knob->rectTransform()};
}

void BuildSettings(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UISetting", &content);
    auto* setting = root->AddComponent<UISetting>();
    setting->content = content;

    GameObject* card = theme::MakePanel(s, content->transform(), "Card", {{0.5f, 0.5f}, {0, 40}, {880, 760}});
    theme::MakeLabel(s, card->transform(), "Title", "Settings", {{0.5f, 1}, {0, -110}, {600, 110}}, theme::kFontTitle,
                     theme::kInk, TextAlign::Center, true);
    setting->buttonClose = theme::MakeIconButton(s, card->transform(), "ButtonClose", "\xE2\x9C\x95", {1, 1}, {-30, -30},
                                                 theme::ButtonStyle::Danger, 120);
    theme::MakeShape(s, card->transform(), "Divider", {{0.5f, 1}, {0, -200}, {720, 6}}, theme::kCreamShade, 3);
    Switch sound = MakeSwitchRow(s, card->transform(), "Sound", "Sound", "UI/Campaign/IconSound", -320);
    Switch vibrate = MakeSwitchRow(s, card->transform(), "Vibration", "Vibration", "UI/Campaign/IconVibrate", -500);
    setting->buttonSound = sound.button;
    setting->panelSoundImage = sound.track;
    setting->toggleSound = sound.knob;
    setting->buttonVibrate = vibrate.button;
    setting->panelVibrateImage = vibrate.track;
    setting->toggleVibrate = vibrate.knob;
    setting->panelEnabled = theme::Picture("UI/Campaign/SwitchOn");
    setting->panelDisable = theme::Picture("UI/Campaign/SwitchOff");
    theme::MakeLabel(s, card->transform(), "Version", "Zedu Tales " + Application::version(), {{0.5f, 0}, {0, 70}, {600, 50}}, theme::kFontSmall,
                     theme::kInkSoft);
}

// ---- Rating ------------------------------------------------------------------------------

void BuildRating(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIRating", &content);
    auto* rating = root->AddComponent<UIRating>();
    rating->content = content;

    GameObject* card = theme::MakePanel(s, content->transform(), "Card", {{0.5f, 0.5f}, {0, 40}, {900, 980}});
    GameObject* stars = s.CreateUIObject("Stars", card->transform());
    stars->rectTransform()->Place({0.5f, 1}, {0, -150}, {860, 160});
    stars->AddComponent<HorizontalLayout>()->spacing = 4;
    for (int i = 0; i < 5; ++i) {
        const float size = i == 2 ? 160.0f : (i == 1 || i == 3 ? 140.0f : 120.0f);
        MakePicture(s, stars->transform(), "Star" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {size, size}}, "UI/Campaign/RateStar");
    }
    theme::MakeLabel(s, card->transform(), "Title", "Enjoying the story?", {{0.5f, 1}, {0, -320}, {820, 110}},
                     theme::kFontTitle - 12, theme::kInk, TextAlign::Center, true);
    theme::MakeLabel(s, card->transform(), "Message", "A few stars help Zedu and Duzozi find new friends.",
                     {{0.5f, 1}, {0, -450}, {760, 140}}, theme::kFontBody, theme::kInkSoft);
    rating->buttonYes = theme::MakeButton(s, card->transform(), "ButtonYes", "Rate now",
                                          {{0.5f, 0}, {0, 260}, {theme::kButtonWidth + 60, theme::kButtonHeight}});
    rating->buttonLater = theme::MakeButton(s, card->transform(), "ButtonLater", "Later",
                                            {{0.5f, 0}, {0, 90}, {theme::kButtonWidth - 80, 116}}, theme::ButtonStyle::Quiet);
}

}  // namespace

void BuildHomePanels(SceneContext& ctx) {
    BuildHome(ctx);
    BuildLevelList(ctx);
}

void BuildResultPanels(SceneContext& ctx) {
    BuildWin(ctx);
    BuildSettings(ctx);
    BuildRating(ctx);
}

}  // namespace zedu
