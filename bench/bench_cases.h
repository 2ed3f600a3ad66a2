#pragma once

#include "bench_scale.h"

#include <benchmark/benchmark.h>

namespace darvolex::bench {

/// Runs the program's Google Benchmark cases, whose times are there for a reader; a run that judges nothing skips
/// them.
inline void runBenchmarkCases(int& argc, char** argv)
{
    if (!judged())
        return;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}

} // namespace darvolex::bench
