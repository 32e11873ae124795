// The wardrobe: the outfit preview on its own skeleton, the tabs, the scrolling row of outfit
// cards (one card template, made once per outfit of the longest catalogue), the balance and
// the buy button. Every button has a fixed name, so a scenario or a test taps it by path:
// Content/ButtonHome, Content/Currency, Content/ButtonBuy, Content/Tabs/Tab0..2,
// Content/Cards/Row/Card0...
#include "app/scene_parts.h"
#include "app/theme.h"
#include "outfits/skin_attachment.h"
#include "outfits/skin_list.h"
#include "outfits/ui_skin_card.h"
#include "outfits/ui_wardrobe.h"
#include "platform/anim/skeleton_view.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"

namespace zedu {
namespace {

constexpr const char* kCardTemplate = "UI/Wardrobe/SkinCard";
constexpr Vec2 kCard{260, 320};

Image* MakePicture(Scene& s, Transform* parent, const std::string& name, const theme::Place& at, const std::string& picture) {
    Image* img = theme::MakeShape(s, parent, name, at, Color{1, 1, 1, 1});
    img->SetSprite(theme::Picture(picture));
    img->preserveAspect = true;
    return img;
}

GameObject* BuildSkinCard(Scene& s, Transform* parent) {
    GameObject* root = s.CreateUIObject("SkinCard", parent);
    root->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, kCard);
    auto* back = root->AddComponent<Image>();
    back->SetSprite(theme::Picture("UI/Wardrobe/CardNormal"));
    back->type = Image::Type::Sliced;
    back->raycastTarget = true;
    root->AddComponent<Button>();
    auto* card = root->AddComponent<UISkinCard>();
    card->skinBackground = back;
    card->normalSprite = theme::Picture("UI/Wardrobe/CardNormal");
    card->selectSprite = theme::Picture("UI/Wardrobe/CardSelect");
    card->iconSkin = MakePicture(s, root->transform(), "Icon", {{0.5f, 1}, {0, -122}, {190, 190}}, "UI/Wardrobe/Coin");
    GameObject* price = s.CreateUIObject("Price", root->transform());
    price->rectTransform()->Place({0.5f, 0}, {0, 54}, {240, 60});
    card->iconAdCurrency = MakePicture(s, price->transform(), "Coin", {{0, 0.5f}, {34, 0}, {48, 48}}, "UI/Wardrobe/Coin");
    card->labelAdCurrency = theme::MakeLabel(s, price->transform(), "Label", "", {{0.5f, 0.5f}, {0, 0}, {236, 56}},
                                             theme::kFontSmall + 2, theme::kInk, TextAlign::Center, true);
    return root;
}

TemplateRegistrar g_skinCard(kCardTemplate, [](Scene& s, Transform* parent) {
    s.BeginLoad();
    GameObject* root = BuildSkinCard(s, parent);
    s.EndLoad();
    return root;
});

Button* MakeTab(Scene& s, Transform* parent, int index, const char* icon, const char* caption) {
    GameObject* tab = s.CreateUIObject("Tab" + std::to_string(index), parent);
    tab->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {300, 150});
    auto* image = tab->AddComponent<Image>();
    image->SetSprite(theme::Picture("UI/Wardrobe/TabNormal"));
    image->type = Image::Type::Sliced;
    image->raycastTarget = true;
    auto* button = tab->AddComponent<Button>();
    MakePicture(s, tab->transform(), "Icon", {{0, 0.5f}, {78, 6}, {80, 80}}, icon);
    theme::MakeLabel(s, tab->transform(), "Label", caption, {{0.5f, 0.5f}, {40, 6}, {170, 70}}, theme::kFontSmall + 6,
                     theme::kCream, TextAlign::Center, true);
    return button;
}

}  // namespace

