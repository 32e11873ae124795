/*
 * Owns the game objects and drives their components from attachment through waking, starting and
 * ticking to removal. Attaching files a component under the ticks it takes and wakes it if its
 * object is active, or holds it back until EndLoad during a load. Waking runs Awake and OnEnable
 * and queues Start; the tick walks pass over a component until RunPendingStarts has started it.
 * Destroy only queues, and FlushDestroyed later runs the closing callbacks and frees the memory.
 * The lists hold raw pointers, so a flush must not run inside a walk over them.
 */
#include "platform/object/scene.h"

#include <algorithm>

#include "platform/object/rect_transform.h"

namespace zedu {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() {}
Scene::~Scene() {
    // Comes before the current scene is reset, so closing callbacks can still reach this scene
    // through Current().
    Clear();
    if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }
void Scene::SetCurrent(Scene* s) { g_current = s; }

GameObject* Scene::Create(std::string name, Transform* parent, bool ui) {
    objects_.push_back(std::make_unique<GameObject>(this, std::move(name), ui));
    GameObject* go = objects_.back().get();
    Transform* t = go->transform();
    if (parent) {
        // Linked directly, without ActivationChanged: nobody has asked the new object for its
        // active state yet, so it has no cached answer to outdate.
        t->parent_ = parent;
        parent->children_.push_back(t);
        parent->ChildrenChanged();
    } else {
        roots_.push_back(t);
    }
    return go;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) { return Create(std::move(name), parent, false); }
GameObject* Scene::CreateUIObject(std::string name, Transform* parent) { return Create(std::move(name), parent, true); }

void Scene::OnAttach(Component* c) {
    // Asked once, on attachment; a different answer later has no effect. StartUpdating and
    // StopUpdating change the Update list afterwards.
    unsigned ticks = c->Ticks();
    if (ticks & kTickUpdate) updaters_.push_back(c);
    if (ticks & kTickLateUpdate) lateUpdaters_.push_back(c);
    if (ticks & kTickFixedUpdate) fixedUpdaters_.push_back(c);
    if (ticks & kTickAnimation) animators_.push_back(c);
    if (ticks & kTickTimeline) timelines_.push_back(c);
    // Waking waits for the end of the load, so an Awake can find objects that are created after
    // its own.
    if (loading_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) ActivateComponent(c);
}

void Scene::ActivateComponent(Component* c) {
    if (!c->IsAlive() || c->gameObject()->destroyPending()) return;
    if (!c->awoken_) {
        // Set before the call, so that an Awake which switches its object off and on again does
        // not run a second time.
        c->awoken_ = true;
        c->Awake();
        if (!c->IsAlive() || c->gameObject()->destroyPending()) return;
        if (!c->gameObject()->activeInHierarchy()) return;  // Awake deactivated its own object
    }
    // enableCalled_ may already be set here, if Awake caused a nested activation that ran
    // OnEnable.
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
    // enabled_ is read afresh because OnEnable may have switched the component off; startQueued_
    // keeps it from being listed twice.
    if (c->enabled_ && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
    }
}

void Scene::EndLoad() {
    // Loads nest: with a count of 2 the first call leaves 1 and returns, and the second reaches 0
    // and wakes everything. A call with no load open does nothing.
    if (loading_ == 0 || --loading_ > 0) return;
    ReserveActivationScratch();
    std::vector<Component*> pending;
    // Taken out of the member first, so a load begun inside an Awake fills a fresh list instead of
    // the one being walked.
    pending.swap(pendingAwake_);
    std::vector<std::shared_ptr<bool>> alive;
    alive.reserve(pending.size());
    for (Component* c : pending) alive.push_back(c->AliveFlag());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // The flag is held separately, so it can be tested without touching a component that may
        // have been freed.
        if (!*alive[i]) continue;
        Component* c = pending[i];
        // A component of an inactive object is simply dropped here; Activate reaches it through
        // its object when that is shown.
        if (c->gameObject()->activeInHierarchy()) ActivateComponent(c);
    }
}

