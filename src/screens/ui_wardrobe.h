#pragma once
// The wardrobe: one outfit kind at a time (tabs shirt, pant, head) as a row of cards, a
// preview of the character on a skeleton of its own, the balance and the buy button.
// Tapping a card tries the outfit on; an owned one is worn at once, another can be bought
// with the ad currency. The level behind is hidden while it is open, and the campaign
// character is dressed in the worn outfits again when it closes. Where the balance is short of
// the picked outfit's price, a button beside the buy button offers a rewarded video for coins;
// an arrow at the row's right edge says more cards lie beyond it.
#include <cstdint>
#include <string>
#include <vector>

#include "outfits/skin_attachment.h"
#include "outfits/skin_list.h"
#include "screens/ui_skin_card.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIWardrobe : public UIBehaviour {
public:
    static constexpr const char* kNotEnough = "Not enough currency.";
    static constexpr const char* kPurchased = "Purchase successful.";
    static constexpr const char* kWatchAd = "Watch Ad to get more.";
    static constexpr const char* kVideoPlacement = "Wardrobe";
    static constexpr const char* kVideoThanks = "Coins added!";

    std::int32_t currentTabIndex = 0;
    Ref<UISkinCard> skinCard;  // the selected card, or none
    std::vector<Ref<Image>> listTabImage;
    std::vector<Ref<UISkinCard>> listSkinCard;  // the pool, reused by every tab
    SpritePtr tabNormal;
    SpritePtr tabSelect;
    Ref<Label> labelCurrency;
    Ref<Label> labelDescription;
    Ref<Button> buttonHome;
    Ref<Button> buttonHandler;
    Ref<Button> panelCurrency;
    Ref<RectTransform> tabParent;
    Ref<RectTransform> selectBorder;
    Ref<ScrollRect> skinScrollRect;
    std::string skinCardTemplate;  // template path of a card
    Ref<SkinAttachment> skinAttachment;
    std::vector<SkinListPtr> listSkinList;  // shirt, pant, head
    Ref<Button> buttonVideo;        // (layout) a rewarded video for coins, where the balance is short
    Ref<GameObject> scrollHint;     // (layout) shown while cards lie beyond the row's right edge
    float handlerBesideX = 0;       // (layout) the buy button's x while the video button shows beside it

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("tabNormal", tabNormal);
        v("tabSelect", tabSelect);
        v("labelCurrency", labelCurrency);
        v("labelDescription", labelDescription);
        v("buttonHome", buttonHome);
        v("buttonHandler", buttonHandler);
        v("panelCurrency", panelCurrency);
        v("tabParent", tabParent);
        v("selectBorder", selectBorder);
        v("skinScrollRect", skinScrollRect);
        v("skinCardTemplate", skinCardTemplate);
        v("skinAttachment", skinAttachment);
        v("buttonVideo", buttonVideo);
        v("scrollHint", scrollHint);
        v("handlerBesideX", handlerBesideX);
    }

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return false; }

    void Start() override { Build(); }
    void Open() override;
    void Close() override;

private:
    void Build();
    void UpdateDuzoziSkin();
    void ButtonTabCallback(int index);
    void AddTabButtonCallback(Button* button, int index);
    void UpdateAdCurrency();
    void UpdateListSkin(int index);
    void AddSkinCardCallback(UISkinCard* card, const Skin* skin);
    void SkinCardCallback(UISkinCard* card);
    void SelectSkin();
    void UpdateHandlerButton();
    void UpdateSelectBorder();
    void ButtonHandlerCallback();
    void PanelCurrencyCallback();
    void ButtonVideoCallback();
    void VideoWatched();
    void UpdateScrollHint(float deltaTime);
    void CloseFromButton() { Close(); }
    const SkinList* Catalogue(int index) const;

    bool built_ = false;
    float handlerAloneX_ = 0;  // the buy button's x as laid out
};

}  // namespace zedu
