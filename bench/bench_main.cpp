/*
 * Runs the selected benchmarks after silencing the log and registering the game's types; an
 * unrecognised argument returns 1 instead.
 */
#include <benchmark/benchmark.h>

#include "app/game_types.h"
#include "platform/base/log.h"

int main(int argc, char** argv) {
    zedu::Log::SetQuiet(true);
    zedu::RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