void Scene::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    // Parents come before their children. Activation relies on this order, and DestroyNow walks it
    // backwards.
    out.push_back(go);
    for (Transform* ch : go->transform()->children()) CollectSubtree(ch->gameObject(), out);
}

void Scene::OnActiveChanged(GameObject* go, bool wasActive) {
    bool now = go->activeInHierarchy();
    // Under a hidden parent a child's own flag can flip while it stays hidden before and after, so
    // no callbacks are due.
    if (now == wasActive) return;
    if (now) Activate(go);
    else Deactivate(go);
}

// Lists for one (de)activation, kept between calls so that showing and hiding objects allocates
// nothing once they have grown. One pair per depth: an OnEnable may switch other objects too.
struct Scene::ActivationScratch {
    std::vector<GameObject*> subtree;
    std::vector<Component*> comps;
};

// Borrows the pair of lists for the current depth and gives it back on leaving the scope. The
// pairs are held by pointer, so adding one for a nested switch does not move those an outer switch
// is still walking.
class Scene::ScratchLease {
public:
    explicit ScratchLease(Scene& s) : s_(s) {
        if (s_.scratch_.size() <= s_.scratchDepth_) s_.scratch_.push_back(std::make_unique<ActivationScratch>());
        lists_ = s_.scratch_[s_.scratchDepth_++].get();
        lists_->subtree.clear();
    }
    ~ScratchLease() { --s_.scratchDepth_; }
    ActivationScratch& operator*() const { return *lists_; }

private:
    Scene& s_;
    ActivationScratch* lists_;
};

// Room for switching any loaded tree on or off, a few switches deep (an OnDisable that shows
// a stand-in), so that a level hidden behind a panel for the first time allocates nothing.
void Scene::ReserveActivationScratch() {
    constexpr std::size_t kDepth = 4;
    while (scratch_.size() < kDepth) scratch_.push_back(std::make_unique<ActivationScratch>());
    for (auto& l : scratch_) {
        // No subtree can hold more objects than the scene does.
        l->subtree.reserve(objects_.size());
        l->comps.reserve(16);
    }
}

void Scene::Activate(GameObject* go) {
    if (loading_ > 0) return;  // EndLoad will wake whatever is active then
    ScratchLease lease(*this);
    ActivationScratch& l = *lease;
    CollectSubtree(go, l.subtree);
    for (GameObject* o : l.subtree) {
        // Checked again for each object, since an OnEnable earlier in the walk may have hidden or
        // destroyed part of the subtree.
        if (!o->activeInHierarchy() || o->destroyPending_) continue;
        l.comps.clear();
        // Copied because a callback may add a component, which can reallocate components_ during
        // the loop.
        for (auto& c : o->components_) l.comps.push_back(c.get());
        for (Component* c : l.comps) ActivateComponent(c);
    }
}

