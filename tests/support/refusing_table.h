#pragma once

#include "platform/data/connection.h"

#include <QStringList>

#include <map>

namespace darvolex::test {

/// Every table that holds a part of a job or of its history, the activity log included.
extern const QStringList kEveryJobTable;

/// Each of those tables' rows as sorted texts, without their row numbers: two are equal exactly when the job
/// database holds the same rows.
using JobTables = std::map<QString, QStringList>;
JobTables jobTables(const data::Connection& job);

/// The rows that one office holds and the other does not, each with its table, marked "-" or "+".
QStringList differences(const JobTables& before, const JobTables& after);

/// Makes the database refuse every write to one table while it lives, as a full disk or a broken server would
/// refuse it in the middle of an operation.
class RefusingTable
{
public:
    RefusingTable(const data::Connection& job, const QString& table);
    ~RefusingTable();
    RefusingTable(const RefusingTable&) = delete;
    RefusingTable& operator=(const RefusingTable&) = delete;

private:
    data::Connection m_job;
    QString m_table;
};

/// Makes the database refuse the n-th row that is written to any table of kEveryJobTable while it lives, counting
/// from the last call of failAt(): a write that breaks off at any point of an operation.
class FailingNthWrite
{
public:
    explicit FailingNthWrite(const data::Connection& job);
    ~FailingNthWrite();
    FailingNthWrite(const FailingNthWrite&) = delete;
    FailingNthWrite& operator=(const FailingNthWrite&) = delete;

    void failAt(int write) const;

private:
    data::Connection m_job;
};

} // namespace darvolex::test
