// Cost of saving every record: what the game pays on each pause and quit.
#include <benchmark/benchmark.h>

#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/store/sqlite_pref_store.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

// A player some way into the game: more outfits and puzzle results than a fresh record.
void Progress(DataGame& g) {
    g.levelHighest = 30;
    g.adCurrency = 12345;
    for (int i = 2; i <= 9; ++i) g.skinUnlocked.push_back("skin.head.0" + std::to_string(i));
    g.listPuzzleData = {14, 9, 22, 31, 8, -1, -1, -1, -1, -1};
}

void BM_WriteDataGameJson(benchmark::State& state) {
    DataGame g;
    Progress(g);
    for (auto _ : state) benchmark::DoNotOptimize(WriteRecordJson(g));
}
BENCHMARK(BM_WriteDataGameJson);

void BM_SaveAllToSqlite(benchmark::State& state) {
    Log::SetQuiet(true);
    test::TempDir dir;
    auto store = SqlitePrefStore::Open(dir.str());
    Prefs::SetStore(store.get());
    {
        Engine engine;
        GameData::Init();
        Progress(*GameData::Load<DataGame>());
        for (auto _ : state) GameData::SaveAllDataToLocalDevice();
    }
    Prefs::SetStore(nullptr);
}
BENCHMARK(BM_SaveAllToSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zedu
