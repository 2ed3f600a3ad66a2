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

} // namespace darvolex::bench
