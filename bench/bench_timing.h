#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace darvolex::bench {

/// The median wall-clock time of `runs` calls of `work`, in seconds: one slow run (a cache warming, a page fault)
/// does not move it.
template <class Work>
double medianSeconds(Work&& work, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

/// How many times as long `large` takes as `small`: each is timed by turns, `rounds` times a median of its runs, so
/// that a busy moment of the machine weighs on both alike.
template <class Large, class Small>
double timeRatio(Large&& large, int largeRuns, Small&& small, int smallRuns, int rounds)
{
    double largeSeconds = 0, smallSeconds = 0;
    for (int round = 0; round < rounds; ++round) {
        smallSeconds += medianSeconds(small, smallRuns);
        largeSeconds += medianSeconds(large, largeRuns);
    }
    return largeSeconds / smallSeconds;
}

} // namespace darvolex::bench
