// Loading a shipped level as the game does when it moves on: the template (its document
// parsed once and cached, its pictures decoded once) built into the scene as the level's
// object, timelines and all, then destroyed at the end of a frame.
#include <benchmark/benchmark.h>

#include "app/scene_parts.h"
#include "campaign/level_manager.h"
#include "platform/res/prefab.h"
#include "platform/res/resources.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

void BM_LoadLevel(benchmark::State& state) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);
    const std::string path = "Campaign/Level" + std::to_string(state.range(0));
    PrefabPtr prefab = Resources::Load(path);
    if (!prefab || !prefab->Instantiate(nullptr)) {
        state.SkipWithError("the level did not load");
        return;
    }
    t.Step();
    for (auto _ : state) {
        PrefabPtr p = Resources::Load(path);
        GameObject* root = p->Instantiate(nullptr);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        t.scene().Destroy(root);
        t.scene().FlushDestroyed();
        state.ResumeTiming();
    }
}
// The shortest level, one of four stages, and the longest.
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(2)->Arg(43)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zedu
