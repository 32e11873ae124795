#pragma once
// Shakes the level's camera for a moment: the camera (the rig's first child) jitters about
// its rest position and rolls about the view axis, both fading linearly to rest.
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class CameraController : public Component {
public:
    bool shaking = false;
    float shakePower = 0;
    float shakeRemain = 0;
    float shakeFadeTime = 0;  // units of power lost per second
    float shakeRotation = 0;  // degrees
    float rotationMultiplier = 7.5f;
    Ref<Transform> cameraTransform;

    template <class V>
    void Fields(V& v) {
        v("rotationMultiplier", rotationMultiplier);
    }

    // A running shake is never restarted or extended.
    void Shake(float duration, float power);
    // One frame of shaking; runs after every other per-frame job while a shake runs.
    void ShakeHandler();

    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace zedu
