/*
 * Checks the text, scheduling, button and shuffle helpers through their visible results.
 * Scheduling needs a running engine and a component as owner, and time moves only when the test
 * steps the engine. The shuffle test needs no engine but fixes the random seed first, so its
 * counts come out the same on each run.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/game_helper.h"
#include "platform/base/random.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct Owner : Component {};

TEST(GameHelper, CreateStringJoinsAndFormats) {
    std::string a = GameHelper::CreateString("Campaign/Level{0}", {7});
    std::string b = GameHelper::CreateString("Level {0}", {12});
    EXPECT_EQ(a, "Campaign/Level7");  // the first result is independent of the buffer
    EXPECT_EQ(b, "Level 12");
    EXPECT_EQ(GameHelper::CreateString({"Puzzle/Picture", "3"}), "Puzzle/Picture3");
    // The numbers pick arguments by position, so {1} gives -4 and {0} gives a. Doubled braces
    // become single ones, and {5} stays as written because there is no sixth argument.
    EXPECT_EQ(GameHelper::CreateString("{1}-{0}-{{x}}-{5}", {"a", -4}), "-4-a-{x}-{5}");
}

TEST(GameHelper, ScheduleCallsBackLaterAndHonoursTimeBaseAndStop) {
    test::TestEngine t;
    auto* owner = t.scene().CreateGameObject("O")->AddComponent<Owner>();
    int zero = 0, scaled = 0, real = 0, stopped = 0;
    GameHelper::Schedule(owner, 0, [&] { ++zero; });
    EXPECT_EQ(zero, 0);  // never inside the call
    GameHelper::Schedule(owner, 0.5f, [&] { ++scaled; });
    GameHelper::Schedule(owner, 0.5f, [&] { ++real; }, kUpdateUnscaled);
    TaskHandle h = GameHelper::Schedule(owner, 0.1f, [&] { ++stopped; });
    owner->StopTask(h);
    // With scaled time stopped, the zero-delay task and the unscaled one still run within these
    // steps, while the scaled one waits until the scale is 1 again.
    Time::SetTimeScale(0);
    t.Steps(40);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
    t.Steps(40);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(stopped, 0);
}

TEST(GameHelper, AddListenerTwiceCallsTwice) {
    test::TestEngine t;
    auto* b = t.scene().CreateUIObject("B")->AddComponent<Button>();
    int n = 0;
    Action cb([&] { ++n; });
    GameHelper::AddListener(b, cb);
    GameHelper::AddListener(b, cb);
    b->Click();
    EXPECT_EQ(n, 2);
}

TEST(GameHelper, ShuffleDrawsOverTheWholeList) {
    Random::InitState(42);
    // Lists of zero and one element have nothing to exchange and must pass through unchanged.
    std::vector<int> empty, one{5};
    GameHelper::Shuffle(empty);
    GameHelper::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    int swapped = 0;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> two{0, 1};
        GameHelper::Shuffle(two);
        swapped += two[0] == 1;
    }
    // The tolerance is about five standard deviations for 4000 runs, so an even shuffle stays well
    // inside it.
    EXPECT_NEAR(swapped / double(runs), 0.5, 0.04);
    // Two draws over the whole list give nine equally likely outcomes: some orders twice as
    // likely as others (a draw from [i, n) would make all six equal).
    std::map<std::vector<int>, int> counts;
    const int n3 = 18000;
    for (int i = 0; i < n3; ++i) {
        std::vector<int> v{0, 1, 2};
        GameHelper::Shuffle(v);
        ++counts[v];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Unchanged order comes from two of the nine outcomes, about 4000 of 18000 runs, and reversed
    // order from one, about 2000.
    EXPECT_NEAR(counts[(std::vector<int>{0, 1, 2})] / double(n3), 2 / 9.0, 0.015);
    EXPECT_NEAR(counts[(std::vector<int>{2, 1, 0})] / double(n3), 1 / 9.0, 0.015);
    // Same seed, same order.
    Random::InitState(7);
    std::vector<int> x{1, 2, 3, 4, 5, 6};
    GameHelper::Shuffle(x);
    Random::InitState(7);
    std::vector<int> y{1, 2, 3, 4, 5, 6};
    GameHelper::Shuffle(y);
    EXPECT_EQ(x, y);
}

}  // namespace
}  // namespace zedu
