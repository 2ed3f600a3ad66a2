#pragma once

#include "platform/data/connection.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/resource.h>

namespace darvolex::bench {

/// Prints "peak<TAB>megabytes", the most memory that this process alone has held, when the program ends. The
/// kernel's count for a program also holds that of every child it waited for, and so of the throw-away PostgreSQL
/// server, which is not the program's memory.
inline void printOwnPeakAtExit()
{
    std::atexit([] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak\t%.0f\n", double(usage.ru_maxrss) / 1024);
    });
}

/// The engine of the databases that a bench program reads: SQLite, or PostgreSQL on the program's throw-away
/// server when DARVOLEX_BENCH_ENGINE is "postgres". A run measures one engine, so that its floors are read on the
/// same engine and its peak memory is that of one engine; scripts/bench runs every program that asks for an engine
/// once for each.
inline data::Engine engine()
{
    static const data::Engine chosen = [] {
        printOwnPeakAtExit();
        const QByteArray name = qgetenv("DARVOLEX_BENCH_ENGINE");
        if (name.isEmpty() || name == "sqlite")
            return data::Engine::Sqlite;
        if (name == "postgres")
            return data::Engine::Postgres;
        std::fprintf(stderr, "DARVOLEX_BENCH_ENGINE is \"sqlite\" or \"postgres\", not \"%s\"\n", name.constData());
        std::exit(2);
    }();
    return chosen;
}

/// A case's name with the engine that it was measured on: "job list: refresh / bare query, PostgreSQL".
inline std::string onEngine(const char* name)
{
    return std::string(name) + (engine() == data::Engine::Postgres ? ", PostgreSQL" : ", SQLite");
}

} // namespace darvolex::bench
