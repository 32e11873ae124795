// Ads, remote configuration and analytics: their long-lived objects, the reward panel (a
// document) and the local ad network's full-screen ad and banner.
#include "ads/ad_manager.h"
#include "ads/remote_config_control.h"
#include "analytics/tracker_controller.h"
#include "app/ad_overlay.h"
#include "app/scene_parts.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

constexpr Color kInk = Color::Hex(0x2B2350);
constexpr Color kCream = Color::Hex(0xFFF4D6);
constexpr Color kGold = Color::Hex(0xFFC94A);
constexpr Color kAdBack = Color::Hex(0x0E0C18);
constexpr Color kAdCard = Color::Hex(0x3B6FD9);
constexpr Color kAdCardDeep = Color::Hex(0x244A9E);
constexpr Color kBannerBack = Color::Hex(0xF4F1EA);

Label* AddLabel(Scene& s, const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, int fontSize,
                Color color, const std::string& text = {}) {
    GameObject* go = s.CreateUIObject(name, parent);
    go->rectTransform()->Place(anchor, pos, size);
    auto* label = go->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->SetText(text);
    return label;
}

Image* AddImage(Scene& s, const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size, Color color,
                float radius = 0) {
    GameObject* go = s.CreateUIObject(name, parent);
    go->rectTransform()->Place(anchor, pos, size);
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

// The simulated network's ad: clearly an ad, with who serves it, what it is, how long it
// has left, and a close button (for a video from the start, for an interstitial at the end).
void BuildAdOverlay(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* root = ctx.Stretched("AdOverlay", ctx.canvas);

    GameObject* screen = ctx.Stretched("Screen", root->transform());
    auto* back = screen->AddComponent<Image>();
    back->color = kAdBack;
    back->raycastTarget = true;  // nothing behind an ad takes a tap

    Image* card = AddImage(s, "Card", screen->transform(), {0.5f, 0.5f}, {0, 20}, {900, 1280}, kAdCard, 48);
    AddImage(s, "Band", card->transform(), {0.5f, 0}, {0, 220}, {900, 440}, kAdCardDeep, 48);
    Image* badge = AddImage(s, "Badge", card->transform(), {0, 1}, {110, -70}, {150, 76}, kGold, 20);
    Label* badgeText = AddLabel(s, "Text", badge->transform(), {0.5f, 0.5f}, {0, 0}, {150, 76}, 46, kInk, "Ad");
    badgeText->bold = true;
    Label* network = AddLabel(s, "Network", card->transform(), {1, 1}, {-230, -70}, {400, 60}, 34, kCream);
    network->alignment = TextAlign::Right;
    Label* headline = AddLabel(s, "Headline", card->transform(), {0.5f, 0.5f}, {0, 200}, {780, 260}, 84, kCream,
                               "Sample advertisement");
    headline->bold = true;
    Label* format = AddLabel(s, "Format", card->transform(), {0.5f, 0.5f}, {0, 20}, {780, 80}, 48, kCream);
    Label* countdown = AddLabel(s, "Countdown", card->transform(), {0.5f, 0}, {0, 300}, {780, 90}, 56, kCream);
    countdown->bold = true;

    GameObject* bar = s.CreateUIObject("Progress", card->transform());
    bar->rectTransform()->Place({0.5f, 0}, {0, 170}, {720, 28});
    auto* track = bar->AddComponent<Image>();
    track->color = Color::Hex(0x1A2F66);
    track->cornerRadius = 14;
    GameObject* fill = ctx.Stretched("Fill", bar->transform());
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = kGold;
    fillImage->cornerRadius = 14;
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fill = fillImage;

    Image* close = AddImage(s, "Close", screen->transform(), {1, 1}, {-110, -130}, {132, 132}, kCream, 66);
    close->raycastTarget = true;
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    Label* cross = AddLabel(s, "Text", close->transform(), {0.5f, 0.5f}, {0, 4}, {132, 132}, 72, kInk, "\xC3\x97");
    cross->bold = true;

    // The banner only shows; taps go through to the game.
    Image* bannerBack = AddImage(s, "Banner", root->transform(), {0.5f, 0}, {0, 75}, {1080, 150}, kBannerBack);
    Image* bannerBadge = AddImage(s, "Badge", bannerBack->transform(), {0, 0.5f}, {70, 0}, {90, 54}, kGold, 12);
    AddLabel(s, "Text", bannerBadge->transform(), {0.5f, 0.5f}, {0, 0}, {90, 54}, 32, kInk, "Ad");
    AddLabel(s, "Message", bannerBack->transform(), {0.5f, 0.5f}, {50, 0}, {820, 120}, 40, kInk,
             "Sample banner - LocalAdNetwork");

    // Hidden from the start, so nothing in them wakes before it is first shown.
    screen->SetActive(false);
    bannerBack->gameObject()->SetActive(false);

    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->screen = screen;
    overlay->banner = bannerBack->gameObject();
    overlay->formatLabel = format;
    overlay->networkLabel = network;
    overlay->countdownLabel = countdown;
    overlay->progress = progress;
    overlay->closeButton = closeButton;
}

}  // namespace

void BuildAds(SceneContext& ctx) {
    Scene& s = ctx.scene;
    // The remote values and the tracker first: the tracker starts remote configuration.
    s.CreateGameObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
    s.CreateGameObject("TrackerController")->AddComponent<TrackerController>();
    // The overlay before the ad manager, so the network has somewhere to draw from the start.
    BuildAdOverlay(ctx);
    s.CreateGameObject("AdManager")->AddComponent<AdManager>();
    // content/Ads/UIRewardAd.json; its coins are content/Ads/RewardItem.json.
    Instantiate("Ads/UIRewardAd", ctx.canvas);
}

}  // namespace zedu
