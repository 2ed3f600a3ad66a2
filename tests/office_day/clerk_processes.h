#pragma once

#include "support/office.h"

#include <QProcess>
#include <QStringList>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace darvolex::test {

/// An office whose K2 parameter row for branch "HQ1" holds the job counter at 7, with the addresses by which a
/// clerk's own process reaches its databases and the database type that its clerks work with.
class SharedOffice
{
public:
    explicit SharedOffice(Engine engine, QString dbType = {});

    Office office;
    data::Connection job, master;
    QString jobAddress, masterAddress, dbType;

    double counter() const;
};

/// One clerk's process (tests/office_day/clerk_worker) and the lines it printed. `mode` is the worker's: empty to
/// press Save on each job, "lines" to add an item to each first, "hold" to wait in the first job's item dialog,
/// "stall" to hold the job counter. `master` names the master database in place of the office's address.
class Clerk
{
public:
    Clerk(const SharedOffice& office, int clerk, int count, const QString& mode = {}, const QString& master = {});

    /// Waits for the process to end; false if it did not within the time.
    bool finish(int milliseconds = 180000);
    /// Waits until the clerk printed a line that starts with `prefix`, `count` times.
    bool waitFor(const QString& prefix, int count = 1, int milliseconds = 60000);
    void kill();
    /// Stops the process where it is (SIGSTOP), as a computer that froze: its connections stay open.
    void stop();

    /// Whether the program's main thread sleeps now (a timed sleep of the system's).
    bool sleeping() const;

    QStringList lines();
    int exitCode() const { return m_process.exitCode(); }
    bool crashed() const { return m_process.exitStatus() != QProcess::NormalExit; }

private:
    QProcess m_process;
    QStringList m_lines;
    QByteArray m_pending;
};

/// What the clerks said of their saves: the number of each confirmed save and of each silent store with its mark,
/// and every other line.
struct Outcomes {
    std::map<QString, QString> saved;  // number -> mark
    std::map<QString, QString> stored; // number -> mark
    QStringList numbersTwice, others;
    int lines = 0;
};

Outcomes outcomes(const QStringList& lines);

/// The jobs of branch "HQ1" as their rows show them: number -> the marks found in the header, details, traders,
/// sea page and charges, in this order, joined by "|".
std::map<QString, QString> storedJobs(const data::Connection& job);

/// What storedJobs shows for a job saved whole with this mark.
QString wholeJob(const QString& mark);

} // namespace darvolex::test
