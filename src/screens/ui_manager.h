#pragma once
// Finds panels by their exact type, keeps the stack of open panels and puts the shared
// blocking backdrop behind the topmost panel that asks for it.
#include <typeindex>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "screens/ui_behaviour.h"
#include "session/session.h"

namespace zedu {

class UIManager : public Singleton<UIManager> {
public:
    // The session keeps the open panels; these names read it.
    static std::vector<UIBehaviour*>& listBehaviourEnable() { return Session::Current().screens.listBehaviourEnable; }
    static std::vector<std::pair<std::type_index, UIBehaviour*>>& typeToBehaviour() {
        return Session::Current().screens.typeToBehaviour;
    }
    Ref<GameObject> blockRaycastPanel;

    template <class T>
    static T* Get() {
        const auto& panels = typeToBehaviour();
        // Asked for every frame by many callers: the type's own name, found by its address
        // among the few panels, costs no string compare. The key is the panel's exact type.
        const char* name = typeid(T).name();
        for (const auto& [type, panel] : panels)
            if (type.name() == name) return static_cast<T*>(panel);
        const std::type_index wanted(typeid(T));
        for (const auto& [type, panel] : panels)
            if (type == wanted) return dynamic_cast<T*>(panel);
        return nullptr;
    }
    static int Count() { return static_cast<int>(listBehaviourEnable().size()); }
    static void CloseAll();
    static void CloseTop();
    static void Install(UIBehaviour* panel);
    static void Uninstall(UIBehaviour* panel);
    static void Subscribe(UIBehaviour* panel);
    static void Unsubscribe(UIBehaviour* panel);
    static UIBehaviour* Top() {
        const auto& open = listBehaviourEnable();
        return open.empty() ? nullptr : open.back();
    }

    void Awake() override;  // the panels answer the campaign's events while the manager lives
    void OnDestroy() override;
    void Start() override;

private:
    static void UpdateBlockRaycastPanel();
};

}  // namespace zedu
