#pragma once
// The reward panel: credits ad currency at once, then shows the old balance and sends up to
// ten icons from the panel to the counter, 0.1 s apart; each adds its share as it arrives.
// When the counter shows the new balance the panel fades out and closes a second later.
//
// The counter and the coins' flight keep clear of the screen below: the counter goes to the
// first of its places (`listSpot`) whose stretch from the coins' start (the place's "Burst")
// to the counter covers no button a player could press, no text and no character drawn on the
// canvas; the one that covers least when none is clear. A screen that shows the balance itself
// (the wardrobe) lends its own pill: the counter takes its place while the coins fly. A screen
// that opens over the one the coins were placed for (the level list, the win ribbon) ends
// the flight: the currency is already credited, and the coins would cover it.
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
    Ref<RectTransform> counter;  // the pill that shows the counter, moved to the chosen place
    std::vector<Ref<RectTransform>> listSpot;  // places for it, best first, each with a "Burst"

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
        v("counter", counter);
        v("listSpot", listSpot);
    }

    void Awake() override;
    void OnDestroy() override;
    void Tween(std::int32_t quantity);
    void Close() override;

    // The balance pill of the screen now open, which the counter stands in for while it is
    // set; none to place the counter by its spots.
    void SetBalanceSpot(RectTransform* pill) { balanceSpot_ = pill; }
    // Where the coins start, as chosen for the grant in flight.
    Vec3 burstPosition() const { return burst_; }

    // balance + quantity, held at the int32 limits rather than wrapping.
    static std::int32_t AddCurrency(std::int32_t balance, std::int32_t quantity);

private:
    void UpdateLabelCurrency(std::int32_t value);
    Task Tweening(std::int32_t quantity);
    void Launch(std::int32_t itemValue);

    TaskHandle tweening_;
    TaskHandle closing_;
    std::vector<Ref<GameObject>> flying_;

    void Place();
    void WatchScreens(float deltaTime);
    std::vector<const UIBehaviour*> screensAtStart_;  // the panels open when the grant began
    // The grant often comes just before its caller changes the screen (the puzzle opening the
    // picture the video unlocked): the counter is placed again on the next frame, and the
    // coins already launched are sent from and to the new places.
    bool placeAgain_ = false;
    Ref<RectTransform> balanceSpot_;
    Ref<GameObject> hiddenBalance_;  // the screen's pill, hidden while the counter stands in
    Vec3 burst_{};
    std::vector<Rect> blocked_;  // scratch: what the flight must keep clear of
};

}  // namespace zedu
