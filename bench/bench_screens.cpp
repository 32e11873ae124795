// One frame of each screen as a player sees it: the whole game ticking and drawn into a
// 540 x 960 picture by the offscreen software renderer. Every iteration builds the game
// afresh, brings the screen up without drawing, draws a few frames so that every picture is
// uploaded, then times one fixed stretch of frames: the figure is the time of a frame in that
// stretch, whatever the iteration count and whatever ran before in the process. The counters
// split it into update and drawing and give the draws of a frame (the level's own pictures,
// skeleton pieces, the HUD).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "campaign/main_character.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_renderer.h"
#include "screens/ui_ending.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_manager.h"
#include "screens/ui_puzzle.h"
#include "screens/ui_setting.h"
#include "screens/ui_wardrobe.h"
#include "screens/ui_win.h"
#include "support/test_engine.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZEDU_COUNT_STRETCH() CALLGRIND_TOGGLE_COLLECT
#else
#define ZEDU_COUNT_STRETCH()
#endif

namespace zedu {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWarmFrames = 15;      // drawn before the stretch: pictures uploaded, text rasterised
constexpr int kMeasuredFrames = 30;  // the stretch: half a second of the game

// Brings the screen up on a built game scene, nothing drawn yet; false when it cannot.
using SetUp = std::function<bool(test::TestEngine&)>;

bool PastLoading(test::TestEngine& t) {
    t.RunFor(4.0f);  // the loading screen, then level 1 behind the home screen
    return UIManager::Get<UIHome>() && UIManager::Get<UIHome>()->isOpen() && GameManager::levelManager().Get();
}

void MeasureScreen(benchmark::State& state, const SetUp& setUp) {
    // A level builder registered by an earlier benchmark (the tests' stand-in levels) would be
    // drawn instead of the shipped document.
    if (Templates::Has("Campaign/Level1")) {
        state.SkipWithError("a stand-in level is registered: this would not draw the shipped level");
        return;
    }
    double update = 0, draw = 0, draws = 0, raster = 0;
    for (auto _ : state) {
        auto t = std::make_unique<test::TestEngine>();
        std::string err;
        auto r = SdlRenderer::CreateOffscreen(540, 960, err);
        if (!r) {
            state.SkipWithError(("no offscreen renderer: " + err).c_str());
            return;
        }
        BuildGameScene(t->scene());
        if (!setUp(*t)) {
            state.SkipWithError("the screen did not come up");
            return;
        }
        t->engine().SetRenderer(r.get());
        t->Steps(kWarmFrames);
        const std::uint64_t rasterBefore = r->stats().textRasterizations;
        t->engine().MeasureFrames(true);
        double elapsed = 0;
        // Under callgrind (--collect-atstart=no) only the stretch is counted: instructions a
        // frame, whatever else loads the machine.
        ZEDU_COUNT_STRETCH();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            auto begin = std::chrono::steady_clock::now();
            t->Step(kDt);
            elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            const FrameTimes& f = t->engine().lastFrame();
            update += f.update;
            draw += f.draw + f.present;
            draws += r->stats().drawCalls;
        }
        ZEDU_COUNT_STRETCH();
        raster += static_cast<double>(r->stats().textRasterizations - rasterBefore);
        state.SetIterationTime(elapsed / kMeasuredFrames);
        t->engine().SetRenderer(nullptr);
        t->Shutdown();
    }
    const double frames = static_cast<double>(state.iterations()) * kMeasuredFrames;
    state.counters["update_ms"] = update * 1e3 / frames;
    state.counters["draw_ms"] = draw * 1e3 / frames;
    state.counters["draws"] = draws / frames;
    state.counters["raster/frame"] = raster / frames;
}

// Level 1 from the home screen, `seconds` into it when the stretch begins.
SetUp LevelAt(float seconds) {
    return [seconds](test::TestEngine& t) {
        if (!PastLoading(t)) return false;
        GameManager::TapToStart();
        t.RunFor(seconds - kWarmFrames * kDt);
        return !UIManager::Get<UIHome>()->isOpen();
    };
}

template <class Panel>
SetUp PanelOverHome(float settle = 1.0f) {
    return [settle](test::TestEngine& t) {
        if (!PastLoading(t)) return false;
        Panel* panel = UIManager::Get<Panel>();
        if (!panel) return false;
        panel->Open();
        t.RunFor(settle);
        return panel->isOpen();
    };
}

void BM_ScreenLoading(benchmark::State& state) {
    MeasureScreen(state, [](test::TestEngine& t) {
        t.Step(kDt);
        UILoading* loading = UIManager::Get<UILoading>();
        if (!loading) return false;
        loading->estimate = 1e9f;  // up for as long as it is measured
        return true;
    });
}

void BM_ScreenHome(benchmark::State& state) { MeasureScreen(state, PastLoading); }

void BM_ScreenLevel(benchmark::State& state) { MeasureScreen(state, LevelAt(static_cast<float>(state.range(0)))); }

void BM_ScreenWin(benchmark::State& state) {
    MeasureScreen(state, [](test::TestEngine& t) {
        if (!PastLoading(t)) return false;
        UIManager::Get<UIHome>()->Close();  // as when the level started
        UIWin* win = UIManager::Get<UIWin>();
        if (!win) return false;
        win->Init(MainCharacter::Zedu);
        t.RunFor(1.0f);
        return win->isOpen();
    });
}

// The campaign's ending, its credits rolling and its postcards travelling (every postcard has
// come into view once).
void BM_ScreenEnding(benchmark::State& state) {
    MeasureScreen(state, [](test::TestEngine& t) {
        if (!PastLoading(t)) return false;
        UIEnding* ending = UIManager::Get<UIEnding>();
        if (!ending) return false;
        ending->Init();
        t.RunFor(21.0f);
        return ending->isOpen();
    });
}

void BM_ScreenLevelList(benchmark::State& state) { MeasureScreen(state, PanelOverHome<UILevel>()); }
void BM_ScreenSettings(benchmark::State& state) { MeasureScreen(state, PanelOverHome<UISetting>()); }
void BM_ScreenWardrobe(benchmark::State& state) { MeasureScreen(state, PanelOverHome<UIWardrobe>()); }
void BM_ScreenPuzzleList(benchmark::State& state) { MeasureScreen(state, PanelOverHome<UIPuzzle>()); }

void BM_ScreenPuzzleBoard(benchmark::State& state) {
    MeasureScreen(state, [](test::TestEngine& t) {
        if (!PanelOverHome<UIPuzzle>()(t)) return false;
        UIManager::Get<UIPuzzle>()->ButtonPuzzleLevelCallback(1);
        t.RunFor(1.0f);
        return true;
    });
}

void Screen(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_ScreenLoading)->Apply(Screen);
BENCHMARK(BM_ScreenHome)->Apply(Screen);
BENCHMARK(BM_ScreenLevel)->ArgName("s")->Arg(1)->Arg(5)->Arg(10)->Apply(Screen);
BENCHMARK(BM_ScreenWin)->Apply(Screen);
BENCHMARK(BM_ScreenEnding)->Apply(Screen);
BENCHMARK(BM_ScreenLevelList)->Apply(Screen);
BENCHMARK(BM_ScreenSettings)->Apply(Screen);
BENCHMARK(BM_ScreenWardrobe)->Apply(Screen);
BENCHMARK(BM_ScreenPuzzleList)->Apply(Screen);
BENCHMARK(BM_ScreenPuzzleBoard)->Apply(Screen);

}  // namespace
}  // namespace zedu