void Scene::Deactivate(GameObject* go) {
    // Runs during a load as well: a component not yet woken has enableCalled_ unset and so gets no
    // OnDisable.
    ScratchLease lease(*this);
    ActivationScratch& l = *lease;
    CollectSubtree(go, l.subtree);
    for (GameObject* o : l.subtree) {
        l.comps.clear();
        for (auto& c : o->components_) l.comps.push_back(c.get());
        for (Component* c : l.comps) {
            tasks_.StopAll(c);
            if (c->enableCalled_) {
                // Cleared before the call, so a nested switch inside OnDisable cannot run it
                // twice.
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

void Scene::OnEnabledChanged(Component* c) {
    if (!c->gameObject()->activeInHierarchy()) return;
    // Disabling one component does not stop its tasks here; Deactivate does that when the whole
    // object is hidden.
    if (c->enabled_) ActivateComponent(c);
    else if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void Scene::Destroy(GameObject* go) {
    if (!go || go->destroyPending_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Marking the children too stops their ticks at once, as isActiveAndEnabled looks only at the
    // component's own object for this flag.
    for (GameObject* o : subtree) o->destroyPending_ = true;
    destroyQueue_.push_back(go);
}

void Scene::Destroy(Component* c) {
    if (!c) return;
    if (c == c->transform()) {
        Destroy(c->gameObject());
        return;
    }
    componentDestroyQueue_.push_back(c);
}

void Scene::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Destruction waits for the end of the frame, so nothing in the list is freed while it runs.
    startScratch_.clear();
    // Starts queued by a Start land in the emptied list and wait for the next call.
    startScratch_.swap(pendingStart_);
    for (Component* c : startScratch_) {
        if (!c || c->started_) continue;
        // Cleared even when Start is skipped below, or ActivateComponent would never queue the
        // component again.
        c->startQueued_ = false;
        // Gone inactive since it woke: it is queued again when it next becomes active.
        if (!c->isActiveAndEnabled()) continue;
        // Set before the call; otherwise hiding and showing the object inside Start would queue a
        // second Start.
        c->started_ = true;
        c->Start();
    }
    startScratch_.clear();
}

template <class F>
void Scene::ForEachTicked(std::vector<Component*>& list, unsigned, F&& f) {
    std::size_t n = list.size();  // components added during the step tick from next frame
    // Walked by index, because an Update that adds components may reallocate the list.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Tested just before each call, so a component switched off or removed from the list
        // earlier in the same walk is already skipped.
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        f(c);
    }
}

void Scene::StartUpdating(Component* c) {
    if (!c || std::find(updaters_.begin(), updaters_.end(), c) != updaters_.end()) return;
    // After a stop and a restart in one frame the old slot stays null and the component is ticked
    // from the end of the list.
    updaters_.push_back(c);
}

void Scene::StopUpdating(Component* c) {
    auto it = std::find(updaters_.begin(), updaters_.end(), c);
    if (it == updaters_.end()) return;
    *it = nullptr;  // swept at the end of the frame, so a walk in progress is not disturbed
    dirtyTicks_ = true;
}

void Scene::TickUpdate() { ForEachTicked(updaters_, kTickUpdate, [](Component* c) { c->Update(); }); }
void Scene::TickLateUpdate() { ForEachTicked(lateUpdaters_, kTickLateUpdate, [](Component* c) { c->LateUpdate(); }); }
void Scene::TickFixedUpdate() { ForEachTicked(fixedUpdaters_, kTickFixedUpdate, [](Component* c) { c->FixedUpdate(); }); }
void Scene::TickTimeline() { ForEachTicked(timelines_, kTickTimeline, [](Component* c) { c->TimelineUpdate(); }); }
void Scene::TickAnimation() { ForEachTicked(animators_, kTickAnimation, [](Component* c) { c->AnimationUpdate(); }); }

void Scene::Compact(std::vector<Component*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void Scene::DestroyComponentNow(Component* c) {
    tasks_.StopAll(c);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // Slots are nulled and swept later. startScratch_ is not among these lists, so a flush from
    // inside a Start would leave it with a stale pointer.
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_, &animators_, &timelines_, &pendingStart_, &pendingAwake_})
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
    dirtyTicks_ = true;
}

void Scene::DestroyNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Children first, like a tree being taken down from its leaves.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto cit = o->components_.rbegin(); cit != o->components_.rend(); ++cit) DestroyComponentNow(cit->get());
    }
    // Only the top of the subtree is unlinked, and only after the callbacks, which therefore still
    // see the whole tree. The links below it go with the objects.
    Transform* t = go->transform();
    auto& list = t->parent_ ? t->parent_->children_ : roots_;
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
    if (t->parent_) t->parent_->ChildrenChanged();
    // All flags drop before any memory is freed, so a destructor that follows a Ref to another
    // object of the subtree finds it empty.
    for (GameObject* o : subtree) {
        o->MarkDead();
        for (auto& c : o->components_) c->MarkDead();
    }
    std::vector<const GameObject*> dead(subtree.begin(), subtree.end());
    // Sorted so that the single pass over objects_ can look each one up by binary search.
    std::sort(dead.begin(), dead.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const std::unique_ptr<GameObject>& o) {
                                      return std::binary_search(dead.begin(), dead.end(), o.get());
                                  }),
                   objects_.end());
}

