#pragma once
// The frame clock. Scaled values stop while the time scale is 0; unscaled ones never do.
#include <cstdint>

namespace zedu {

class Time {
public:
    static float deltaTime() { return deltaTime_; }                 // scaled frame time
    static float unscaledDeltaTime() { return unscaledDeltaTime_; } // real frame time
    static float time() { return static_cast<float>(time_); }       // scaled time since start
    static double timeAsDouble() { return time_; }
    static double realtimeAsDouble() { return realtime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static std::uint64_t frameCount() { return frameCount_; }

    // Engine only: start a new frame that lasted `realDt` seconds.
    static void BeginFrame(float realDt);
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline float timeScale_ = 1;
    static inline float fixedDeltaTime_ = 0.02f;
    // Longest frame the clock will count; a stall longer than this is counted as this much.
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline std::uint64_t frameCount_ = 0;
};

}  // namespace zedu
