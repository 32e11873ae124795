/*
 * Steps a small scene in fixed frames of 0.05 s and checks the camera shake and the scrolling
 * background frame by frame. The shake tests share a fixture that has already run one frame, and
 * they read the controller's power, roll and time left beside the camera's local pose, because the
 * jitter itself has no fixed values to compare. The scroll test builds its own scene and follows
 * one object past its turning point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/camera_controller.h"
#include "campaign/scroll_background.h"
#include "core/game_update.h"
#include "platform/time/time.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

constexpr float kDt = 0.05f;

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShakeTest() {
        Scene& s = t.scene();
        s.BeginLoad();
        s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();
        // The rig stands away from the origin, so a camera put back in world space instead of
        // local space would miss the zero local position the tests expect.
        GameObject* rig = s.CreateGameObject("Rig");
        rig->transform()->SetPosition({3, 4, -10});
        cam = s.CreateGameObject("Camera", rig->transform())->transform();
        s.CreateGameObject("Other", rig->transform());
        shake = rig->AddComponent<CameraController>();
        s.EndLoad();
        t.Step(kDt);
    }
    // The time scale is global, so it is set back to 1 here for the tests that follow, however
    // this one ends.
    ~CameraShakeTest() override { Time::SetTimeScale(1); }

    test::TestEngine t;
    Transform* cam = nullptr;
    CameraController* shake = nullptr;
};

TEST_F(CameraShakeTest, FadesLinearlyToRestAndPutsTheCameraBack) {
    EXPECT_EQ(shake->cameraTransform.Get(), cam);
    shake->Shake(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(shake->shakePower, 0.25f);
    EXPECT_FLOAT_EQ(shake->shakeFadeTime, 1.0f);
    // Power 0.25 over 0.25 s fades at 1 per second, and the roll starts at 7.5 times the power:
    // 0.25 * 7.5 = 1.875.
    EXPECT_FLOAT_EQ(shake->shakeRotation, 1.875f);
    float power = shake->shakePower, roll = shake->shakeRotation;
    bool moved = false;
    // Five steps of 0.05 s use up the 0.25 s: power falls by 0.05 and roll by 0.375 a step. The
    // offset is held against the power before the step, the roll against its value after it.
    for (int i = 0; i < 5; ++i) {
        t.Step(kDt);
        Vec3 p = cam->localPosition();
        EXPECT_LE(std::fabs(p.x), power + 1e-6f);
        EXPECT_LE(std::fabs(p.y), power + 1e-6f);
        EXPECT_EQ(p.z, 0);
        EXPECT_NEAR(shake->shakePower, power - 0.05f, 1e-5f);
        EXPECT_NEAR(shake->shakeRotation, roll - 0.375f, 1e-5f);
        EXPECT_LE(std::fabs(cam->localRotation()), shake->shakeRotation + 1e-5f);
        moved = moved || p.x != 0 || p.y != 0;
        power = shake->shakePower;
        roll = shake->shakeRotation;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(shake->shakePower, 0, 1e-5f);
    EXPECT_NEAR(shake->shakeRotation, 0, 1e-5f);
    // It ends on the first frame that begins with no time left (float steps may need one more).
    for (int i = 0; i < 2 && shake->shaking; ++i) t.Step(kDt);
    EXPECT_FALSE(shake->shaking);
    EXPECT_EQ(cam->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(cam->localRotation(), 0);
    t.Step(kDt);
    EXPECT_EQ(cam->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(CameraShakeTest, ASecondShakeDuringOneChangesNothing) {
    shake->Shake(0.25f, 0.25f);
    t.Step(kDt);
    float power = shake->shakePower, remain = shake->shakeRemain;
    shake->Shake(2.0f, 5.0f);
    EXPECT_EQ(shake->shakePower, power);
    EXPECT_EQ(shake->shakeRemain, remain);
    EXPECT_FLOAT_EQ(shake->shakeFadeTime, 1.0f);
}

TEST_F(CameraShakeTest, WithTimeStoppedTheShakeNeitherFadesNorEnds) {
    shake->Shake(0.25f, 0.25f);
    t.Step(kDt);
    Time::SetTimeScale(0);
    float power = shake->shakePower, remain = shake->shakeRemain;
    int changes = 0;
    Vec3 last = cam->localPosition();
    for (int i = 0; i < 30; ++i) {
        t.Step(kDt);
        if (!(cam->localPosition() == last)) ++changes;
        last = cam->localPosition();
        EXPECT_LE(std::fabs(last.x), power + 1e-6f);
    }
    EXPECT_TRUE(shake->shaking);
    EXPECT_EQ(shake->shakePower, power);
    EXPECT_EQ(shake->shakeRemain, remain);
    EXPECT_GT(changes, 20) << "it keeps jittering in place";
    Time::SetTimeScale(1);
    // One step ran before the stop, so about 0.2 s is left; ten steps cover those four and the
    // frame that ends the shake.
    t.RunFor(0.5f, kDt);
    EXPECT_FALSE(shake->shaking);
}

TEST(ScrollBackground, MovesLeftThenJumpsBackByTheScrollDistance) {
    test::TestEngine t;
    Scene& s = t.scene();
    s.BeginLoad();
    s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();
    GameObject* parent = s.CreateGameObject("Level");
    parent->transform()->SetPosition({0, 0, 0});
    GameObject* back = s.CreateGameObject("Background", parent->transform());
    auto* scroll = back->AddComponent<ScrollBackground>();
    back->transform()->SetPosition({-13.4f, 2, 5});
    s.EndLoad();
    EXPECT_FLOAT_EQ(scroll->scrollToX, -13.5f);
    EXPECT_FLOAT_EQ(scroll->scrollSpeed, 6);

    t.Step(kDt);
    EXPECT_NEAR(back->transform()->position().x, -13.7f, 1e-4f);
    t.Step(kDt);
    // The step before went 6 * 0.05 = 0.3 left to -13.7, past -13.5, so this one adds 13.5 instead
    // of moving on: -13.7 + 13.5 = -0.2.
    EXPECT_NEAR(back->transform()->position().x, -0.2f, 1e-4f);
    EXPECT_NEAR(scroll->targetX, -0.2f, 1e-4f);
    t.Step(kDt);
    EXPECT_NEAR(back->transform()->position().x, -0.5f, 1e-4f);
    EXPECT_EQ(back->transform()->position().y, 2);
    EXPECT_EQ(back->transform()->position().z, 5);

    back->SetActive(false);  // a hidden background stands still
    t.Step(kDt);
    EXPECT_NEAR(back->transform()->position().x, -0.5f, 1e-4f);
}

}  // namespace
}  // namespace zedu
