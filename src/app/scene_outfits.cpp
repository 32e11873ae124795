// The wardrobe, from content/UI/UIWardrobe.json: the outfit preview on its own skeleton, the
// tabs, the scrolling row of outfit cards (UI/Wardrobe/SkinCard.json, made once per outfit of
// the longest catalogue), the balance and the buy button. Every button has a fixed name, so a
// scenario or a test taps it by path: Content/ButtonHome, Content/Currency, Content/ButtonBuy,
// Content/Tabs/Tab0..2, Content/Cards/Row/Card0...
#include "app/scene_parts.h"
#include "outfits/skin_list.h"
#include "platform/res/resources.h"
#include "screens/ui_wardrobe.h"

namespace zedu {

void BuildOutfitPanels(SceneContext& ctx) {
    GameObject* root = Instantiate("UI/UIWardrobe", ctx.canvas);
    // The catalogues it shows, in the tabs' order: shirt, pant, head.
    if (auto* wardrobe = root ? root->GetComponent<UIWardrobe>() : nullptr)
        wardrobe->listSkinList = {SkinList::Load(SkinList::kShirtPath), SkinList::Load(SkinList::kPantPath),
                                  SkinList::Load(SkinList::kHeadPath)};
}

}  // namespace zedu
