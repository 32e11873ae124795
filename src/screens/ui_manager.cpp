#include "screens/ui_manager.h"

#include <algorithm>

#include "core/game_helper.h"
#include "screens/campaign_screens.h"
#include "platform/ui/button.h"

namespace zedu {
namespace {
ResetRegistrar g_reset([] {
    UIManager::listBehaviourEnable.clear();
    UIManager::typeToBehaviour.clear();
});
}

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    if (Peek() == this) CampaignScreens::Listen(true);
}

void UIManager::OnDestroy() {
    if (Peek() == this) CampaignScreens::Listen(false);
    Singleton<UIManager>::OnDestroy();
}

void UIManager::Install(UIBehaviour* panel) {
    if (!panel) return;
    typeToBehaviour.emplace(std::type_index(typeid(*panel)), panel);
}

void UIManager::Uninstall(UIBehaviour* panel) {
    if (!panel) return;
    typeToBehaviour.erase(std::type_index(typeid(*panel)));
    // A destroyed panel cannot stay open: leaving it in the stack would leave a dangling entry.
    Unsubscribe(panel);
}

void UIManager::Subscribe(UIBehaviour* panel) {
    if (!panel) return;
    if (std::find(listBehaviourEnable.begin(), listBehaviourEnable.end(), panel) != listBehaviourEnable.end()) return;
    listBehaviourEnable.push_back(panel);
    UpdateBlockRaycastPanel();
}

void UIManager::Unsubscribe(UIBehaviour* panel) {
    auto it = std::find(listBehaviourEnable.begin(), listBehaviourEnable.end(), panel);
    if (it == listBehaviourEnable.end()) return;
    listBehaviourEnable.erase(it);
    UpdateBlockRaycastPanel();
}

void UIManager::UpdateBlockRaycastPanel() {
    UIManager* self = Peek();
    if (!self) self = Scene::Current() ? Scene::Current()->FindObjectOfType<UIManager>() : nullptr;
    GameObject* backdrop = self ? self->blockRaycastPanel.Get() : nullptr;
    if (!backdrop) return;
    UIBehaviour* blocker = nullptr;
    for (auto it = listBehaviourEnable.rbegin(); it != listBehaviourEnable.rend(); ++it)
        if ((*it)->blockOnEnable()) { blocker = *it; break; }
    if (!blocker) {
        backdrop->SetActive(false);
        return;
    }
    backdrop->SetActive(true);
    Transform* t = backdrop->transform();
    t->SetParent(blocker->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetAsFirstSibling();
}

void UIManager::CloseTop() {
    if (listBehaviourEnable.empty()) return;
    UIBehaviour* top = listBehaviourEnable.back();
    if (top->internalClose()) return;
    top->Close();
}

void UIManager::CloseAll() {
    for (int i = static_cast<int>(listBehaviourEnable.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(listBehaviourEnable.size())) continue;
        listBehaviourEnable[i]->Close();
    }
}

void UIManager::Start() {
    if (GameObject* backdrop = blockRaycastPanel.Get())
        if (auto* button = backdrop->GetComponent<Button>()) GameHelper::AddListener(button, &UIManager::CloseTop);
}

}  // namespace zedu
