/*
 * Fills one level button and derives its look from the saved DataGame. InitUI sets the number and
 * the click once; UpdateUI adds no listener, so it can be repeated as progress changes.
 */
#include "screens/ui_button_level.h"

#include <string>

#include "campaign/game_manager.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "platform/ui/button.h"

namespace zedu {

void UIButtonLevel::InitUI(int level, Action callback) {
    if (Label* label = labelLevel.Get()) label->SetText(std::to_string(level));
    if (Button* button = GetComponent<Button>()) GameHelper::AddListener(button, callback);
    UpdateUI(level);
}

void UIButtonLevel::UpdateUI(int level) {
    const DataGame* data = GameData::Load<DataGame>();
    // Without saved data every level counts as locked and none as won. With levelHighest at 5,
    // level 4 is unlocked and won, 5 is unlocked but not won, and 6 is locked.
    const bool locked = !data || data->levelHighest < level;
    // A locked button keeps the sprite it has.
    if (!locked)
        if (Image* image = buttonImage.Get()) image->SetSprite(level == GameManager::currentData() ? buttonSelect : buttonNormal);
    if (GameObject* lock = iconLock.Get()) lock->SetActive(locked);
    if (GameObject* won = iconWon.Get()) won->SetActive(data && level < data->levelHighest);
    if (Label* label = labelLevel.Get()) {
        label->gameObject()->SetActive(true);
        label->color = locked ? colorNumberLocked : colorNumber;
    }
}

}  // namespace zedu
