// The campaign's start-up to the home screen (the loading screen's own wait left out), the
// load of a level behind the home screen, and the bot playing shipped levels headless.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/campaign_bot.h"
#include "app/scene_parts.h"
#include "campaign/campaign_world.h"
#include "platform/res/resources.h"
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

// The headless campaign as `zedu --headless --autoplay N` plays it: a fresh game from the
// loading screen, the bot winning the first N shipped levels through the real panels and the
// local ad network, every document and skeleton read afresh (the engine's shutdown empties the
// caches). The figure is a whole run; `sim_s_per_s` is simulated seconds per second of it.
void BM_BotPlaysShippedLevels(benchmark::State& state) {
    if (Templates::Has("Campaign/Level1")) {
        state.SkipWithError("a stand-in level is registered: this would not play the shipped levels");
        return;
    }
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<test::TestEngine>();
        BuildGameScene(t->scene());
        BotOptions o;
        o.levels = static_cast<int>(state.range(0));
        o.seed = 5;
        o.print = [](const std::string&) {};
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        BotResult r = CampaignBot(t->engine(), o).Run();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        if (r.exitCode != 0 || r.levelsWon != o.levels) {
            state.SkipWithError(("the bot did not win the levels: " + r.error).c_str());
            return;
        }
        simulated += r.simulated;
        t->Shutdown();
        t.reset();
        state.ResumeTiming();
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["sim_s_per_s"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_BotPlaysShippedLevels)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zedu
