/*
 * Keeps two lists in the session: one panel per exact type for lookup, and the open panels in
 * opening order. Subscribe and Unsubscribe change the second list and then re-place the shared
 * backdrop, so its position follows from the stack. A tap on the backdrop goes to CloseTop, which
 * leaves the decision to the top panel.
 */
#include "screens/ui_manager.h"

#include <algorithm>

#include "core/game_helper.h"
#include "screens/campaign_screens.h"
#include "platform/ui/button.h"

namespace zedu {

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    // Only the instance that holds the singleton listens, so a duplicate manager does not register
    // the screens a second time.
    if (Peek() == this) CampaignScreens::Listen(true);
}

void UIManager::OnDestroy() {
    // Tested before the base OnDestroy runs, while this instance can still be recognised as the
    // singleton.
    if (Peek() == this) CampaignScreens::Listen(false);
    Singleton<UIManager>::OnDestroy();
}

void UIManager::Install(UIBehaviour* panel) {
    if (!panel) return;
    const std::type_index type(typeid(*panel));
    auto& panels = typeToBehaviour();
    if (std::none_of(panels.begin(), panels.end(), [&](const auto& entry) { return entry.first == type; }))
        panels.emplace_back(type, panel);
}

void UIManager::Uninstall(UIBehaviour* panel) {
    if (!panel) return;
    const std::type_index type(typeid(*panel));
    std::erase_if(typeToBehaviour(), [&](const auto& entry) { return entry.first == type; });
    // A destroyed panel cannot stay open: leaving it in the stack would leave a dangling entry.
    Unsubscribe(panel);
}

void UIManager::Subscribe(UIBehaviour* panel) {
    if (!panel) return;
    auto& open = listBehaviourEnable();
    // A panel already in the stack keeps its place; subscribing again does not raise it.
    if (std::find(open.begin(), open.end(), panel) != open.end()) return;
    open.push_back(panel);
    UpdateBlockRaycastPanel();
}

void UIManager::Unsubscribe(UIBehaviour* panel) {
    auto& open = listBehaviourEnable();
    auto it = std::find(open.begin(), open.end(), panel);
    if (it == open.end()) return;
    open.erase(it);
    UpdateBlockRaycastPanel();
}

void UIManager::UpdateBlockRaycastPanel() {
    UIManager* self = Peek();
    // Panels may subscribe before the manager has claimed the singleton, so the scene is searched
    // as well.
    if (!self) self = Scene::Current() ? Scene::Current()->FindObjectOfType<UIManager>() : nullptr;
    GameObject* backdrop = self ? self->blockRaycastPanel.Get() : nullptr;
    if (!backdrop) return;
    UIBehaviour* blocker = nullptr;
    const auto& open = listBehaviourEnable();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->blockOnEnable()) { blocker = *it; break; }
    if (!blocker) {
        backdrop->SetActive(false);
        return;
    }
    backdrop->SetActive(true);
    Transform* t = backdrop->transform();
    // Reparenting moves the backdrop along with the blocker; as first sibling it lies behind the
    // blocker's other children.
    t->SetParent(blocker->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetAsFirstSibling();
}

void UIManager::CloseTop() {
    UIBehaviour* top = Top();
    if (!top) return;
    if (top->internalClose()) return;
    top->Close();
}

void UIManager::CloseAll() {
    // A panel that closes may close others; the list is read afresh at each step.
    const auto& open = listBehaviourEnable();
    for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i) {
        // With three open, if closing index 2 also removes index 1, the size is 1: index 1 is
        // skipped and index 0 still gets closed.
        if (i >= static_cast<int>(open.size())) continue;
        open[i]->Close();
    }
}

void UIManager::Start() {
    if (GameObject* backdrop = blockRaycastPanel.Get())
        if (auto* button = backdrop->GetComponent<Button>()) GameHelper::AddListener(button, &UIManager::CloseTop);
}

}  // namespace zedu
