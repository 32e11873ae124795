/*
 * Enters the screens' components in the registry, each under a string equal to its class name, and
 * then adds the scenario vocabulary that drives them. It creates no panels and looks none up; it
 * only records types and handlers. A new component that content has to name needs its own line
 * here as well as its header above.
 */
#include "screens/screen_types.h"

#include "platform/res/component_registry.h"
#include "screens/campaign_screens.h"
#include "screens/level_controller_owner.h"
#include "screens/ui_button_choice.h"
#include "screens/ui_button_level.h"
#include "screens/ui_button_puzzle_level.h"
#include "screens/ui_cutout.h"
#include "screens/ui_ending.h"
#include "screens/ui_game.h"
#include "screens/ui_grayscale.h"
#include "screens/ui_home.h"
#include "screens/ui_image_cutout.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_lose.h"
#include "screens/ui_parental_gate.h"
#include "screens/ui_pause.h"
#include "screens/ui_puzzle.h"
#include "screens/ui_puzzle_congratulations.h"
#include "screens/ui_puzzle_core.h"
#include "screens/ui_quit.h"
#include "screens/ui_rating.h"
#include "screens/ui_revive.h"
#include "screens/ui_reward_ad.h"
#include "screens/ui_reward_item.h"
#include "screens/ui_setting.h"
#include "screens/ui_skin_card.h"
#include "screens/ui_wardrobe.h"
#include "screens/ui_widget.h"
#include "screens/ui_win.h"

namespace zedu {

void RegisterScreenTypes() {
    // The string is the name content refers to, and it does not follow the class: renaming a class
    // leaves content working as long as its string stays, while changing a string cuts off content
    // that still uses the old one.
    RegisterComponent<LevelControllerOwner>("LevelControllerOwner");
    RegisterComponent<UIButtonChoice>("UIButtonChoice");
    RegisterComponent<UIButtonLevel>("UIButtonLevel");
    RegisterComponent<UIButtonPuzzleLevel>("UIButtonPuzzleLevel");
    RegisterComponent<UICutout>("UICutout");
    RegisterComponent<UIEnding>("UIEnding");
    RegisterComponent<UIGame>("UIGame");
    RegisterComponent<UIGrayscale>("UIGrayscale");
    RegisterComponent<UIHome>("UIHome");
    RegisterComponent<UIImageCutout>("UIImageCutout");
    RegisterComponent<UILevel>("UILevel");
    RegisterComponent<UILoading>("UILoading");
    RegisterComponent<UILose>("UILose");
    RegisterComponent<UIParentalGate>("UIParentalGate");
    RegisterComponent<UIPause>("UIPause");
    RegisterComponent<UIPuzzle>("UIPuzzle");
    RegisterComponent<UIPuzzleCongratulations>("UIPuzzleCongratulations");
    RegisterComponent<UIPuzzleCore>("UIPuzzleCore");
    RegisterComponent<UIQuit>("UIQuit");
    RegisterComponent<UIRating>("UIRating");
    RegisterComponent<UIRevive>("UIRevive");
    RegisterComponent<UIRewardAd>("UIRewardAd");
    RegisterComponent<UIRewardItem>("UIRewardItem");
    RegisterComponent<UISetting>("UISetting");
    RegisterComponent<UISkinCard>("UISkinCard");
    RegisterComponent<UIWardrobe>("UIWardrobe");
    RegisterComponent<UIWidget>("UIWidget");
    RegisterComponent<UIWin>("UIWin");
    // The finder behind `choose` looks up the HUD and the level each time it is asked, so it can
    // be registered before either exists. When no choices are on show it reports that as its
    // problem and returns no button.
    CampaignScreens::RegisterScenarioTargets();
    UIPuzzle::RegisterScenarioSteps();
}

}  // namespace zedu
