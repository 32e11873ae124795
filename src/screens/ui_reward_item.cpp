/*
 * Flies one icon to a target point, then runs its callback and destroys its own object. Init
 * records both ends and registers OnUpdate, which moves the object while the icon inside it closes
 * in from a random offset. The flying_ flag follows that registration, so Stop and OnDestroy don't
 * remove it twice between them.
 */
#include "screens/ui_reward_item.h"

#include <cmath>

#include "core/game_update.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"

namespace zedu {

void UIRewardItem::Init(Vec3 targetPos, Action finish) {
    onFinish = std::move(finish);
    elapsedDeltaTime = 0;
    startPos = transform()->position();
    endPos = targetPos;
    Vec2 offset = RandomInsideCircleUniform(kScatterRadius);
    localStartPos = Vec3(offset.x, offset.y, 0);
    if (Image* image = icon.Get()) image->transform()->SetLocalPosition(localStartPos);
    flying_ = true;
    GameUpdate::AddUpdate(Bind(this, &UIRewardItem::OnUpdate));
}

void UIRewardItem::OnUpdate(float deltaTime) {
    elapsedDeltaTime += deltaTime;
    const float t = Clamp01(elapsedDeltaTime / kFlightSeconds);
    // The curve scales the progress rather than replacing it: at t 0.5 a curve value of 0.8 puts
    // the object 0.4 of the way.
    transform()->SetPosition(Vec3::Lerp(startPos, endPos, Clamp01(t * posCurve.Evaluate(t))));
    const float s = scaleCurve.Evaluate(t);
    transform()->SetLocalScale({s, s, 1});
    if (Image* image = icon.Get()) image->transform()->SetLocalPosition(Vec3::Lerp(localStartPos, Vec3{}, t));
    if (t >= 1) {
        Action finish = std::move(onFinish);
        onFinish = nullptr;
        if (finish) finish();
        flying_ = false;
        GameUpdate::RemoveUpdate(Bind(this, &UIRewardItem::OnUpdate));
        Destroy(gameObject());
    }
}

void UIRewardItem::Stop() {
    onFinish = nullptr;
    if (flying_) GameUpdate::RemoveUpdate(Bind(this, &UIRewardItem::OnUpdate));
    flying_ = false;
}

void UIRewardItem::OnDestroy() {
    if (flying_) GameUpdate::RemoveUpdate(Bind(this, &UIRewardItem::OnUpdate));
    flying_ = false;
}

Vec2 UIRewardItem::RandomInsideCircleUniform(float radius) {
    const float angle = 2.0f * 3.1415927f * Random::value();
    // Area grows with the square of the radius, so without the root the points would crowd the
    // centre: a draw of 0.25 gives half the radius, 75 of 150.
    const float r = std::sqrt(Random::value()) * radius;
    Vec2 p{r * std::cos(angle), r * std::sin(angle)};
    // cos^2 + sin^2 can come out a hair above 1 in floats; the disc's edge is the edge.
    const float m = p.Magnitude();
    if (m > radius && m > 0) p = p * std::nextafter(radius / m, 0.0f);
    return p;
}

}  // namespace zedu
