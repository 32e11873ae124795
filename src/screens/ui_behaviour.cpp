/*
 * Keeps a panel's visibility and its place on UIManager's list in step: Open joins the list before
 * showing content, Close hides content before leaving, and isOpen searches that list.
 */
#include "screens/ui_behaviour.h"

#include <algorithm>

#include "screens/ui_manager.h"

namespace zedu {

void UIBehaviour::Awake() { UIManager::Install(this); }
void UIBehaviour::OnDestroy() { UIManager::Uninstall(this); }

void UIBehaviour::Open() {
    UIManager::Subscribe(this);
    if (content) content->SetActive(true);
}

void UIBehaviour::Close() {
    if (content) content->SetActive(false);
    UIManager::Unsubscribe(this);
}

bool UIBehaviour::isOpen() const {
    auto& l = UIManager::listBehaviourEnable();
    return std::find(l.begin(), l.end(), this) != l.end();
}

}  // namespace zedu
