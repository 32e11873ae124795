#pragma once
// A skeleton in the world, drawn through the main camera at its object's transform. Its
// data is authored in pixels; `scale` maps them to world units (100 pixels to one unit).
#include "platform/anim/skeleton_player.h"

namespace zedu {

class SkeletonAnimation : public SkeletonPlayer {
public:
    SkeletonAnimation() { scale = 0.01f; }
};

}  // namespace zedu
