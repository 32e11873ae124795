#pragma once
// One flying reward icon: from where it was made to the counter in 1.25 s of game time,
// starting from a random point near the panel that closes in as it flies.
#include "platform/anim/animation_curve.h"
#include "platform/callback.h"
#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/ui/image.h"

namespace zedu {

class UIRewardItem : public Component {
public:
    Action onFinish;
    Vec3 startPos{};
    Vec3 endPos{};
    Vec3 localStartPos{};
    float elapsedDeltaTime = 0;
    Ref<Image> icon;
    AnimationCurve posCurve;
    AnimationCurve scaleCurve;

    static constexpr float kFlightSeconds = 1.25f;
    static constexpr float kScatterRadius = 150.0f;

    template <class V>
    void Fields(V& v) {
        v("icon", icon);
        v("posCurve", posCurve);
        v("scaleCurve", scaleCurve);
    }

    void Init(Vec3 targetPos, Action onFinish);
    void OnUpdate(float deltaTime);
    // Stops the flight where it is, without calling onFinish.
    void Stop();
    // A point spread evenly over the disc of that radius (angle drawn first).
    static Vec2 RandomInsideCircleUniform(float radius);

    void OnDestroy() override;

private:
    bool flying_ = false;
};

}  // namespace zedu
