#pragma once
// The celebration of a completed picture: the root of each picture's celebration template.
// Its skeleton plays "Turn", then "Color", then "Out_2"; OnBeginOutro runs as the outro
// starts, OnEndedOutro when it ends, and then the celebration removes itself.
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_view.h"
#include "platform/callback.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class UIPuzzleCongratulations : public Component {
public:
    static constexpr const char* kTurn = "Turn";
    static constexpr const char* kColor = "Color";
    static constexpr const char* kOut = "Out_2";

    Action OnBeginOutro;
    Action OnEndedOutro;
    Ref<SkeletonView> skeletonView;

    template <class V>
    void Fields(V& v) { v("skeletonView", skeletonView); }

    void Init(Action onBeginOutro, Action onEndedOutro);
    void AnimationState_Complete(TrackEntry* trackEntry);

    void OnDestroy() override;

private:
    // Plays `name` once on track 0; a skeleton without it goes straight on as if it had ended.
    void Play(const char* name);
    void Completed(std::string_view name);

    AnimationState* subscribed_ = nullptr;
    bool ended_ = false;
};

}  // namespace zedu
