/*
 * Starts coroutine tasks on a component and steps the engine by fixed frame times, then reads from
 * a list of ids which tasks have resumed and in what order. The steps are multiples of 1/16 s,
 * which floats add up exactly, so a wait ends on a known frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/scene.h"
#include "platform/time/time.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct Owner : Component {};

// The arguments are copied into the coroutine, but out is only a pointer, so the list must still
// exist when the task resumes.
Task WaitThen(float s, bool realtime, std::vector<int>* out, int id) {
    if (realtime) co_await WaitForSecondsRealtime{s};
    else co_await WaitForSeconds{s};
    out->push_back(id);
}

TEST(Tasks, ScaledWaitsCountFromTheNextFrameAndStopWithTimeScaleZero) {
    test::TestEngine t;
    auto* owner = t.scene().CreateGameObject("O")->AddComponent<Owner>();
    std::vector<int> out;
    owner->StartTask(WaitThen(0.25f, false, &out, 1));
    owner->StartTask(WaitThen(0.25f, true, &out, 2));
    Time::SetTimeScale(0);
    t.Steps(5, 0.0625f);  // 0.3125 s of real time
    EXPECT_EQ(out, std::vector<int>{2});
    Time::SetTimeScale(1);
    // Three frames count 0.1875 s of the 0.25 s; the five frames at scale zero added nothing.
    t.Steps(3, 0.0625f);
    EXPECT_EQ(out, std::vector<int>{2});
    t.Step(0.0625f);  // fourth scaled frame: 0.25 s counted
    EXPECT_EQ(out, (std::vector<int>{2, 1}));
}

TEST(Tasks, ZeroDelayResumesOnALaterFrameInStartOrder) {
    test::TestEngine t;
    auto* owner = t.scene().CreateGameObject("O")->AddComponent<Owner>();
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) owner->StartTask(WaitThen(0, false, &out, i));
    EXPECT_TRUE(out.empty());
    t.Step();
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Tasks, StoppedOrOwnerlessTasksNeverResume) {
    test::TestEngine t;
    GameObject* go = t.scene().CreateGameObject("O");
    auto* owner = go->AddComponent<Owner>();
    std::vector<int> out;
    TaskHandle h = owner->StartTask(WaitThen(0.1f, false, &out, 1));
    owner->StartTask(WaitThen(0.1f, false, &out, 2));
    owner->StopTask(h);
    go->SetActive(false);  // drops the second one with its owner
    go->SetActive(true);
    t.Steps(20);
    EXPECT_TRUE(out.empty());
    // The count shows that both tasks were removed, not merely left waiting.
    EXPECT_EQ(t.scene().tasks().Count(), 0u);
    // An inactive owner cannot start a task.
    go->SetActive(false);
    EXPECT_FALSE(owner->StartTask(WaitThen(0, false, &out, 3)));
}

}  // namespace
}  // namespace zedu
