/*
 * Advances the shared static frame clock and puts its defaults back on reset.
 */
#include "platform/time/time.h"

#include <cmath>

namespace zedu {

void Time::BeginFrame(float realDt) {
    if (!(realDt >= 0) || !std::isfinite(realDt)) realDt = 0;
    // Real time is added before the cap, so a 2 s stall adds 2 here but only a third of a second
    // to time_ at scale 1.
    realtime_ += realDt;
    if (realDt > maximumDeltaTime_) realDt = maximumDeltaTime_;
    unscaledDeltaTime_ = realDt;
    deltaTime_ = realDt * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = realtime_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    frameCount_ = 0;
}

}  // namespace zedu
