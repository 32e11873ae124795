/*
 * Runs the outfit shop: browsing by tab, trying on, buying, wearing, and earning coins by video.
 * Build makes one pool of cards, and UpdateListSkin refills it for the current tab. A tap on a
 * card sets skinCard, the selection that the buttons, the description and the border are redrawn
 * from. Owned skins are worn and saved at once, while others are only previewed until bought. Tab
 * order is fixed throughout as shirt, pant, head, both for the catalogues and for the saved slots.
 * Open and Close must pair up, since Close undoes the update, balance spot and level state that
 * Open set.
 */
#include "screens/ui_wardrobe.h"

#include <algorithm>
#include <cctype>

#include "ads/advertisement.h"
#include "analytics/data_analytics.h"
#include "analytics/tracking.h"
#include "audio/game_audio.h"
#include "campaign/game_manager.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "core/game_update.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/res/resources.h"
#include "screens/ui_manager.h"
#include "screens/ui_reward_ad.h"
#include "screens/ui_widget.h"

namespace zedu {

namespace {

using OutfitAction = Analytics::Feature_GAME_OUTFITS::ACTION_NAME;

bool Owns(const DataGame& data, const std::string& id) {
    return std::find(data.skinUnlocked.begin(), data.skinUnlocked.end(), id) != data.skinUnlocked.end();
}

// An empty text counts as blank. The character is taken as unsigned because isspace is undefined
// for negative values other than EOF.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Toast(const char* message) {
    if (UIWidget* toast = UIManager::Get<UIWidget>()) toast->Init(message);
}

}  // namespace

// Gives null for an index outside the list, and an entry may itself be null; callers treat both as
// an empty catalogue.
const SkinList* UIWardrobe::Catalogue(int index) const {
    if (index < 0 || index >= static_cast<int>(listSkinList.size())) return nullptr;
    return listSkinList[static_cast<std::size_t>(index)].get();
}

// Runs its body once, however often the screen opens, so listeners and cards are not added twice.
void UIWardrobe::Build() {
    if (built_) return;
    built_ = true;
    listTabImage.clear();
    if (RectTransform* tabs = tabParent.Get()) {
        const auto& children = tabs->children();
        // The list keeps one entry per child, null where a tab has no Image, so that an index
        // means the same tab here, in the callback and in the catalogues.
        listTabImage.resize(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            GameObject* tab = children[i]->gameObject();
            if (Button* button = tab->GetComponent<Button>()) AddTabButtonCallback(button, static_cast<int>(i));
            listTabImage[i] = tab->GetComponent<Image>();
        }
    }
    // The pool is as large as the biggest catalogue, so any tab fits without making cards later:
    // catalogues of 8, 12 and 5 skins give 12 cards.
    std::size_t poolSize = 0;
    for (const SkinListPtr& list : listSkinList)
        if (list) poolSize = std::max(poolSize, list->listSkin.size());
    Transform* row = skinScrollRect && skinScrollRect->content ? skinScrollRect->content.Get() : nullptr;
    listSkinCard.clear();
    for (std::size_t i = 0; row && i < poolSize; ++i) {
        GameObject* copy = Instantiate(skinCardTemplate, row);
        UISkinCard* card = copy ? copy->GetComponent<UISkinCard>() : nullptr;
        if (!card) {
            Log::Error("UIWardrobe: the card template \"" + skinCardTemplate + "\" gives no UISkinCard");
            if (copy) Destroy(copy);
            // The same template would fail again for each remaining card, so one error is logged
            // and the cards made so far are kept.
            break;
        }
        copy->SetName("Card" + std::to_string(i));  // a fixed name a scenario can tap
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->SetActive(false);
        listSkinCard.emplace_back(card);
    }
    if (buttonHome) GameHelper::AddListener(buttonHome.Get(), Bind<&UIWardrobe::CloseFromButton>(this));
    if (buttonHandler) GameHelper::AddListener(buttonHandler.Get(), Bind<&UIWardrobe::ButtonHandlerCallback>(this));
    if (panelCurrency) GameHelper::AddListener(panelCurrency.Get(), Bind<&UIWardrobe::PanelCurrencyCallback>(this));
    if (buttonVideo) GameHelper::AddListener(buttonVideo.Get(), Bind<&UIWardrobe::ButtonVideoCallback>(this));
    // The handler's own x must be read here, before UpdateHandlerButton first moves it beside the
    // video button.
    if (buttonHandler)
        if (RectTransform* rect = buttonHandler->gameObject()->rectTransform()) handlerAloneX_ = rect->anchoredPosition.x;
}

void UIWardrobe::AddTabButtonCallback(Button* button, int index) {
    GameHelper::AddListener(button, [this, index] { ButtonTabCallback(index); });
}

