// Cost of the update dispatcher: per-subscriber dispatch, the timer pass, add/remove churn.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/game_update.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

struct Sub {
    float sum = 0;
    void OnUpdate(float dt) { sum += dt; }
    void OnTimer(float v) { sum += v; }
};

void BM_DispatchPerSubscriber(benchmark::State& state) {
    test::TestEngine t;
    GameUpdate* g = GameUpdate::Instance();
    std::vector<Sub> subs(static_cast<std::size_t>(state.range(0)));
    // Each binding is given the address of an element, so the vector takes its full size first and
    // must not grow while the subscriptions are in use.
    for (auto& s : subs) GameUpdate::AddUpdate(Bind<&Sub::OnUpdate>(&s));
    for (auto _ : state) g->Tick(0.016f, 0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // An inverted rate is elapsed time divided by calls: with 10000 subscribers, a tick of 50
    // microseconds reads as 5 ns.
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_DispatchPerSubscriber)->Arg(10000);

void BM_TimerPass(benchmark::State& state) {
    test::TestEngine t;
    GameUpdate* g = GameUpdate::Instance();
    std::vector<Sub> subs(static_cast<std::size_t>(state.range(0)));
    // For 1000 subscribers the values run from 0.1 to about 1.099 in steps of 0.001, so no two
    // timers share one; about sixteen of them fit in the span of a single 0.016 tick.
    for (std::size_t i = 0; i < subs.size(); ++i)
        GameUpdate::Subscribe(Bind<&Sub::OnTimer>(&subs[i]), 0.1f + 0.001f * static_cast<float>(i), false);
    for (auto _ : state) g->Tick(0.016f, 0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimerPass)->Arg(1000);

void BM_AddRemoveChurn(benchmark::State& state) {
    test::TestEngine t;
    GameUpdate* g = GameUpdate::Instance();
    std::vector<Sub> subs(100);
    for (auto& s : subs) GameUpdate::AddUpdate(Bind(&s, &Sub::OnUpdate));
    Sub extra;
    // Every pass removes what it added, so each starts from the same 100 subscribers; the time
    // includes the tick over them.
    for (auto _ : state) {
        GameUpdate::AddUpdate(Bind(&extra, &Sub::OnUpdate));
        g->Tick(0.016f, 0.016f);
        GameUpdate::RemoveUpdate(Bind(&extra, &Sub::OnUpdate));
    }
}
BENCHMARK(BM_AddRemoveChurn);

}  // namespace
}  // namespace zedu

