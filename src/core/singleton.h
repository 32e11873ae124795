#pragma once
// One instance of a component type. Instance finds the scene's object or makes one named
// after the type; later duplicates destroy themselves (the first one wins).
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
        RegisterReset();
        if (T* held = instance_.Get()) return held;
        Scene* scene = Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        GameObject* go = scene->CreateGameObject(TypeName<T>());
        T* made = go->AddComponent<T>();
        if (!instance_) instance_ = made;
        return instance_.Get();
    }
    // The held instance without finding or creating one.
    static T* Peek() { return instance_.Get(); }

    void Awake() override {
        RegisterReset();
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            if (dontDestroyOnLoad) keptAlive_ = true;
        } else if (instance_.Get() != self) {
            Destroy(gameObject());
        }
    }
    void OnDestroy() override { Forget(); }
    void OnApplicationQuit() override { Forget(); }

private:
    void Forget() {
        if (instance_.Get() == static_cast<T*>(this)) instance_ = nullptr;
    }
    static void RegisterReset() {
        static ResetRegistrar reg([] { instance_ = nullptr; });
    }
    static inline Ref<T> instance_;
    bool keptAlive_ = false;
};

}  // namespace zedu
