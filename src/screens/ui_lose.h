#pragma once
// Shown for two seconds after a wrong choice; then the attempt ends, or the revive offer
// follows when the level handed a continuation.
#include "platform/callback.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UILose : public UIBehaviour {
public:
    static constexpr float kShowSeconds = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("content", content);
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return true; }

    void Init();
    void Init(Action calback);
    void OpenUIRevive(Action callback);

private:
    void EndAttempt();
};

}  // namespace zedu