// The old tab is set to normal before the new one is selected, so tapping the current tab leaves
// it selected.
void UIWardrobe::ButtonTabCallback(int index) {
    if (index < 0 || index >= static_cast<int>(listTabImage.size())) return;
    if (currentTabIndex >= 0 && currentTabIndex < static_cast<int>(listTabImage.size()))
        if (Image* tab = listTabImage[static_cast<std::size_t>(currentTabIndex)].Get()) tab->SetSprite(tabNormal);
    if (Image* tab = listTabImage[static_cast<std::size_t>(index)].Get()) tab->SetSprite(tabSelect);
    // The selection points at a pooled card, which will show another skin after a tab change, so
    // it is dropped before the refill.
    skinCard = nullptr;
    if (index != currentTabIndex) {
        currentTabIndex = index;
        UpdateListSkin(index);
    }
    UpdateHandlerButton();
    UpdateSelectBorder();
    if (ScrollRect* scroll = skinScrollRect.Get()) {
        scroll->StopMovement();
        // Only the horizontal position goes back to the start; the vertical one is kept.
        Vec2 at = scroll->normalizedPosition();
        scroll->SetNormalizedPosition({0, at.y});
    }
}

void UIWardrobe::UpdateAdCurrency() {
    const DataGame* data = GameData::Load<DataGame>();
    if (Label* label = labelCurrency.Get()) label->SetText(std::to_string(data ? data->adCurrency : 0));
}

// Cards past the catalogue's end are hidden, so 5 skins in a pool of 12 leave 7 inactive, and a
// missing catalogue hides them all. Running it again for the same tab refreshes the worn and owned
// marks.
void UIWardrobe::UpdateListSkin(int index) {
    const SkinList* list = Catalogue(index);
    const std::size_t count = list ? list->listSkin.size() : 0;
    for (std::size_t a = 0; a < listSkinCard.size(); ++a) {
        UISkinCard* card = listSkinCard[a].Get();
        if (!card) continue;
        const bool shown = a < count;
        card->gameObject()->SetActive(shown);
        if (shown) AddSkinCardCallback(card, list->listSkin[a].get());
    }
}

void UIWardrobe::AddSkinCardCallback(UISkinCard* card, const Skin* skin) {
    // The callback holds a Ref and checks it on the tap, and the skin is read from the card at
    // that time.
    Ref<UISkinCard> ref(card);
    card->Init(skin, [this, ref] {
        if (UISkinCard* c = ref.Get()) SkinCardCallback(c);
    });
}

void UIWardrobe::SkinCardCallback(UISkinCard* card) {
    if (!card || !card->skin()) return;
    skinCard = card;
    // The preview wears the skin whether or not it is owned; the saved outfit changes only in the
    // branch below.
    if (SkinAttachment* preview = skinAttachment.Get()) preview->SetAttachment(*card->skin());
    UpdateHandlerButton();
    UpdateSelectBorder();
    const DataGame* data = GameData::Load<DataGame>();
    if (data && Owns(*data, card->skin()->id)) {
        SelectSkin();
        // A refill is needed because the card worn until now must lose its selected mark as well.
        UpdateListSkin(currentTabIndex);
    }
}

// Wears the selected skin in the slot of the current tab and saves. It doesn't check ownership, so
// callers must do so first. A tab outside 0 to 2 changes and saves nothing.
void UIWardrobe::SelectSkin() {
    UISkinCard* card = skinCard.Get();
    DataGame* data = GameData::Load<DataGame>();
    if (!card || !card->skin() || !data) return;
    const std::string& id = card->skin()->id;
    switch (currentTabIndex) {
        case 0: data->skinShirt = id; break;
        case 1: data->skinPant = id; break;
        case 2: data->skinHead = id; break;
        default: return;
    }
    GameData::Save<DataGame>();
}

void UIWardrobe::UpdateHandlerButton() {
    const UISkinCard* card = skinCard.Get();
    const Skin* skin = card ? card->skin() : nullptr;
    const DataGame* data = GameData::Load<DataGame>();
    // Nothing selected, or a skin already owned, hides both buttons. With a price of 50, a balance
    // of 50 shows the buy button alone in its own place, while 30 moves it aside and shows the
    // video button next to it.
    const bool buyable = skin && data && !Owns(*data, skin->id);
    const bool shortOfCoins = buyable && data->adCurrency < skin->price;
    if (buttonHandler) {
        buttonHandler->gameObject()->SetActive(buyable);
        if (RectTransform* rect = buttonHandler->gameObject()->rectTransform())
            rect->anchoredPosition.x = shortOfCoins && buttonVideo ? handlerBesideX : handlerAloneX_;
    }
    if (buttonVideo) buttonVideo->gameObject()->SetActive(shortOfCoins);
    if (Label* label = labelDescription.Get())
        label->SetText(skin && !Blank(skin->description) ? skin->description : std::string());
}

void UIWardrobe::UpdateSelectBorder() {
    RectTransform* border = selectBorder.Get();
    if (!border) return;
    UISkinCard* card = skinCard.Get();
    // The border becomes a child of the chosen card, so it scrolls along with it. With no
    // selection it is hidden and parked under the panel's content.
    Transform* parent = card ? card->transform() : (content ? content->transform() : nullptr);
    border->gameObject()->SetActive(card != nullptr);
    if (parent) border->SetParent(parent);
    // Set after the change of parent, so that zero means the new parent's origin.
    border->SetLocalPosition({0, 0, 0});
}

