#pragma once
// The scene owns every object. Destroy is deferred to the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/tasks/task_scheduler.h"

namespace zedu {

class Scene {
public:
    Scene();
    ~Scene();

    // The scene of the running engine.
    static Scene* Current();
    static void SetCurrent(Scene* s);

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);  // with a RectTransform
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Destroys everything at once (engine shutdown).
    void Clear();

    const std::vector<Transform*>& roots() const { return roots_; }
    // Active objects only, in hierarchy order.
    template <class T>
    T* FindObjectOfType() const {
        for (Transform* r : roots_)
            if (auto* t = r->gameObject()->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* r : roots_) {
            auto v = r->gameObject()->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }
    GameObject* FindWithTag(std::string_view tag) const;  // active only
    // Object by names from the scene root, '/'-separated; sees inactive objects too.
    GameObject* FindPath(std::string_view path) const;
    static std::string PathOf(const GameObject* go);

    // While loading, new components wait for EndLoad before Awake/OnEnable run, so that
    // the fields a builder sets are in place first (as if the object came from a file).
    void BeginLoad() { ++loading_; }
    void EndLoad();
    bool loading() const { return loading_ > 0; }

    TaskScheduler& tasks() { return tasks_; }

    // Frame steps, called by the engine.
    void RunPendingStarts();
    void TickUpdate();
    void TickLateUpdate();
    void TickFixedUpdate();
    void TickAnimation();
    void TickTimeline();
    // A component that needs its Update only for a while (an image fading) joins the Update
    // list when it starts and leaves it when done, so the idle ones cost a frame nothing.
    // Joining twice is joining once; one that joins during the step updates from next frame.
    void StartUpdating(Component* c);
    void StopUpdating(Component* c);
    void FlushDestroyed();
    void BroadcastPause(bool pause);
    void BroadcastQuit();

    std::size_t objectCount() const { return objects_.size(); }

    // Internal: called by GameObject / Component.
    void OnAttach(Component* c);
    void OnActiveChanged(GameObject* go, bool wasActive);
    void OnEnabledChanged(Component* c);

private:
    GameObject* Create(std::string name, Transform* parent, bool ui);
    struct ActivationScratch;
    class ScratchLease;
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void ReserveActivationScratch();
    void ActivateComponent(Component* c);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    template <class F>
    void ForEachTicked(std::vector<Component*>& list, unsigned flag, F&& f);
    void Compact(std::vector<Component*>& list);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> animators_;
    std::vector<Component*> timelines_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Component*> startScratch_;
    std::vector<std::unique_ptr<ActivationScratch>> scratch_;
    std::size_t scratchDepth_ = 0;
    TaskScheduler tasks_;
    int loading_ = 0;
    bool dirtyTicks_ = false;
};

// Shorthands used throughout the game.
inline void Destroy(GameObject* go) { if (go && Scene::Current()) Scene::Current()->Destroy(go); }
inline void Destroy(Component* c) { if (c && Scene::Current()) Scene::Current()->Destroy(c); }

}  // namespace zedu
