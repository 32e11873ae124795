/*
 * Drives the update dispatcher with hand-made frame times and checks who gets called, how often
 * and with which value. Timers add up scaled or unscaled time, fire at most once in a pass and
 * keep the surplus for the next one. Adding to or removing from the timer table takes effect
 * around a pass and not in the middle of it. Callbacks are matched by what they are bound to, so a
 * fresh Bind of the same object and method finds the earlier subscription.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_update.h"
#include "platform/time/time.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct Sub {
    // The values passed to Timer, in order. They tell a regular firing, which passes the interval,
    // from a forced one, which passes the caller's value.
    std::vector<float> fired;
    int updates = 0;
    void Timer(float v) { fired.push_back(v); }
    void OnUpdate(float) { ++updates; }
};

class GameUpdateTest : public ::testing::Test {
protected:
    // Declared before the dispatcher pointer because members are initialised in order and Instance
    // needs the engine's scene.
    test::TestEngine t;
    GameUpdate* g = GameUpdate::Instance();
    // One dispatcher frame with exactly these times (no engine clock clamping).
    void Tick(float scaled, float unscaled) { g->Tick(scaled, unscaled); }
};

TEST_F(GameUpdateTest, InstanceCreatesAnObjectNamedAfterTheType) {
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject()->name(), "GameUpdate");
    EXPECT_EQ(GameUpdate::Instance(), g);
}

TEST_F(GameUpdateTest, AddingTwiceSubscribesOnceAndOneRemovalEmpties) {
    Sub s;
    GameUpdate::AddUpdate(Bind(&s, &Sub::OnUpdate));
    GameUpdate::AddUpdate(Bind(&s, &Sub::OnUpdate));
    Tick(0.1f, 0.1f);
    EXPECT_EQ(s.updates, 1);
    GameUpdate::RemoveUpdate(Bind(&s, &Sub::OnUpdate));
    Tick(0.1f, 0.1f);
    EXPECT_EQ(s.updates, 1);
    EXPECT_TRUE(g->listUpdate.empty());
    EXPECT_TRUE(g->onUpdate.Empty());
}

TEST_F(GameUpdateTest, TimerCarriesOverItsSurplus) {
    Sub s;
    GameUpdate::Subscribe(Bind(&s, &Sub::Timer), 1.0f, false);
    // Three frames give 1.125, which fires and leaves 0.125. Three more give 1.25, which fires and
    // leaves 0.25. These values are exact in binary, so rounding cannot move a firing to another
    // frame.
    for (int i = 0; i < 6; ++i) Tick(0.375f, 0.375f);
    // Fires on the third frame (1.125 s) with the interval, and again on the sixth.
    ASSERT_EQ(s.fired.size(), 2u);
    EXPECT_EQ(s.fired[0], 1.0f);
    EXPECT_FLOAT_EQ(g->dictionary[0].second.elapsed, 0.25f);
}

TEST_F(GameUpdateTest, LongFrameFiresOnceAndPauseStopsScaledCounting) {
    Sub s, u;
    GameUpdate::Subscribe(Bind(&s, &Sub::Timer), 1.0f, false);
    GameUpdate::Subscribe(Bind(&u, &Sub::Timer), 1.0f, true);
    Tick(3.5f, 3.5f);
    EXPECT_EQ(s.fired.size(), 1u);  // at most once per pass, 2.5 s left
    GameUpdate::Pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Sub perFrame, ignore;
    GameUpdate::AddUpdate(Bind(&perFrame, &Sub::OnUpdate));
    GameUpdate::AddUpdateIgnore(Bind(&ignore, &Sub::OnUpdate));
    // The unscaled timer starts with 2.5 left and gains 0.5 a frame: 3.0, 2.5, 2.0 and 1.5 each
    // fire once, which makes five with the first.
    for (int i = 0; i < 4; ++i) Tick(0, 0.5f);
    EXPECT_EQ(s.fired.size(), 3u);  // 1.5 s, then 0.5 s left, then it stops
    EXPECT_EQ(u.fired.size(), 5u);  // unscaled keeps running on real time
    EXPECT_EQ(perFrame.updates, 0);
    EXPECT_EQ(ignore.updates, 4);
    GameUpdate::Resume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameUpdate::isPause());
}

TEST_F(GameUpdateTest, UnsubscribedTimerMayFireOnceMoreThenGoes) {
    Sub s;
    ActionFloat cb = Bind(&s, &Sub::Timer);
    GameUpdate::Subscribe(cb, 0.5f, false);
    Tick(0.4f, 0.4f);
    GameUpdate::Unsubscribe(cb);
    GameUpdate::Subscribe(cb, 0.1f, false);  // still in the table: no effect
    Tick(0.2f, 0.2f);                       // fires in this pass, then removed
    // The value is 0.5 and not 0.1, so the second Subscribe did not replace the interval of the
    // entry awaiting removal.
    EXPECT_EQ(s.fired, std::vector<float>{0.5f});
    EXPECT_TRUE(g->dictionary.empty());
    Tick(1.0f, 1.0f);
    EXPECT_EQ(s.fired.size(), 1u);
}

TEST_F(GameUpdateTest, ElapsedFiresWithTheGivenValueAndRestartsTheCount) {
    Sub s;
    GameUpdate::Subscribe(Bind(&s, &Sub::Timer), 1.0f, false);
    Tick(0.9f, 0.9f);
    GameUpdate::Elapsed(Bind(&s, &Sub::Timer), 5.0f);
    EXPECT_EQ(s.fired, std::vector<float>{5.0f});
    // Had Elapsed kept the earlier 0.9, the total would now be 1.8 and the timer would fire.
    Tick(0.9f, 0.9f);
    EXPECT_EQ(s.fired.size(), 1u);  // count restarted from 0
    GameUpdate::Elapsed(Bind(&s, &Sub::Timer), 1.0f);
    GameUpdate::ElapsedAll(2.0f);
    EXPECT_EQ(s.fired, (std::vector<float>{5.0f, 1.0f, 2.0f}));
    GameUpdate::UnsubscribeAll();
    EXPECT_TRUE(g->dictionary.empty());
}

TEST_F(GameUpdateTest, TimerCallbackMaySubscribeAnotherWhichJoinsAfterThePass) {
    Sub other;
    ActionFloat adder([&](float) { GameUpdate::Subscribe(Bind(&other, &Sub::Timer), 0.1f, false); });
    GameUpdate::Subscribe(adder, 0.1f, false);
    Tick(0.2f, 0.2f);
    EXPECT_EQ(g->dictionary.size(), 2u);
    EXPECT_TRUE(other.fired.empty());
    // The adder fires again in this pass, but its callback is already in the table, so there is
    // still just one firing.
    Tick(0.2f, 0.2f);
    EXPECT_EQ(other.fired.size(), 1u);
}

TEST_F(GameUpdateTest, DestroyingTheDispatcherForgetsItAndAFreshOneIsEmpty) {
    Sub s;
    GameUpdate::AddUpdate(Bind(&s, &Sub::OnUpdate));
    Destroy(g->gameObject());
    // Destruction takes effect during this step. The fixture's pointer is stale from here on, and
    // Instance has to be asked again.
    t.Step();
    GameUpdate* fresh = GameUpdate::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->listUpdate.empty());
}

TEST_F(GameUpdateTest, SecondDispatcherDestroysItself) {
    GameObject* dup = t.scene().CreateGameObject("Another");
    dup->AddComponent<GameUpdate>();
    t.Step();
    EXPECT_EQ(GameUpdate::Instance(), g);
    // The whole object goes, not just the extra component on it.
    EXPECT_EQ(t.scene().FindPath("Another"), nullptr);
}

}  // namespace
}  // namespace zedu
