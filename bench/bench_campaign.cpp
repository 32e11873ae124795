// The campaign's start-up to the home screen (the loading screen's own wait left out) and
// the load of a level behind the home screen.
#include <benchmark/benchmark.h>

#include "campaign/campaign_world.h"
#include "screens/ui_loading.h"

namespace zedu {
namespace {

void BM_StartUpToHome(benchmark::State& state) {
    test::RegisterBuiltLevels();
    for (auto _ : state) {
        test::TestEngine t;
        BuildGameScene(t.scene());
        // The loading screen's estimate is a wait by design; only the work is counted.
        if (UILoading* loading = UIManager::Get<UILoading>()) loading->estimate = 1e-4f;
        int frames = 0;
        while (!(UIManager::Get<UIHome>() && UIManager::Get<UIHome>()->isOpen()) && frames < 600) {
            t.Step();
            ++frames;
        }
        benchmark::DoNotOptimize(GameManager::levelManager().Get());
        state.PauseTiming();
        t.Shutdown();
        state.ResumeTiming();
    }
    // The stand-ins must not stay registered for the benchmarks that draw the shipped levels.
    test::UnregisterBuiltLevels();
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond);

void BM_LoadLevelBehindHome(benchmark::State& state) {
    {
        test::CampaignWorld w;
        int level = 1;
        for (auto _ : state) {
            GameManager::currentData() = level;
            GameManager::LoadLevel();
            w.Step();  // the old level goes at the end of this frame
            level = level % GameManager::levelMax + 1;
        }
        state.SetItemsProcessed(state.iterations());
    }
    test::UnregisterBuiltLevels();
}
BENCHMARK(BM_LoadLevelBehindHome)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zedu
