// Cost of reporting an analytics event: the record turned into an event by the tracker and
// handed to the file sink (what the main thread pays), and the writing of its line (what the
// writer thread pays).
#include <benchmark/benchmark.h>

#include <memory>

#include "analytics/analytics_events.h"
#include "analytics/tracker_controller.h"
#include "analytics/tracking.h"
#include "platform/services/file_analytics_service.h"
#include "platform/services/services.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

constexpr int kBatch = 1000;

struct Rig {
    test::TestEngine engine;
    test::TempDir dir;
    FileAnalyticsService* sink = nullptr;
    TrackerController* tracker = nullptr;
    Rig() {
        AnalyticsSettings settings;
        settings.logFile = dir / "analytics.jsonl";
        auto s = std::make_unique<FileAnalyticsService>(settings);
        sink = s.get();
        Services::InstallAnalytics(std::move(s));
        tracker = engine.scene().CreateGameObject("TrackerController")->AddComponent<TrackerController>();
        tracker->analyticsIsReady = true;
    }
};

Analytics::Feature_AD_STATUS AdRecord() {
    Analytics::Feature_AD_STATUS r;
    r.action_name = Analytics::Feature_AD_STATUS::ACTION_NAME::_force_ads;
    r.status_Ad_position = "LevelCompleted";
    r.status_result = Analytics::Feature_AD_STATUS::STATUS_RESULT::_succeed;
    r.status_internet = Analytics::Feature_AD_STATUS::STATUS_INTERNET::_yes;
    return r;
}

// Main thread: TrackerController.LogEvent of a ready record, through to the sink's queue.
// The writer is let to catch up outside the timed part after every batch.
void BM_LogEventMainThread(benchmark::State& state) {
    Rig rig;
    const auto record = AdRecord();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) rig.tracker->LogEvent(record);
        state.PauseTiming();
        rig.sink->Flush();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["dropped"] = static_cast<double>(rig.sink->dropped());
}
BENCHMARK(BM_LogEventMainThread)->UseRealTime();

// Main thread, as gameplay calls it: Tracking.Ad fills the record, then the same path.
void BM_TrackingAdMainThread(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            Tracking::Ad(Analytics::Feature_AD_STATUS::ACTION_NAME::_force_ads, "LevelCompleted", true, true);
        state.PauseTiming();
        rig.sink->Flush();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackingAdMainThread)->UseRealTime();

// Everything an event costs, both threads one after the other: logged, formatted, appended.
void BM_LogEventToDisk(benchmark::State& state) {
    Rig rig;
    const auto record = AdRecord();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) rig.tracker->LogEvent(record);
        rig.sink->Flush();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LogEventToDisk)->UseRealTime();

// The writer's share alone: one event's line.
void BM_FormatLine(benchmark::State& state) {
    const std::vector<AnalyticsParameter> params = {{"action_name", "_force_ads"},
                                                    {"status_Ad_position", "LevelCompleted"},
                                                    {"status_result", "_succeed"},
                                                    {"status_internet", "_yes"}};
    const WallTime t = WallClock::Now();
    for (auto _ : state) benchmark::DoNotOptimize(FileAnalyticsService::FormatLine(t, false, "ad_status", params));
}
BENCHMARK(BM_FormatLine);

}  // namespace
}  // namespace zedu
