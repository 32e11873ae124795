#pragma once
// A small owner for a LevelController: plays it on the in-level HUD, wins the level through
// the campaign, and after a loss shows the lose card, with the revive offer when
// `offerRevive` is set (at any stage: the rule is this owner's).
#include "campaign/level_controller.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class LevelControllerOwner : public Component {
public:
    Ref<LevelController> level;
    bool offerRevive = true;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("offerRevive", offerRevive);
    }

    // Opens the HUD and starts stage 0.
    void Begin();

    void Awake() override;
    void OnDestroy() override;

private:
    void LevelCompleted();
    void Lost();
    void Subscribe(bool on);

    LevelController* subscribed_ = nullptr;
};

}  // namespace zedu
