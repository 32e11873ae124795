// Building templates from content documents, parse cached: the loading screen (with its
// logo, a template built in code) and the reward panel. Each iteration builds one tree and
// destroys it at the end of a frame.
#include <benchmark/benchmark.h>

#include "platform/object/rect_transform.h"
#include "platform/res/prefab.h"
#include "platform/res/resources.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

void BuildRepeatedly(benchmark::State& state, const char* path) {
    test::TestEngine t;
    GameObject* canvas = t.scene().CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    PrefabPtr prefab = Resources::Load(path);  // parsed here, once
    if (!prefab) {
        state.SkipWithError("the document did not load");
        return;
    }
    for (auto _ : state) {
        GameObject* root = prefab->Instantiate(canvas->transform());
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        t.scene().Destroy(root);
        t.scene().FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(t.scene().objectCount());
}

void BM_InstantiateLoadingScreen(benchmark::State& state) { BuildRepeatedly(state, "UI/UILoading"); }
void BM_InstantiateRewardPanel(benchmark::State& state) { BuildRepeatedly(state, "Ads/UIRewardAd"); }

BENCHMARK(BM_InstantiateLoadingScreen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InstantiateRewardPanel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zedu
