/*
 * Builds one button per level from a template in Start and refreshes them on each Open. The
 * buttons are stored in level order, so index 0 stands for level 1. Open disables the level
 * through GameManager and Close enables it again.
 */
#include "screens/ui_level.h"

#include <string>

#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"

namespace zedu {

void UILevel::Start() {
    listButtonLevel.clear();
    for (int level = 1; level <= GameManager::levelMax; ++level) {
        GameObject* copy = levelContent ? Instantiate(levelTemplate, levelContent.Get()) : nullptr;
        UIButtonLevel* button = copy ? copy->GetComponent<UIButtonLevel>() : nullptr;
        if (!button) {
            Log::Error("UILevel: the level button template \"" + levelTemplate + "\" gives no UIButtonLevel");
            if (copy) Destroy(copy);
            // The same template and parent would fail for the remaining levels too, so one error
            // is logged and the loop ends; buttons already made stay in the list.
            break;
        }
        copy->SetName("ButtonLevel" + std::to_string(level));
        copy->transform()->SetLocalScale({1, 1, 1});
        AddButtonCallback(button, level);
        listButtonLevel.emplace_back(button);
    }
    if (buttonClose) GameHelper::AddListener(buttonClose.Get(), Bind<&UILevel::CloseFromButton>(this));
}

void UILevel::AddButtonCallback(UIButtonLevel* buttonLevel, int level) {
    // The number is captured by value, as the click comes after the loop in Start has ended.
    buttonLevel->InitUI(level, [level] { GameManager::SelectLevel(level); });
}

void UILevel::Open() {
    for (std::size_t i = 0; i < listButtonLevel.size(); ++i)
        if (UIButtonLevel* b = listButtonLevel[i].Get()) b->UpdateUI(static_cast<int>(i) + 1);
    if (RectTransform* list = levelContent.Get()) list->anchoredPosition = {0, 0};
    UIBehaviour::Open();
    GameManager::EnableLevel(false);
}

void UILevel::Close() {
    GameManager::EnableLevel(true);
    UIBehaviour::Close();
}

}  // namespace zedu
