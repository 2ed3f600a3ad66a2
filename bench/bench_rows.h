#pragma once

#include "platform/data/connection.h"

#include <QString>

namespace darvolex::bench {

/// What the SQL that fills a bench office writes differently on each engine. All else is the same text on both, so
/// that both hold the same rows: the same numbers, texts, flags (integers 1 and 0) and times.
struct Dialect {
    data::Engine engine;
    const char* numbers;   // the table n of the numbers i from 1 to %1, set-based on each engine
    const char* daysAfter; // the time %1, a literal "yyyy-MM-dd hh:mm:ss", and %2 days more
    const char* sixDigits; // the number %1 written with six digits, zeros in front
    const char* analyse;   // gathers the planner's statistics of the rows, or nothing
};

inline constexpr Dialect kDialects[] = {
    {data::Engine::Sqlite, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)",
     "datetime('%1', '+' || (%2) || ' days')", "substr('00000' || %1, -6)", nullptr},
    {data::Engine::Postgres, "WITH n(i) AS (SELECT generate_series(1, %1))", "timestamp '%1' + (%2) * interval '1 day'",
     "lpad((%1)::text, 6, '0')", "ANALYZE"},
};

inline const Dialect& dialectOf(const data::Connection& connection)
{
    for (const Dialect& dialect : kDialects)
        if (dialect.engine == connection.engine())
            return dialect;
    return kDialects[0];
}

/// The time `time` ("2026-03-01 10:00:00") and the number of days that the expression `days` gives.
inline QString daysAfter(const data::Connection& connection, const QString& time, const QString& days)
{
    return QString::fromLatin1(dialectOf(connection).daysAfter).arg(time, days);
}

/// The expression `number` as a text of six digits: 42 as "000042".
inline QString sixDigits(const data::Connection& connection, const QString& number)
{
    return QString::fromLatin1(dialectOf(connection).sixDigits).arg(number);
}

/// Runs `insert`, an INSERT ... SELECT ... FROM n, over the numbers i from 1 to `count` in the table n: one
/// statement, however many rows.
inline void insertNumbered(const data::Connection& connection, int count, const QString& insert)
{
    connection.execute(QString::fromLatin1(dialectOf(connection).numbers).arg(count) + u' ' + insert, {});
}

/// The one transaction in which a bench office's tables are filled. Once committed, PostgreSQL gathers the planner's
/// statistics of the new rows, as its autovacuum does within a minute in an office at work: without them the first
/// queries of a bench would be planned blind. SQLite keeps statistics only when asked, and no office asks.
class Filling
{
public:
    explicit Filling(const data::Connection& connection)
        : m_connection(connection)
        , m_transaction(connection)
    {
    }

    void commit()
    {
        m_transaction.commit();
        if (const char* analyse = dialectOf(m_connection).analyse)
            m_connection.execute(QString::fromLatin1(analyse));
    }

private:
    data::Connection m_connection;
    data::Transaction m_transaction;
};

} // namespace darvolex::bench
