/*
 * Computes the value of one animation channel at a given time. The pair of keys around the time is
 * found by binary search, progress between them is bent by the earlier key's ease, and the two
 * values are blended.
 */
#include "platform/anim/timeline_track.h"

#include <algorithm>

namespace zedu {

float ApplyEase(TimelineEase ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case TimelineEase::Linear: return t;
        case TimelineEase::EaseIn: return t * t;
        case TimelineEase::EaseOut: return t * (2 - t);
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case TimelineEase::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Keeps the earlier key's value for the whole segment; the jump comes when `time` reaches
        // the next key.
        case TimelineEase::Step: return 0;
    }
    return t;
}

namespace {

template <class T>
T Lerp(T a, T b, float t) { return a + (b - a) * t; }

template <class T>
T EvaluateKeys(const std::vector<TimelineKey<T>>& keys, double time) {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    // Past these two returns `time` lies strictly between the first and last key, so `next` below
    // is neither begin() nor end(). The search relies on the keys being sorted by time.
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const TimelineKey<T>& k) { return t < k.time; });
    const TimelineKey<T>& b = *next;
    const TimelineKey<T>& a = *(next - 1);
    double span = b.time - a.time;
    float u = span > 0 ? static_cast<float>((time - a.time) / span) : 1.0f;
    return Lerp(a.value, b.value, ApplyEase(a.ease, u));
}

}  // namespace

Vec2 MovementKeys::Evaluate(const std::vector<TimelineKey<Vec2>>& keys, double time) { return EvaluateKeys(keys, time); }
float MovementKeys::Evaluate(const std::vector<TimelineKey<float>>& keys, double time) { return EvaluateKeys(keys, time); }

}  // namespace zedu
