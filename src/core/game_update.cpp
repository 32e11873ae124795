/*
 * Drives the game's callbacks and interval timers from the engine's ticks. A Tick runs the due
 * timers, drops those queued for removal, then invokes the update events; late and fixed ticks
 * have events of their own. The timer table must keep its shape while TimerPass walks it, so
 * changes asked for by a timer callback are held back and applied when the pass ends. While the
 * game is paused, onUpdateIgnore is the only one of the four events still invoked.
 */
#include "core/game_update.h"

#include <algorithm>

#include "platform/time/time.h"

namespace zedu {
namespace {

template <class Cb, class Ev>
void AddTo(std::vector<Cb>& members, Ev& ev, const Cb& cb) {
    // An empty or already listed callback is dropped, so adding twice still means one call per
    // tick and needs one removal.
    if (!cb || std::find(members.begin(), members.end(), cb) != members.end()) return;
    members.push_back(cb);
    ev.Add(cb);
}

template <class Cb, class Ev>
void RemoveFrom(std::vector<Cb>& members, Ev& ev, const Cb& cb) {
    auto it = std::find(members.begin(), members.end(), cb);
    // A callback that never joined through AddTo leaves the event untouched.
    if (it == members.end()) return;
    members.erase(it);
    ev.Remove(cb);
}

}  // namespace

// Instance finds or makes the object, so a first call can create it; when there is no instance and
// no scene, the request is dropped. The seven methods below work the same way.
void GameUpdate::AddUpdate(const ActionFloat& cb) { if (auto* g = Instance()) AddTo(g->listUpdate, g->onUpdate, cb); }
void GameUpdate::RemoveUpdate(const ActionFloat& cb) { if (auto* g = Instance()) RemoveFrom(g->listUpdate, g->onUpdate, cb); }
void GameUpdate::AddUpdateIgnore(const ActionFloat& cb) { if (auto* g = Instance()) AddTo(g->listUpdateIgnore, g->onUpdateIgnore, cb); }
void GameUpdate::RemoveUpdateIgnore(const ActionFloat& cb) { if (auto* g = Instance()) RemoveFrom(g->listUpdateIgnore, g->onUpdateIgnore, cb); }
void GameUpdate::AddLateUpdate(const Action& cb) { if (auto* g = Instance()) AddTo(g->listLateUpdate, g->onLateUpdate, cb); }
void GameUpdate::RemoveLateUpdate(const Action& cb) { if (auto* g = Instance()) RemoveFrom(g->listLateUpdate, g->onLateUpdate, cb); }
void GameUpdate::AddFixedUpdate(const Action& cb) { if (auto* g = Instance()) AddTo(g->listFixedUpdate, g->onFixedUpdate, cb); }
void GameUpdate::RemoveFixedUpdate(const Action& cb) { if (auto* g = Instance()) RemoveFrom(g->listFixedUpdate, g->onFixedUpdate, cb); }

// The pointer leads into the vector, so it holds only until a timer is added or erased.
TimeListener* GameUpdate::FindTimer(const ActionFloat& cb) {
    for (auto& [k, t] : dictionary)
        if (k == cb) return &t;
    return nullptr;
}

// The first subscription wins: a callback already in the table keeps its old interval and elapsed
// time.
void GameUpdate::Subscribe(const ActionFloat& cb, float interval, bool unscaledTime) {
    GameUpdate* g = Instance();
    if (!g || !cb || g->FindTimer(cb)) return;
    if (g->inTimerPass_) {
        for (auto& [k, t] : g->addAfterPass_)
            if (k == cb) return;
        // Growing the table here could move the entries that TimerPass is still using, so the new
        // timer waits for the end of the pass.
        g->addAfterPass_.push_back({cb, TimeListener{0, interval, unscaledTime}});
        return;
    }
    g->dictionary.push_back({cb, TimeListener{0, interval, unscaledTime}});
}

// Only queues the removal. The timer stays in the table until RemovalStep runs, and may still fire
// if its turn in the current pass is yet to come.
void GameUpdate::Unsubscribe(const ActionFloat& cb) {
    GameUpdate* g = Instance();
    if (!g || !g->FindTimer(cb)) return;
    g->listTimeListenerRecycle.push_back(cb);
}

void GameUpdate::UnsubscribeAll() {
    GameUpdate* g = Instance();
    if (!g) return;
    if (g->inTimerPass_) {
        g->clearAfterPass_ = true;
        // Drops timers that were waiting to join before this call. New ones queued after it
        // survive, because the guard in TimerPass clears the table before it adds them.
        g->addAfterPass_.clear();
        return;
    }
    g->dictionary.clear();
    g->listTimeListenerRecycle.clear();
}

void GameUpdate::RemovalStep() {
    if (inTimerPass_) {
        removalAfterPass_ = true;
        return;
    }
    // A callback queued twice is no problem: the second search finds nothing and moves on.
    for (const ActionFloat& cb : listTimeListenerRecycle) {
        auto it = std::find_if(dictionary.begin(), dictionary.end(), [&](auto& e) { return e.first == cb; });
        if (it != dictionary.end()) dictionary.erase(it);
    }
    listTimeListenerRecycle.clear();
}

void GameUpdate::Elapsed(const ActionFloat& cb, float elapsed) {
    GameUpdate* g = Instance();
    if (!g) return;
    TimeListener* t = g->FindTimer(cb);
    if (!t || (isPause() && !t->unscaledTime)) return;
    t->elapsed = 0;
    // The copy keeps the callback alive while it runs, even if it destroys the object that the
    // caller's reference points to.
    ActionFloat copy = cb;
    copy(elapsed);
    g->RemovalStep();
}

void GameUpdate::ElapsedAll(float elapsed) {
    GameUpdate* g = Instance();
    if (!g) return;
    // Walk a copy: a callback may not change the table, but be safe if one does.
    auto table = g->dictionary;
    for (auto& [cb, t] : table) {
        if (isPause() && !t.unscaledTime) continue;
        // The loop's t belongs to the copy, so the reset has to go to the live entry, if there
        // still is one.
        if (TimeListener* live = g->FindTimer(cb)) live->elapsed = 0;
        cb(elapsed);
    }
    g->RemovalStep();
}

void GameUpdate::Pause() {
    isPause() = true;
    Time::SetTimeScale(0);
}

void GameUpdate::Resume() {
    isPause() = false;
    // Sets the scale to 1 whatever it was before Pause; an earlier slow motion is not restored.
    Time::SetTimeScale(1);
}

void GameUpdate::TimerPass() {
    // As a destructor this also runs when a callback throws, so the pass never stays marked as
    // open.
    struct PassGuard {
        GameUpdate* g;
        ~PassGuard() {
            g->inTimerPass_ = false;
            if (g->clearAfterPass_) {
                g->clearAfterPass_ = false;
                g->dictionary.clear();
                g->listTimeListenerRecycle.clear();
            }
            for (auto& e : g->addAfterPass_)
                if (!g->FindTimer(e.first)) g->dictionary.push_back(std::move(e));
            g->addAfterPass_.clear();
            g->removalAfterPass_ = false;
        }
    } guard{this};
    inTimerPass_ = true;
    const std::size_t n = dictionary.size();
    for (std::size_t i = 0; i < n && i < dictionary.size() && !clearAfterPass_; ++i) {
        TimeListener& t = dictionary[i].second;
        // With the game running, every timer counts scaled time. The unscaledTime flag matters
        // during a pause, when flagged timers go on counting and the others stand still.
        if (!isPause()) t.elapsed += deltaTime;
        else if (t.unscaledTime) t.elapsed += unscaledDeltaTime;
        if (t.elapsed < t.interval) continue;
        // Subtracting keeps the overshoot. With interval 0.5 and elapsed 1.25 the timer fires once
        // and keeps 0.75, so it fires again on the next pass; a long frame is caught up one call
        // per pass.
        t.elapsed -= t.interval;
        float interval = t.interval;
        const ActionFloat& cb = dictionary[i].first;
        cb(interval);
    }
}

void GameUpdate::Tick(float scaled, float unscaled) {
    deltaTime = scaled;
    unscaledDeltaTime = unscaled;
    TimerPass();
    RemovalStep();
    // The flag is read after the timers, so a timer that pauses the game already stops onUpdate in
    // the same frame.
    if (!isPause()) onUpdate.Invoke(deltaTime);
    onUpdateIgnore.Invoke(unscaledDeltaTime);
}

void GameUpdate::Update() { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }

void GameUpdate::LateUpdate() {
    if (!isPause()) onLateUpdate.Invoke();
}

void GameUpdate::FixedUpdate() {
    if (!isPause()) onFixedUpdate.Invoke();
}

void GameUpdate::OnDestroy() {
    onLateUpdate.Clear();
    onFixedUpdate.Clear();
    onUpdate.Clear();
    onUpdateIgnore.Clear();
    dictionary.clear();
    listLateUpdate.clear();
    listFixedUpdate.clear();
    listUpdate.clear();
    listUpdateIgnore.clear();
    Singleton<GameUpdate>::OnDestroy();
}

}  // namespace zedu
