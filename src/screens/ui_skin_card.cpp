/*
 * Fills a wardrobe card from a skin and the saved game, choosing between worn, owned and for sale.
 * Init can run again on the same card, so each branch sets the background, the label and the coin
 * afresh.
 */
#include "screens/ui_skin_card.h"

#include <algorithm>
#include <string>

#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/object/game_object.h"

namespace zedu {

void UISkinCard::Init(const Skin* skin, const Action& callback) {
    skin_ = skin;
    if (!skin) return;
    if (Image* icon = iconSkin.Get()) icon->SetSprite(skin->icon);
    const DataGame* data = GameData::Load<DataGame>();
    // One id is compared with all three worn slots, so the card needn't know its tab. Without
    // saved data the skin counts as neither worn nor owned and shows its price.
    const bool worn = data && (skin->id == data->skinHead || skin->id == data->skinShirt || skin->id == data->skinPant);
    Label* label = labelAdCurrency.Get();
    Image* coin = iconAdCurrency.Get();
    if (worn) {
        SkinSelected(true);
        if (label) label->SetText(kSelected);
        if (coin) coin->SetEnabled(false);
    } else {
        SkinSelected(false);
        const bool owned = data && std::find(data->skinUnlocked.begin(), data->skinUnlocked.end(), skin->id) !=
                                       data->skinUnlocked.end();
        if (coin) coin->SetEnabled(!owned);
        if (label) label->SetText(owned ? std::string() : std::to_string(skin->price));
    }
    if (Button* button = GetComponent<Button>()) {
        // Cards are reused for other skins; without the clear, a tap would also run the callbacks
        // of earlier fills.
        button->onClick.Clear();
        button->onClick.Add(callback);
    }
}

void UISkinCard::SkinSelected(bool value) {
    if (Image* back = skinBackground.Get()) back->SetSprite(value ? selectSprite : normalSprite);
}

}  // namespace zedu
