#pragma once
// The reward panel: credits ad currency at once, then shows the old balance and sends up to
// ten icons from the panel to the counter, 0.1 s apart; each adds its share as it arrives.
// When the counter shows the new balance the panel fades out and closes a second later.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/ui_reward_item.h"
#include "platform/anim/clip_player.h"
#include "platform/tasks/task.h"
#include "platform/ui/label.h"
#include "platform/object/rect_transform.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIRewardAd : public UIBehaviour {
public:
    WaitForSeconds waitForSeconds{};
    std::int32_t targetAdCurrency = 0;
    std::int32_t currentAdCurrency = 0;
    bool isTweening = false;
    Ref<ClipPlayer> panelAnim;
    Ref<Label> labelAdCurrency;
    Ref<RectTransform> targetPoint;
    Ref<RectTransform> tweenContent;
    std::string rewardTemplate;  // the registered template of one UIRewardItem

    static constexpr int kMaxIcons = 10;

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("panelAnim", panelAnim);
        v("labelAdCurrency", labelAdCurrency);
        v("targetPoint", targetPoint);
        v("tweenContent", tweenContent);
        v("rewardTemplate", rewardTemplate);
    }

    void Awake() override;
    void OnDestroy() override;
    void Tween(std::int32_t quantity);
    void Close() override;

    // balance + quantity, held at the int32 limits rather than wrapping.
    static std::int32_t AddCurrency(std::int32_t balance, std::int32_t quantity);

private:
    void UpdateLabelCurrency(std::int32_t value);
    Task Tweening(std::int32_t quantity);
    void Launch(std::int32_t itemValue);

    TaskHandle tweening_;
    TaskHandle closing_;
    std::vector<Ref<GameObject>> flying_;
};

}  // namespace zedu
