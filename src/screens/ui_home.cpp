/*
 * Leads from the home panel to the others. Start wires the buttons that are assigned; the list,
 * settings, puzzle and wardrobe taps look up their panel in UIManager at that moment and do
 * nothing if there is none, while the start tap goes straight to GameManager. Opening another
 * panel doesn't close this one, so home stays open beneath it.
 */
#include "screens/ui_home.h"

#include "screens/ui_setting.h"
#include "campaign/game_manager.h"
#include "screens/ui_level.h"
#include "core/game_helper.h"
#include "screens/ui_wardrobe.h"
#include "platform/object/game_object.h"
#include "screens/ui_puzzle.h"
#include "screens/ui_manager.h"

namespace zedu {

void UIHome::Open() {
    // Set on each opening, before the content shows, so the number follows the current level.
    if (Label* label = labelLevel.Get()) label->SetText(GameHelper::CreateString("Level {0}", {GameManager::currentData()}));
    UIBehaviour::Open();
}

void UIHome::Start() {
    if (buttonLevel) GameHelper::AddListener(buttonLevel.Get(), Bind<&UIHome::OpenLevelList>(this));
    if (buttonSetting) GameHelper::AddListener(buttonSetting.Get(), Bind<&UIHome::OpenSetting>(this));
    if (buttonTapToStart) GameHelper::AddListener(buttonTapToStart.Get(), &GameManager::TapToStart);
    if (buttonPuzzle) GameHelper::AddListener(buttonPuzzle.Get(), Bind<&UIHome::OpenPuzzle>(this));
    if (buttonCloths) GameHelper::AddListener(buttonCloths.Get(), Bind<&UIHome::OpenWardrobe>(this));
}

void UIHome::OpenWardrobe() {
    if (UIWardrobe* wardrobe = UIManager::Get<UIWardrobe>()) wardrobe->Open();
}

void UIHome::OpenLevelList() {
    if (UILevel* list = UIManager::Get<UILevel>()) list->Open();
}

void UIHome::OpenPuzzle() {
    if (UIPuzzle* puzzle = UIManager::Get<UIPuzzle>()) puzzle->Open();
}

void UIHome::OpenSetting() {
    if (UISetting* setting = UIManager::Get<UISetting>()) setting->Open();
}

}  // namespace zedu
