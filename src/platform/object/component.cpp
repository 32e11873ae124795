/*
 * Answers a component's questions about its surroundings by forwarding to its game object and
 * scene, and passes enable switches and tasks on to the scene. The owner pointer is set only after
 * construction, so a component's constructor must not use these forwards.
 */
#include "platform/object/component.h"

#include "platform/object/game_object.h"
#include "platform/object/scene.h"

namespace zedu {

Component::~Component() { MarkDead(); }

Transform* Component::transform() const { return gameObject_->transform(); }
Scene* Component::scene() const { return gameObject_->scene(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && !gameObject_->destroyPending() && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already switched here, because the scene reads it to choose between waking and
    // OnDisable.
    gameObject_->scene()->OnEnabledChanged(this);
}

TaskHandle Component::StartTask(Task task) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return {};  // an inactive owner cannot run tasks
    return scene()->tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskHandle handle) { scene()->tasks().Stop(handle); }
void Component::StopAllTasks() { scene()->tasks().StopAll(this); }

}  // namespace zedu
