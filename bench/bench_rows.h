#pragma once

#include "platform/data/connection.h"

#include <QString>

namespace darvolex::bench {

/// Runs `insert`, an INSERT ... SELECT ... FROM n, over the numbers i from 1 to `count` in the table n.
inline void insertNumbered(const data::Connection& connection, int count, const QString& insert)
{
    connection.execute(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) %2")
                           .arg(count)
                           .arg(insert),
                       {});
}

} // namespace darvolex::bench
