// A full deal of the sliding puzzle: nine cuts of a 1024 x 1024 picture plus the gap's walk;
// and opening the puzzle screen in the whole game scene (its list of ten levels refreshed).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/scene_parts.h"
#include "platform/base/random.h"
#include "platform/gfx/sprite.h"
#include "platform/object/scene.h"
#include "screens/ui_puzzle.h"
#include "screens/ui_puzzle_core.h"
#include "screens/ui_manager.h"
#include "support/test_engine.h"

namespace {

using namespace zedu;

SpritePtr Picture(int size) {
    auto tex = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            tex->SetPixel(x, y, Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>(x ^ y), 255});
    return Sprite::FromTexture(tex, "bench");
}

void BM_PuzzleDeal(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    test::TestEngine engine(nullptr, 11);
    engine.scene().BeginLoad();
    GameObject* board = BuildPuzzleBoard(nullptr);
    engine.scene().EndLoad();
    engine.Step();
    auto* core = board->GetComponent<UIPuzzleCore>();
    SpritePtr picture = Picture(size);
    for (auto _ : state) {
        core->Init(level, picture, nullptr, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PuzzleDeal)
    ->Args({10, 1024})
    ->Args({1, 1024})
    ->Args({10, 960})
    ->Args({10, 30})  // the set-up and walk with next to no pixels to copy
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);


// Open (views switched, ten buttons refreshed, the level hidden, the event reported) and
// close again, so every iteration opens a closed screen.
void BM_PuzzleScreenOpen(benchmark::State& state) {
    test::TestEngine engine(nullptr, 11);
    BuildGameScene(engine.scene());
    engine.RunFor(4.0f);  // past the loading screen
    UIPuzzle* puzzle = UIManager::Get<UIPuzzle>();
    if (!puzzle || puzzle->LevelCount() != 10) {
        state.SkipWithError("no puzzle screen with ten levels");
        return;
    }
    for (auto _ : state) {
        puzzle->Open();
        puzzle->Close();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PuzzleScreenOpen)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
