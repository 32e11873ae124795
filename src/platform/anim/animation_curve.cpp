/*
 * Finds the two keys around a time by a linear scan and blends their values by the first key's
 * ease; an empty curve gives 0.
 */
#include "platform/anim/animation_curve.h"

namespace zedu {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = keys[i + 1];
        if (time >= b.time) continue;
        float span = b.time - a.time;
        float t = span > 0 ? (time - a.time) / span : 1;
        switch (a.ease) {
            case Keyframe::Ease::Step: t = 0; break;
            // Eases in and out: a quarter of the way, 0.25, becomes 0.15625, while 0.5 stays 0.5.
            case Keyframe::Ease::Smooth: t = t * t * (3 - 2 * t); break;
            case Keyframe::Ease::Linear: break;
        }
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

}  // namespace zedu
