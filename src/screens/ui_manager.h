#pragma once
// Finds panels by their exact type, keeps the stack of open panels and puts the shared
// blocking backdrop behind the topmost panel that asks for it.
#include <map>
#include <typeindex>
#include <vector>

#include "core/singleton.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIManager : public Singleton<UIManager> {
public:
    static inline std::vector<UIBehaviour*> listBehaviourEnable;          // open panels; last = top
    static inline std::map<std::type_index, UIBehaviour*> typeToBehaviour;  // one panel per type
    Ref<GameObject> blockRaycastPanel;

    template <class T>
    static T* Get() {
        auto it = typeToBehaviour.find(std::type_index(typeid(T)));
        return it == typeToBehaviour.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    static int Count() { return static_cast<int>(listBehaviourEnable.size()); }
    static void CloseAll();
    static void CloseTop();
    static void Install(UIBehaviour* panel);
    static void Uninstall(UIBehaviour* panel);
    static void Subscribe(UIBehaviour* panel);
    static void Unsubscribe(UIBehaviour* panel);
    static UIBehaviour* Top() { return listBehaviourEnable.empty() ? nullptr : listBehaviourEnable.back(); }

    void Awake() override;  // the panels answer the campaign's events while the manager lives
    void OnDestroy() override;
    void Start() override;

private:
    static void UpdateBlockRaycastPanel();
};

}  // namespace zedu
