/*
 * Walks a skeleton through a fixed chain of three clips. Init hooks the Complete event and starts
 * the first clip; each completion is routed by clip name and starts the next one. A clip that
 * cannot be played counts as completed at once, so both callbacks and the final Destroy are still
 * reached in order.
 */
#include "screens/ui_puzzle_congratulations.h"

#include <string>
#include <utility>

#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"

namespace zedu {

void UIPuzzleCongratulations::Init(Action onBeginOutro, Action onEndedOutro) {
    OnBeginOutro = std::move(onBeginOutro);
    OnEndedOutro = std::move(onEndedOutro);
    ended_ = false;
    if (!skeletonView) skeletonView = GetComponentInChildren<SkeletonView>(true);
    AnimationState* state = skeletonView ? skeletonView->state() : nullptr;
    // A second Init on the same state adds no second handler; two of them would handle each
    // completion twice and skip through the chain.
    if (state && state != subscribed_) {
        if (subscribed_) subscribed_->Complete.Remove(Bind<&UIPuzzleCongratulations::AnimationState_Complete>(this));
        state->Complete.Add(Bind<&UIPuzzleCongratulations::AnimationState_Complete>(this));
        subscribed_ = state;
    }
    if (!state) {
        // Without a skeleton there is nothing to watch: the celebration ends at once, so the
        // screen is never left behind its overlay.
        Log::Error("celebration \"" + gameObject()->name() + "\": no skeleton to play");
        ended_ = true;
        if (OnBeginOutro) OnBeginOutro();
        if (OnEndedOutro) OnEndedOutro();
        Destroy(gameObject());
        return;
    }
    Play(kTurn);
}

void UIPuzzleCongratulations::AnimationState_Complete(TrackEntry* trackEntry) {
    if (trackEntry) Completed(trackEntry->name());
}

void UIPuzzleCongratulations::Completed(std::string_view name) {
    if (ended_) return;
    if (name == kTurn) {
        Play(kColor);
    } else if (name == kColor) {
        // Runs before Play, because a skeleton without the last clip finishes inside that call and
        // would run OnEndedOutro first.
        if (OnBeginOutro) OnBeginOutro();
        Play(kOut);
    } else if (name == kOut) {
        // Set ahead of the callback, so a completion that arrives from here on is ignored.
        ended_ = true;
        if (OnEndedOutro) OnEndedOutro();
        Destroy(gameObject());
    }
}

void UIPuzzleCongratulations::Play(const char* name) {
    AnimationState* state = skeletonView ? skeletonView->state() : nullptr;
    if (state && state->SetAnimation(0, name, false)) return;
    Log::Error("celebration \"" + gameObject()->name() + "\": the skeleton has no animation \"" + name + "\"");
    // The nesting is bounded, as each name leads only to a later one.
    Completed(name);
}

void UIPuzzleCongratulations::OnDestroy() {
    // The view may outlive this component only if it sits elsewhere; never leave a handler
    // pointing at a destroyed component.
    if (subscribed_ && skeletonView && skeletonView->state() == subscribed_)
        subscribed_->Complete.Remove(Bind<&UIPuzzleCongratulations::AnimationState_Complete>(this));
    subscribed_ = nullptr;
}

}  // namespace zedu