void UIWardrobe::ButtonHandlerCallback() {
    UISkinCard* card = skinCard.Get();
    DataGame* data = GameData::Load<DataGame>();
    if (!card || !card->skin() || !data) return;
    const Skin& skin = *card->skin();
    if (Owns(*data, skin.id)) return;  // already bought: never charge twice
    if (data->adCurrency < skin.price) {
        Toast(kNotEnough);
        return;
    }
    // The check above means the balance can't drop below zero: 50 coins and a price of 50 leave 0.
    data->adCurrency -= skin.price;
    data->skinUnlocked.push_back(skin.id);
    UpdateHandlerButton();
    UpdateAdCurrency();
    // The new skin is worn straight away, and the save in SelectSkin also stores the payment and
    // the unlock, so both must be made before it.
    SelectSkin();
    UpdateListSkin(currentTabIndex);
    Toast(kPurchased);
    GameAudio::PlaySound(GameAudio::kWardrobeBuy);
    // Counted after the new id was added: four entries report 1.
    if (DataAnalytics* stats = GameData::Load<DataAnalytics>())
        stats->UnlockOutfits(static_cast<std::int32_t>(data->skinUnlocked.size()) - 3);
    Tracking::Outfits(OutfitAction::_unlock, skin.id);
}

void UIWardrobe::PanelCurrencyCallback() { Toast(kWatchAd); }

void UIWardrobe::ButtonVideoCallback() {
    // Through the placement policy like every ad: it credits the coins, counts the ad and
    // reports it under this placement; without a video it says so itself.
    Advertisement::ShowRewardedVideo(Bind<&UIWardrobe::VideoWatched>(this), kVideoPlacement);
}

void UIWardrobe::VideoWatched() {
    // The new balance may cover the selected skin's price, in which case the video button goes and
    // the buy button returns to its own place.
    UpdateAdCurrency();
    UpdateHandlerButton();
    Toast(kVideoThanks);
}

// Called each frame while the screen is open, as dragging moves the row. The row must pass the
// view's right edge by more than 4 units: with the view ending at 1000, a row ending at 1003 shows
// no arrow and one at 1005 does.
void UIWardrobe::UpdateScrollHint(float) {
    GameObject* hint = scrollHint.Get();
    ScrollRect* scroll = skinScrollRect.Get();
    if (!hint || !scroll || !scroll->content) return;
    RectTransform* view = scroll->viewport ? scroll->viewport.Get() : scroll->gameObject()->rectTransform();
    if (!view) return;
    const Rect row = scroll->content->WorldRect(), shown = view->WorldRect();
    // Cards beyond the right edge: the arrow stays until the row has been dragged to its end.
    const bool more = row.x + row.width > shown.x + shown.width + 4;
    if (hint->activeSelf() != more) hint->SetActive(more);
}

// Dresses the preview from the saved outfit, so a skin tried on but not bought is gone when the
// screen opens again.
void UIWardrobe::UpdateDuzoziSkin() {
    SkinAttachment* preview = skinAttachment.Get();
    const DataGame* data = GameData::Load<DataGame>();
    if (!preview || !data) return;
    preview->WearOutfits(*data, Catalogue(2), Catalogue(0), Catalogue(1));  // catalogues: shirt, pant, head
}

void UIWardrobe::Open() {
    // Must come first: the calls below use the tabs, the cards and the handler's recorded x.
    Build();
    UIBehaviour::Open();
    UpdateDuzoziSkin();
    ButtonTabCallback(0);
    UpdateAdCurrency();
    // Not a repeat of the tab call, which skips the refill when tab 0 was already current; without
    // this line a reopened screen could show old marks.
    UpdateListSkin(0);
    UpdateHandlerButton();
    UpdateSelectBorder();
    GameManager::EnableLevel(false);
    Tracking::Outfits(OutfitAction::_interactive, "");
    GameUpdate::AddUpdate(Bind<&UIWardrobe::UpdateScrollHint>(this));
    // Coins earned here fly to this screen's own balance.
    if (UIRewardAd* reward = UIManager::Get<UIRewardAd>())
        reward->SetBalanceSpot(panelCurrency ? panelCurrency->gameObject()->rectTransform() : nullptr);
}

void UIWardrobe::Close() {
    if (GameUpdate::Peek()) GameUpdate::RemoveUpdate(Bind<&UIWardrobe::UpdateScrollHint>(this));
    // Gives the pill back, so that the reward counter chooses among its own places again once this
    // screen is closed.
    if (UIRewardAd* reward = UIManager::Get<UIRewardAd>()) reward->SetBalanceSpot(nullptr);
    GameManager::EnableLevel(true);
    UIBehaviour::Close();
    GameManager::UpdateDuzoziSkin();
}

}  // namespace zedu
