#include <benchmark/benchmark.h>

#include "platform/base/log.h"

int main(int argc, char** argv) {
    zedu::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
