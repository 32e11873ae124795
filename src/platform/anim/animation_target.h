#pragma once
// Something that plays named animations: a skeleton in the world or in the canvas. Timeline
// actor tracks drive whatever component on their target object answers to this.
#include <string_view>

namespace zedu {

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    // Starts `name` on the main track; false (and nothing changes) when there is no such animation.
    virtual bool PlayAnimation(std::string_view name, bool loop) = 0;
    // True when `name` is one of the animations this target can play.
    virtual bool HasAnimation(std::string_view name) const = 0;
};

}  // namespace zedu
