/*
 * Shakes the camera by moving the rig's child, leaving the rig's own transform alone. Shake stores
 * the strength and subscribes ShakeHandler to the late update; the handler jitters the camera each
 * frame, then restores it and unsubscribes once the time is used up.
 */
#include "campaign/camera_controller.h"

#include <cmath>

#include "core/game_update.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace zedu {
namespace {

float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target exactly when it is within one step, so a fading value cannot overshoot
    // zero.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void CameraController::Awake() {
    Transform* rig = transform();
    if (rig->childCount() > 0) cameraTransform = rig->GetChild(0);
}

void CameraController::Shake(float duration, float power) {
    if (shaking) return;
    shakePower = power;
    shakeRemain = duration;
    // Power 0.4 over 2 seconds fades by 0.2 per second. A duration of zero skips the division, and
    // the first handler call ends the shake.
    shakeFadeTime = duration > 0 ? power / duration : 0;
    shakeRotation = rotationMultiplier * power;
    shaking = true;
    Subscribe(true);
}

void CameraController::ShakeHandler() {
    Transform* cam = cameraTransform.Get();
    // Tested before the time is reduced, so the frame that uses up the remainder still jitters and
    // the next call restores the camera.
    if (shakeRemain <= 0) {
        shaking = false;
        if (cam) {
            cam->SetLocalPosition({0, 0, 0});
            cam->SetLocalRotation(0);
        }
        Subscribe(false);
        return;
    }
    float dt = Time::deltaTime();
    shakeRemain -= dt;
    float r1 = Random::Range(-1.0f, 1.0f);
    float r2 = Random::Range(-1.0f, 1.0f);
    if (cam) cam->SetLocalPosition({r1 * shakePower, r2 * shakePower, 0});
    shakePower = MoveTowards(shakePower, 0, shakeFadeTime * dt);
    // The rate carries the same multiplier as the starting angle, so roll and jitter reach zero
    // together.
    shakeRotation = MoveTowards(shakeRotation, 0, shakeFadeTime * rotationMultiplier * dt);
    float r3 = Random::Range(-1.0f, 1.0f);
    if (cam) cam->SetLocalRotation(shakeRotation * r3);
}

void CameraController::Subscribe(bool on) {
    // Makes repeated calls harmless, so OnDestroy can unsubscribe whether or not a shake is
    // running.
    if (on == subscribed_) return;
    subscribed_ = on;
    auto cb = Bind<&CameraController::ShakeHandler>(this);
    if (on) GameUpdate::AddLateUpdate(cb);
    else if (GameUpdate::Peek()) GameUpdate::RemoveLateUpdate(cb);
}

// The handler must not outlive the rig.
void CameraController::OnDestroy() { Subscribe(false); }

}  // namespace zedu