void BuildOutfitPanels(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIWardrobe", &content);
    auto* wardrobe = root->AddComponent<UIWardrobe>();
    wardrobe->content = content;
    wardrobe->tabNormal = theme::Picture("UI/Wardrobe/TabNormal");
    wardrobe->tabSelect = theme::Picture("UI/Wardrobe/TabSelect");
    wardrobe->skinCardTemplate = kCardTemplate;
    wardrobe->listSkinList = {SkinList::Load(SkinList::kShirtPath), SkinList::Load(SkinList::kPantPath),
                              SkinList::Load(SkinList::kHeadPath)};

    theme::MakeBackground(s, content->transform());
    theme::MakeTitle(s, content->transform(), "Title", "Wardrobe", {{0.5f, 1}, {0, -270}, {640, 120}});
    wardrobe->buttonHome = theme::MakeIconButton(s, content->transform(), "ButtonHome", "\xE2\x9C\x95", {0, 1},
                                                 {theme::kMargin + 60, -140}, theme::ButtonStyle::Danger, 120);

    // The balance: a pill with the coin; a tap explains how to earn more.
    GameObject* currency = s.CreateUIObject("Currency", content->transform());
    currency->rectTransform()->Place({1, 1}, {-theme::kMargin - 130, -140}, {260, 100});
    auto* pill = currency->AddComponent<Image>();
    pill->color = theme::kCounter;
    pill->cornerRadius = theme::kRadiusPill;
    pill->raycastTarget = true;
    wardrobe->panelCurrency = currency->AddComponent<Button>();
    MakePicture(s, currency->transform(), "Coin", {{0, 0.5f}, {50, 0}, {76, 76}}, "UI/Wardrobe/Coin");
    wardrobe->labelCurrency = theme::MakeLabel(s, currency->transform(), "Label", "0", {{0.5f, 0.5f}, {30, 2}, {170, 80}},
                                               theme::kFontHeading - 10, theme::kSun, TextAlign::Center, true);

    // The preview: Duzozi on a stage of light, on a skeleton of its own.
    theme::MakeShape(s, content->transform(), "Stage", {{0.5f, 0.5f}, {0, 320}, {640, 640}}, theme::kDusk.WithAlpha(0.55f),
                     320);
    theme::MakeShape(s, content->transform(), "Floor", {{0.5f, 0.5f}, {0, 45}, {440, 60}}, theme::kNightDeep.WithAlpha(0.6f),
                     theme::kRadiusPill);
    GameObject* preview = s.CreateUIObject("Preview", content->transform());
    preview->rectTransform()->Place({0.5f, 0.5f}, {0, 40}, {500, 640}, {0.5f, 0});
    auto* view = preview->AddComponent<SkeletonView>();
    view->scale = 1.2f;
    view->animationName = "idle";
    view->unscaledTime = true;  // the preview keeps breathing while an ad pauses the game
    view->SetSkeletonData("Skeletons/Duzozi");
    wardrobe->skinAttachment = preview->AddComponent<SkinAttachment>();

    wardrobe->labelDescription = theme::MakeLabel(s, content->transform(), "Description", "",
                                                  {{0.5f, 0.5f}, {0, -50}, {920, 130}}, theme::kFontBody - 6, theme::kCream);

    // Tabs, in catalogue order: shirt, pant, head.
    GameObject* tabs = s.CreateUIObject("Tabs", content->transform());
    tabs->rectTransform()->Place({0.5f, 0}, {0, 760}, {1000, 150});
    tabs->AddComponent<HorizontalLayout>()->spacing = 24;
    MakeTab(s, tabs->transform(), 0, "UI/Wardrobe/TabShirt", "Shirts");
    MakeTab(s, tabs->transform(), 1, "UI/Wardrobe/TabPant", "Pants");
    MakeTab(s, tabs->transform(), 2, "UI/Wardrobe/TabHead", "Hats");
    wardrobe->tabParent = tabs->rectTransform();

    // The card row: scrolls sideways inside its masked view.
    GameObject* cards = s.CreateUIObject("Cards", content->transform());
    cards->rectTransform()->Place({0.5f, 0}, {0, 490}, {1080, 340});
    auto* viewImage = cards->AddComponent<Image>();
    viewImage->color = Color{0, 0, 0, 0};
    viewImage->raycastTarget = true;  // a drag anywhere in the row scrolls it
    cards->AddComponent<Mask>();
    auto* scroll = cards->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* row = s.CreateUIObject("Row", cards->transform());
    row->rectTransform()->Place({0, 0.5f}, {0, 0}, {1080, 340}, {0, 0.5f});
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->spacing = 30;
    layout->padding = 50;
    layout->fitWidth = true;
    scroll->content = row->rectTransform();
    wardrobe->skinScrollRect = scroll;

    // The selection frame, moved onto the selected card.
    GameObject* frame = s.CreateUIObject("SelectBorder", content->transform());
    frame->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {280, 340});
    auto* frameImage = frame->AddComponent<Image>();
    frameImage->SetSprite(theme::Picture("UI/Wardrobe/Frame"));
    frameImage->type = Image::Type::Sliced;
    frame->SetActive(false);
    wardrobe->selectBorder = frame->rectTransform();

    wardrobe->buttonHandler = theme::MakeButton(s, content->transform(), "ButtonBuy", "Buy",
                                                {{0.5f, 0}, {0, 235}, {theme::kButtonWidth, theme::kButtonHeight}},
                                                theme::ButtonStyle::Success);
    wardrobe->buttonHandler->gameObject()->SetActive(false);
}

}  // namespace zedu
