#pragma once
// One outfit's card in the wardrobe's row: its icon, and its price with the currency sign,
// "SELECTED" on the worn background, or nothing for an outfit owned but not worn.
#include "outfits/skin.h"
#include "platform/callback.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zedu {

class UISkinCard : public Component {
public:
    static constexpr const char* kSelected = "SELECTED";

    Ref<Image> iconSkin;
    Ref<Image> iconAdCurrency;
    Ref<Image> skinBackground;
    Ref<Label> labelAdCurrency;
    SpritePtr normalSprite;
    SpritePtr selectSprite;

    template <class V>
    void Fields(V& v) {
        v("iconSkin", iconSkin);
        v("iconAdCurrency", iconAdCurrency);
        v("skinBackground", skinBackground);
        v("labelAdCurrency", labelAdCurrency);
        v("normalSprite", normalSprite);
        v("selectSprite", selectSprite);
    }

    // Shows `skin` and makes a tap call `callback` (and nothing set up before).
    void Init(const Skin* skin, const Action& callback);
    // The worn background (true) or the normal one.
    void SkinSelected(bool value);
    const Skin* skin() const { return skin_; }

private:
    const Skin* skin_ = nullptr;  // owned by its catalogue, which lives for the run
};

}  // namespace zedu