void Scene::FlushDestroyed() {
    while (!componentDestroyQueue_.empty()) {
        std::vector<Component*> q;
        q.swap(componentDestroyQueue_);
        for (Component* c : q) {
            GameObject* go = c->gameObject();
            auto it = std::find_if(go->components_.begin(), go->components_.end(),
                                   [&](auto& p) { return p.get() == c; });
            if (it == go->components_.end()) continue;
            DestroyComponentNow(c);
            c->MarkDead();
            go->components_.erase(it);
        }
    }
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> q;
        // Closing callbacks may destroy more objects; those go into the emptied queue and are
        // handled by another round of the loop.
        q.swap(destroyQueue_);
        std::vector<std::shared_ptr<bool>> alive;
        // Taking down one entry may free a later one, for instance an object moved under it after
        // both were queued, so the flags are collected first.
        for (GameObject* go : q) alive.push_back(go->AliveFlag());
        for (std::size_t i = 0; i < q.size(); ++i)
            if (*alive[i]) DestroyNow(q[i]);
    }
    if (dirtyTicks_) {
        for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_, &animators_, &timelines_, &pendingStart_, &pendingAwake_}) Compact(*list);
        dirtyTicks_ = false;
    }
}

void Scene::Clear() {
    tasks_.Clear();
    // Repeats until no root is left, which also takes down roots created by closing callbacks.
    while (!roots_.empty()) {
        Transform* r = roots_.back();
        r->gameObject()->destroyPending_ = true;
        DestroyNow(r->gameObject());
    }
    objects_.clear();
    pendingAwake_.clear();
    pendingStart_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    fixedUpdaters_.clear();
    animators_.clear();
    timelines_.clear();
    // The queues may still name objects freed above, so they are dropped without being read.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
}

void Scene::BroadcastPause(bool pause) {
    for (Component* c : FindObjectsOfType<Component>(false))
        if (c->IsAlive() && c->awoken_) c->OnApplicationPause(pause);
}

void Scene::BroadcastQuit() {
    std::vector<Component*> all = FindObjectsOfType<Component>(false);
    std::vector<std::shared_ptr<bool>> alive;
    // A handler may cause later components to be freed; the shared flags show this without
    // touching them.
    for (Component* c : all) alive.push_back(c->AliveFlag());
    for (std::size_t i = 0; i < all.size(); ++i)
        if (*alive[i] && all[i]->awoken_) all[i]->OnApplicationQuit();
}

namespace {
// Depth-first in hierarchy order; recursion keeps it free of allocations (the renderer asks
// for the main camera every frame).
GameObject* FindTagged(Transform* t, std::string_view tag) {
    GameObject* go = t->gameObject();
    // The object's own flag is enough, because the walk enters a child only through active
    // ancestors.
    if (!go->activeSelf() || go->destroyPending()) return nullptr;
    if (go->tag() == tag) return go;
    for (Transform* ch : t->children())
        if (GameObject* hit = FindTagged(ch, tag)) return hit;
    return nullptr;
}
}  // namespace

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (Transform* root : roots_)
        if (GameObject* hit = FindTagged(root, tag)) return hit;
    return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* r : roots_) {
        // Roots may share a name: if the rest of the path is missing under one, the next is tried.
        // For "/A/B" the root name is "A" and "B" goes to Find. Hidden roots count, unlike in
        // FindWithTag.
        if (r->gameObject()->name() != rootName || r->gameObject()->destroyPending()) continue;
        if (slash == std::string_view::npos) return r->gameObject();
        if (Transform* t = r->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

std::string Scene::PathOf(const GameObject* go) {
    std::vector<const std::string*> names;
    // Collected from the object up to its root, then joined in reverse, giving a path like "A/B"
    // without a leading slash.
    for (const Transform* t = go->transform(); t; t = t->parent()) names.push_back(&t->gameObject()->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return out;
}

}  // namespace zedu
