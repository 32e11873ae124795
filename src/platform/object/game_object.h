/*
 * Ties a named object to its scene, its transform and the components it owns, and searches them by
 * type. Adding a component hands it to the scene, which decides when it wakes. Searches down and
 * up the tree follow the transforms, and those going down can leave out hidden branches. The
 * active state is cached per object and checked against one counter shared by all objects, so a
 * single increment outdates every cached answer.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class RectTransform;

class GameObject : public Object {
public:
    GameObject(Scene* scene, std::string name, bool ui);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    Scene* scene() const { return scene_; }
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;

    bool activeSelf() const { return activeSelf_; }
    // Remembered until an object anywhere is shown, hidden or moved to another parent: the
    // frame's ticks ask it of every ticked component.
    bool activeInHierarchy() const {
        if (activeSeen_ == activationChanges_) return activeCached_;
        return WorkOutActive();
    }
    // Called whenever an active flag or a parent changes.
    static void ActivationChanged() { ++activationChanges_; }
    void SetActive(bool value);
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // With the object active and no load in progress, Awake and OnEnable run inside this call,
        // so settings the caller makes through the returned pointer come too late for them. Start
        // waits for the scene's RunPendingStarts.
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // The cast also matches derived classes, so asking for Transform finds a RectTransform.
        // The first match in order of attachment wins.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Hierarchy order (this object first, then children depth-first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // A hidden object ends the search for its whole branch, since nothing below it can be
        // active either.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object itself and, unlike the searches downwards, takes no notice of the
        // active state.
        for (Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents(out);
        for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    bool WorkOutActive() const;

    // Starts at 1 while activeSeen_ starts at 0, so the first question to a new object is always
    // worked out rather than answered from the unset cache.
    static inline std::uint64_t activationChanges_ = 1;
    mutable std::uint64_t activeSeen_ = 0;
    mutable bool activeCached_ = false;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    // Set for a whole subtree by Scene::Destroy, while the objects stay in memory until the scene
    // flushes. activeInHierarchy() does not look at it, so code that must skip doomed objects has
    // to ask for it separately.
    bool destroyPending_ = false;
    // Not owning: it points at the first entry of components_. Scene::Destroy turns a request to
    // destroy the transform into one for the whole object, which keeps this pointer valid.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace zedu
