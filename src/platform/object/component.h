#pragma once
#include <string>

#include "platform/object/object.h"
#include "platform/tasks/task.h"

namespace zedu {

class GameObject;
class Transform;
class Scene;

// Which engine ticks a component takes. Most components take none and subscribe to the
// game's update dispatcher instead.
enum TickFlags : unsigned { kTickNone = 0, kTickUpdate = 1, kTickLateUpdate = 2, kTickFixedUpdate = 4, kTickAnimation = 8, kTickTimeline = 16 };

// The kinds the walks of every frame (drawing, taps) look for among an object's components,
// told by a flag rather than a dynamic_cast. Each kind sets its flag in its constructor.
enum ComponentRole : unsigned char { kRoleDrawable = 1, kRoleGraphic = 2, kRoleMask = 4, kRoleButton = 8 };

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;
    const std::string& name() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Tasks owned by this component.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle handle);
    void StopAllTasks();

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Animation players and skeleton states advance here, after tasks.
    virtual void AnimationUpdate() {}
    // Timeline players advance here, after Update (their markers fire in this step).
    virtual void TimelineUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}
    virtual unsigned Ticks() const { return kTickNone; }
    bool HasRole(ComponentRole role) const { return (roles_ & role) != 0; }

protected:
    void AddRole(ComponentRole role) { roles_ = static_cast<unsigned char>(roles_ | role); }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    unsigned char roles_ = 0;
};

}  // namespace zedu
