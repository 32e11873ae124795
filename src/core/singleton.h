#pragma once
// One instance of a component type. Instance finds the scene's object or makes one named
// after the type; later duplicates destroy themselves (the first one wins).
#include <typeindex>

#include "core/core_state.h"
#include "platform/app/engine.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/type_name.h"

namespace zedu {

template <class T>
class Singleton : public Component {
public:
    // Keep the object alive across scene loads (the game has one scene; kept for the contract).
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        if (T* held = Held()) return held;
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->FindObjectOfType<T>()) {
            Hold(found);
            return found;
        }
        GameObject* go = scene->CreateGameObject(TypeName<T>());
        T* made = go->AddComponent<T>();
        if (!Held()) Hold(made);
        return Held();
    }
    // The held instance without finding or creating one.
    static T* Peek() { return Held(); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!Held()) {
            Hold(self);
            if (dontDestroyOnLoad) keptAlive_ = true;
        } else if (Held() != self) {
            Destroy(gameObject());
        }
    }
    void OnDestroy() override { Forget(); }
    void OnApplicationQuit() override { Forget(); }

private:
    void Forget() {
        if (Held() == static_cast<T*>(this)) Hold(nullptr);
    }
    // The run's instance is kept in the session; with no run there is none.
    static Ref<Component>* Slot() {
        if (!Engine::Current()) return nullptr;
        return &CurrentCore().singletons[std::type_index(typeid(T))];
    }
    static T* Held() {
        Ref<Component>* slot = Slot();
        return slot ? static_cast<T*>(slot->Get()) : nullptr;
    }
    static void Hold(T* instance) {
        if (Ref<Component>* slot = Slot()) *slot = instance;
    }
    bool keptAlive_ = false;
};

}  // namespace zedu
