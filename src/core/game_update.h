#pragma once
// The one place where the engine's frame, late and fixed ticks enter the game. Components
// join a dispatch while they need ticks and leave when done. Also interval timers and the
// pause flag that freezes game time.
#include <utility>
#include <vector>

#include "core/core_state.h"
#include "core/singleton.h"
#include "platform/callback.h"
#include "platform/event.h"

namespace zedu {

struct TimeListener {
    float elapsed = 0;
    float interval = 0;
    bool unscaledTime = false;
};

class GameUpdate : public Singleton<GameUpdate> {
public:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    static bool& isPause() { return CurrentCore().isPause; }  // kept in the session
    Event<void()> onLateUpdate;
    Event<void()> onFixedUpdate;
    Event<void(float)> onUpdate;
    Event<void(float)> onUpdateIgnore;
    std::vector<Action> listLateUpdate, listFixedUpdate;
    std::vector<ActionFloat> listUpdate, listUpdateIgnore;
    std::vector<ActionFloat> listTimeListenerRecycle;
    // The timer table, in the order timers were added.
    std::vector<std::pair<ActionFloat, TimeListener>> dictionary;

    static void AddUpdate(const ActionFloat& cb);
    static void RemoveUpdate(const ActionFloat& cb);
    static void AddUpdateIgnore(const ActionFloat& cb);
    static void RemoveUpdateIgnore(const ActionFloat& cb);
    static void AddLateUpdate(const Action& cb);
    static void RemoveLateUpdate(const Action& cb);
    static void AddFixedUpdate(const Action& cb);
    static void RemoveFixedUpdate(const Action& cb);

    static void Subscribe(const ActionFloat& cb, float interval, bool unscaledTime);
    static void Unsubscribe(const ActionFloat& cb);
    static void UnsubscribeAll();
    static void Elapsed(const ActionFloat& cb, float elapsed);
    static void ElapsedAll(float elapsed);

    static void Pause();
    static void Resume();

    // Engine ticks.
    unsigned Ticks() const override { return kTickUpdate | kTickLateUpdate | kTickFixedUpdate; }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // One frame's dispatch with the given times (the engine passes its clock's values).
    void Tick(float scaled, float unscaled);

private:
    TimeListener* FindTimer(const ActionFloat& cb);
    void RemovalStep();
    void TimerPass();

    // Changes asked for from inside a timer callback wait for the end of the pass.
    bool inTimerPass_ = false;
    bool clearAfterPass_ = false;
    bool removalAfterPass_ = false;
    std::vector<std::pair<ActionFloat, TimeListener>> addAfterPass_;
};

}  // namespace zedu
