#include <gtest/gtest.h>

#include <vector>

#include "platform/callback.h"
#include "platform/event.h"

namespace zedu {
namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() { hits += 100; }
    void Add(float v) { hits += static_cast<int>(v); }
};

int g_free = 0;
void FreeA() { ++g_free; }
void FreeB() { g_free += 10; }

TEST(Callback, MemberBindingsCompareByObjectAndMethod) {
    Counter a, b;
    EXPECT_EQ(Bind(&a, &Counter::Hit), Bind(&a, &Counter::Hit));  // fresh bindings are equal
    EXPECT_FALSE(Bind(&a, &Counter::Hit) == Bind(&b, &Counter::Hit));
    EXPECT_FALSE(Bind(&a, &Counter::Hit) == Bind(&a, &Counter::Other));
    // The compile-time binding is the same callback as the run-time one.
    EXPECT_EQ(Bind<&Counter::Hit>(&a), Bind(&a, &Counter::Hit));
    EXPECT_FALSE(Bind<&Counter::Hit>(&a) == Bind<&Counter::Other>(&a));
    Bind<&Counter::Hit>(&a)();
    EXPECT_EQ(a.hits, 1);
    a.hits = 0;
    ActionFloat f = Bind(&a, &Counter::Add);
    f(3.0f);
    EXPECT_EQ(a.hits, 3);
}

TEST(Callback, FreeFunctionsCompareByAddressAndLambdasByIdentity) {
    EXPECT_EQ(Action(&FreeA), Action(&FreeA));
    EXPECT_FALSE(Action(&FreeA) == Action(&FreeB));
    int n = 0;
    Action l1([&n] { ++n; });
    Action copy = l1;
    Action l2([&n] { ++n; });
    EXPECT_EQ(l1, copy);
    EXPECT_FALSE(l1 == l2);
    copy();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Action() == nullptr);
    EXPECT_FALSE(l1 == nullptr);
}

TEST(Event, DispatchCallsTheSubscribersPresentWhenItBegan) {
    Event<void()> ev;
    std::vector<int> calls;
    Action second([&] { calls.push_back(2); });
    Action late([&] { calls.push_back(3); });
    Action first([&] {
        calls.push_back(1);
        ev.Remove(second);  // removed during the dispatch: still called in this one
        ev.Add(late);       // added during the dispatch: first called in the next one
    });
    ev.Add(first);
    ev.Add(second);
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));  // the second `late` that `first` added waits for the next one
}

TEST(Event, SubscriberMayRemoveItselfWithAFreshBinding) {
    struct Self {
        Event<void()>* ev;
        int n = 0;
        void Once() { ++n; ev->Remove(Bind(this, &Self::Once)); }
    };
    Event<void()> ev;
    Self s{&ev};
    ev.Add(Bind(&s, &Self::Once));
    ev.Invoke();
    ev.Invoke();
    EXPECT_EQ(s.n, 1);
    EXPECT_TRUE(ev.Empty());
}

}  // namespace
}  // namespace zedu
