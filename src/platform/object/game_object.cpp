/*
 * Builds a game object around its transform and works out whether it is shown from its own flag
 * and its ancestors'. Switching the flag outdates the cached answers, then the scene compares the
 * old state with the new.
 */
#include "platform/object/game_object.h"

#include "platform/object/scene.h"
#include "platform/object/rect_transform.h"

namespace zedu {

GameObject::GameObject(Scene* scene, std::string name, bool ui) : scene_(scene), name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    if (ui) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    t->gameObject_ = this;
    // The transform bypasses Attach; with both flags set, a later activation runs no Awake on it
    // and queues no Start.
    t->awoken_ = t->started_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() { MarkDead(); }

RectTransform* GameObject::rectTransform() const { return AsRect(transform_); }

bool GameObject::WorkOutActive() const {
    const Transform* p = transform_->parent();
    activeCached_ = activeSelf_ && (!p || p->gameObject()->activeInHierarchy());
    activeSeen_ = activationChanges_;
    return activeCached_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Must be read before the flag changes, or the scene could not tell whether the hierarchy
    // state really moved.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    ActivationChanged();
    // A layout of the parent lines up only the children that are shown.
    if (Transform* p = transform_->parent()) p->ChildrenChanged();
    scene_->OnActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    scene_->OnAttach(raw);
}

}  // namespace zedu
