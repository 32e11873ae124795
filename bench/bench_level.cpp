// A frame of a playing level: the lead-in on its timeline, the choices on the HUD, a
// scrolling background; the whole game scene ticks, nothing is drawn.
#include <benchmark/benchmark.h>

#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "campaign/scroll_background.h"
#include "campaign/test_level.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

void BM_PlayingLevelFrame(benchmark::State& state) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.RunFor(4.0f);
    auto* level = test::BuildLevel<LevelManager>(t.scene(), {{3, 0}, {2, 1}});
    auto lead = std::make_shared<TimelineAsset>(*level->listStageData[0].prepareAsset);
    lead->duration = 1e6;
    lead->Finish();
    level->listStageData[0].prepareAsset = lead;
    t.scene().BeginLoad();
    t.scene().CreateGameObject("Background", level->transform())->AddComponent<ScrollBackground>();
    t.scene().EndLoad();
    GameManager::levelManager() = level;
    GameManager::TapToStart();
    t.RunFor(1.0f);
    for (auto _ : state) t.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayingLevelFrame);

}  // namespace
}  // namespace zedu
