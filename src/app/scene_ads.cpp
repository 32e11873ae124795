// Ads, remote configuration and analytics: their long-lived objects, the reward panel with
// its flying coins, and the local ad network's full-screen ad and banner.
#include "ads/ad_manager.h"
#include "ads/remote_config_control.h"
#include "ads/ui_reward_ad.h"
#include "ads/ui_reward_item.h"
#include "analytics/tracker_controller.h"
#include "app/scene_parts.h"
#include "app/theme.h"
#include "platform/anim/clip_player.h"
#include "platform/res/resources.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/object/rect_transform.h"

namespace zedu {
namespace {

using namespace theme;

// The template is registered under this name and the reward panel looks for its coins by it, so
// both use the one constant.
constexpr const char* kRewardItemTemplate = "Ads/RewardItem";

// One coin: it swells as it leaves the panel and shrinks a little as it reaches the counter.
TemplateRegistrar g_rewardItem(kRewardItemTemplate, [](Scene& s, Transform* parent) {
    GameObject* root = s.CreateUIObject("RewardItem", parent);
    root->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {96, 96});
    Image* coin = MakeShape(s, root->transform(), "Icon", {{0.5f, 0.5f}, {0, 0}, {96, 96}}, kSun, kRadiusPill);
    MakeShape(s, coin->transform(), "Shine", {{0.5f, 0.5f}, {-10, 10}, {44, 44}}, kSunLight, kRadiusPill);
    auto* item = root->AddComponent<UIRewardItem>();
    item->icon = coin;
    item->posCurve = {{0, 0.35f, Keyframe::Ease::Smooth}, {1, 1}};
    // Each key is a time and then a value: the coin starts at 0.6, peaks at 1.25 a quarter of the
    // way through and ends at 0.85.
    item->scaleCurve = {{0, 0.6f}, {0.25f, 1.25f}, {1, 0.85f}};
    // The same 0.6 as the first key of scaleCurve, so the coin does not jump in size when the
    // curve takes over.
    item->transform()->SetLocalScale({0.6f, 0.6f, 1});
    return root;
});

// The tracks name their targets by path from the object that holds the ClipPlayer, the panel's
// root. Renaming Content, Counter, Amount or Coin in the panel means changing the paths in both
// clips too.
AnimationClipPtr FadeInClip() {
    auto clip = AnimationClip::Create("UIPanelAdFadeIn", 0.35f);
    // The scale overshoots to 1.06 at 0.22 s and settles at 1 when the clip ends at 0.35 s; the
    // alpha is done earlier, at 0.2 s. The counter's back rises to the alpha of its own colour,
    // not to 1, so it ends looking as it was built.
    clip->Track("Content/Counter", ClipProperty::Scale, {{0, 0.6f}, {0.22f, 1.06f}, {0.35f, 1.0f}})
        .Track("Content/Counter", ClipProperty::Alpha, {{0, 0}, {0.2f, kCounter.a}})
        .Track("Content/Counter/Amount", ClipProperty::Alpha, {{0, 0}, {0.2f, 1}})
        .Track("Content/Counter/Coin", ClipProperty::Alpha, {{0, 0}, {0.2f, 1}});
    return clip;
}

// Starts from the values the fade-in ends on, scale 1 and the same alphas, so one can follow the
// other without a jump.
AnimationClipPtr FadeOutClip() {
    auto clip = AnimationClip::Create("UIPanelAdFadeOut", 0.8f);
    // The counter swells to 1.12 by 0.2 s, and the fade begins only at 0.3 s, so the swelling is
    // seen at full strength. From there it shrinks to 0.9 while it fades, both ending at 0.8 s.
    clip->Track("Content/Counter", ClipProperty::Scale, {{0, 1.0f}, {0.2f, 1.12f}, {0.8f, 0.9f}})
        .Track("Content/Counter", ClipProperty::Alpha, {{0.3f, kCounter.a}, {0.8f, 0}})
        .Track("Content/Counter/Amount", ClipProperty::Alpha, {{0.3f, 1}, {0.8f, 0}})
        .Track("Content/Counter/Coin", ClipProperty::Alpha, {{0.3f, 1}, {0.8f, 0}});
    return clip;
}

// What is drawn hangs under the content, which starts switched off, while the clip player and the
// panel component sit on the root, which stays active. The component is added last because it is
// given pointers to the parts made before it.
void BuildRewardPanel(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIRewardAd", &content);

    Image* counter = MakeShape(s, content->transform(), "Counter", {{1, 1}, {-230, -150}, {360, 112}}, kCounter, kRadiusPill);
    Image* coin = MakeShape(s, counter->transform(), "Coin", {{0, 0.5f}, {62, 0}, {80, 80}}, kSun, kRadiusPill);
    MakeShape(s, coin->transform(), "Shine", {{0.5f, 0.5f}, {-8, 8}, {36, 36}}, kSunLight, kRadiusPill);
    Label* amount = MakeLabel(s, counter->transform(), "Amount", "", {{0.5f, 0.5f}, {40, 0}, {230, 100}}, 56, kCream,
                              TextAlign::Right, true);

    // Made after the counter, so coins placed in here are drawn in front of it.
    GameObject* icons = ctx.Stretched("Icons", content->transform());

    auto* anim = root->AddComponent<ClipPlayer>();
    // Neither clip may start on its own when the scene wakes; the panel is handed the player
    // below.
    anim->playAutomatically = false;
    anim->AddClip(FadeInClip());
    anim->AddClip(FadeOutClip());

    auto* panel = root->AddComponent<UIRewardAd>();
    panel->content = content;
    panel->panelAnim = anim;
    panel->labelAdCurrency = amount;
    // The coin in the counter is the mark the flying coins head for, and its place follows the
    // counter if that is moved.
    panel->targetPoint = coin->rectTransform();
    panel->tweenContent = icons->rectTransform();
    panel->rewardTemplate = kRewardItemTemplate;
}

// The simulated network's ad: clearly an ad, with who serves it, what it is, how long it
// has left, and a close button (for a video from the start, for an interstitial at the end).
void BuildAdOverlay(SceneContext& ctx) {
    Scene& s = ctx.scene;
    // The root carries the AdOverlay component and stays active; the full-screen ad and the banner
    // are separate children, so either can be shown without the other.
    GameObject* root = ctx.Stretched("AdOverlay", ctx.canvas);

    GameObject* screen = ctx.Stretched("Screen", root->transform());
    auto* back = screen->AddComponent<Image>();
    back->color = kAdScreen;
    back->raycastTarget = true;  // nothing behind an ad takes a tap

    Image* card = MakeShape(s, screen->transform(), "Card", {{0.5f, 0.5f}, {0, 20}, {900, 1280}}, kAdCard, kRadiusLarge);
    // The offset of 220 is half the height of 440, which sets the band on the card's lower edge.
    MakeShape(s, card->transform(), "Band", {{0.5f, 0}, {0, 220}, {900, 440}}, kAdCardDeep, kRadiusLarge);
    Image* badge = MakeShape(s, card->transform(), "Badge", {{0, 1}, {110, -70}, {150, 76}}, kSun, 20);
    MakeLabel(s, badge->transform(), "Text", "Ad", {{0.5f, 0.5f}, {0, 0}, {150, 76}}, 46, kInk, TextAlign::Center, true);
    // Network, Format and Countdown start empty: their texts depend on the ad being shown, and the
    // overlay is given the labels to fill in.
    Label* network = MakeLabel(s, card->transform(), "Network", "", {{1, 1}, {-230, -70}, {400, 60}}, kFontSmall, kCream,
                               TextAlign::Right);
    MakeLabel(s, card->transform(), "Headline", "Sample advertisement", {{0.5f, 0.5f}, {0, 200}, {780, 260}}, kFontTitle,
              kCream, TextAlign::Center, true);
    Label* format = MakeLabel(s, card->transform(), "Format", "", {{0.5f, 0.5f}, {0, 20}, {780, 80}}, 48, kCream);
    Label* countdown = MakeLabel(s, card->transform(), "Countdown", "", {{0.5f, 0}, {0, 300}, {780, 90}}, 56, kCream,
                                 TextAlign::Center, true);

    GameObject* bar = s.CreateUIObject("Progress", card->transform());
    bar->rectTransform()->Place({0.5f, 0}, {0, 170}, {720, 28});
    auto* track = bar->AddComponent<Image>();
    track->color = kAdTrack;
    track->cornerRadius = kRadiusSmall;
    GameObject* fill = ctx.Stretched("Fill", bar->transform());
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->color = kSun;
    fillImage->cornerRadius = kRadiusSmall;
    // A filled image keeps its full rectangle and draws only the share given by fillAmount, so
    // progress never resizes the bar. It starts at 0, an empty track.
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    auto* progress = bar->AddComponent<ProgressBar>();
    progress->fill = fillImage;

    // A child of the screen, not of the card, so it keeps to the screen's corner; made after the
    // card, it also lies in front of it.
    Image* close = MakeShape(s, screen->transform(), "Close", {{1, 1}, {-110, -130}, {132, 132}}, kCream, kRadiusPill);
    // The button sits on this same object and needs its image to take the tap; otherwise the tap
    // would land on the screen's back behind it.
    close->raycastTarget = true;
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    MakeLabel(s, close->transform(), "Text", "\xC3\x97", {{0.5f, 0.5f}, {0, 4}, {132, 132}}, 72, kInk, TextAlign::Center,
              true);

    // The banner only shows; taps go through to the game.
    Image* bannerBack = MakeShape(s, root->transform(), "Banner", {{0.5f, 0}, {0, 75}, {1080, 150}}, kAdBanner);
    Image* bannerBadge = MakeShape(s, bannerBack->transform(), "Badge", {{0, 0.5f}, {70, 0}, {90, 54}}, kSun, 12);
    MakeLabel(s, bannerBadge->transform(), "Text", "Ad", {{0.5f, 0.5f}, {0, 0}, {90, 54}}, 32, kInk);
    MakeLabel(s, bannerBack->transform(), "Message", "Sample banner - LocalAdNetwork", {{0.5f, 0.5f}, {50, 0}, {820, 120}},
              40, kInk);

    // Hidden from the start, so nothing in them wakes before it is first shown.
    screen->SetActive(false);
    bannerBack->gameObject()->SetActive(false);

    // The overlay finds nothing by name: each part it drives is handed over here, so a part added
    // above has no effect on it until it is assigned too.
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
    // Built after the overlay, so the counter and its flying coins lie in front of the ad's screen
    // and banner on the canvas.
    BuildRewardPanel(ctx);
}

}  // namespace zedu
