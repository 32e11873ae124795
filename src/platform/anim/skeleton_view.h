#pragma once
// A skeleton in the UI canvas, drawn at the pivot of its object's RectTransform in canvas
// units (one skeleton pixel to one canvas unit unless `scale` says otherwise).
#include "platform/anim/skeleton_player.h"

namespace zedu {

class SkeletonView : public SkeletonPlayer {
public:
    SkeletonView() { scale = 1; }
};

}  // namespace zedu
