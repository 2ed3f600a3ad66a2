#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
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

/// The total of `rounds` times that each of `timings` gives, in seconds. The timings are taken by turns, one of each
/// a round, so that a busy moment of the machine, or its warming up, weighs on all of them alike.
inline std::vector<double> secondsByTurns(std::initializer_list<std::function<double()>> timings, int rounds)
{
    std::vector<double> total(timings.size(), 0);
    for (int round = 0; round < rounds; ++round) {
        auto time = total.begin();
        for (const std::function<double()>& timing : timings)
            *time++ += timing();
    }
    return total;
}

/// How many times as long `large` takes as `small`: each is timed by turns, `rounds` times a median of its runs.
template <class Large, class Small>
double timeRatio(Large&& large, int largeRuns, Small&& small, int smallRuns, int rounds)
{
    const std::vector<double> total = secondsByTurns(
        {[&] { return medianSeconds(small, smallRuns); }, [&] { return medianSeconds(large, largeRuns); }}, rounds);
    return total[1] / total[0];
}

} // namespace darvolex::bench
