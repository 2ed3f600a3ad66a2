#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <string>

namespace darvolex::bench {

/// DARVOLEX_BENCH_SCALE shrinks every size a bench program uses, and the number of times it repeats a case. Below 1
/// the program only shows that its cases still run: each is run once and no ratio is judged.
inline double scale()
{
    static const double factor = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("DARVOLEX_BENCH_SCALE").toDouble(&ok);
        return ok && value > 0 ? std::min(value, 1.0) : 1.0;
    }();
    return factor;
}

inline bool judged()
{
    return scale() >= 1.0;
}

/// `size` at the chosen scale, never less than `least`.
inline int scaled(int size, int least = 1)
{
    return std::max(least, static_cast<int>(size * scale()));
}

/// How many runs a median is taken over: one when nothing is judged.
inline int runs(int count)
{
    return judged() ? count : 1;
}

/// Prints one row of the bench table, `case <name> <ratio> <goal> <pass|miss|->`, and says whether the case met its
/// goal. `ratio` is a time (or size) against its floor, `goal` the most it may be.
inline bool verdict(const std::string& name, double ratio, double goal)
{
    const bool met = ratio <= goal;
    std::printf("case\t%s\t%.2f\t%.2f\t%s\n", name.c_str(), ratio, goal, !judged() ? "-" : met ? "pass" : "miss");
    std::fflush(stdout);
    return met || !judged();
}

} // namespace darvolex::bench
