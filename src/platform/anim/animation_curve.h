#pragma once
// A value over time through keyframes. Each key says how the segment after it is eased.
// Before the first key and after the last the curve holds their values.
#include <vector>

#include "platform/enum_names.h"

namespace zedu {

struct Keyframe {
    enum class Ease { Linear, Smooth, Step };
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // in time order

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> k) : keys(k) {}
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        return {{t0, v0, Keyframe::Ease::Linear}, {t1, v1, Keyframe::Ease::Linear}};
    }

    float Evaluate(float time) const;
    float length() const { return keys.empty() ? 0 : keys.back().time; }
};

template <>
struct EnumNames<Keyframe::Ease> {
    static constexpr std::pair<Keyframe::Ease, const char*> kNames[] = {
        {Keyframe::Ease::Linear, "Linear"}, {Keyframe::Ease::Smooth, "Smooth"}, {Keyframe::Ease::Step, "Step"}};
};

}  // namespace zedu
