/*
 * Starts clerk processes against one shared office and turns their printed lines and the
 * database's rows into maps that a test can compare. Output gathers in a Clerk as its methods call
 * lines(), outcomes() sorts it by number and mark, and storedJobs() builds the matching picture
 * from the tables, in the form that wholeJob() predicts.
 */
#include "clerk_processes.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>

namespace darvolex::test {

SharedOffice::SharedOffice(Engine engine, QString dbType)
    : office(engine, Contents::Schema)
    , job(office.jobConnection())
    , master(office.masterConnection())
    , jobAddress(office.address(office.job()))
    , masterAddress(office.address(office.master()))
    , dbType(std::move(dbType))
{
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION) VALUES ('HQ1', 'CD2', 7, 'KLS')");
}

double SharedOffice::counter() const
{
    return master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE SYS_ID = 'CD2'").number();
}

Clerk::Clerk(const SharedOffice& office, int clerk, int count, const QString& mode, const QString& master)
{
    // The worker's error output goes to the test's own, so that only its standard output is parsed
    // as lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(CLERK_WORKER,
                    {"--jobs", office.jobAddress, "--master", master.isEmpty() ? office.masterAddress : master,
                     "--branch", "HQ1", "--clerk", QString::number(clerk), "--count", QString::number(count),
                     "--dbtype", office.dbType, "--mode", mode});
}

QStringList Clerk::lines()
{
    m_pending += m_process.readAllStandardOutput();
    while (true) {
        const qsizetype end = m_pending.indexOf('\n');
        if (end < 0)
            break;
        // Only text up to a newline is decoded; a half-read line stays in m_pending for the next
        // call, and one cut off by a kill never counts.
        m_lines << QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
    }
    return m_lines;
}

bool Clerk::finish(int milliseconds)
{
    const bool finished = m_process.waitForFinished(milliseconds);
    lines();
    return finished;
}

bool Clerk::waitFor(const QString& prefix, int count, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const QStringList seen = lines();
        if (std::ranges::count_if(seen, [&](const QString& line) { return line.startsWith(prefix); }) >= count)
            return true;
        // Checked after lines(), so that output which arrived together with the process's end is
        // still counted before giving up.
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(100);
    }
    return false;
}

void Clerk::kill()
{
    m_process.kill();
    // The exit status is known only once the process has ended; lines() then collects what it
    // printed before it died.
    m_process.waitForFinished(10000);
    lines();
}

bool Clerk::sleeping() const
{
    // Where the main thread waits in the system: a sleep of SQLite's busy handler is a nanosleep.
    QFile waiting(QString("/proc/%1/wchan").arg(m_process.processId()));
    return waiting.open(QIODevice::ReadOnly) && waiting.readAll().contains("nanosleep");
}

void Clerk::stop()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

Outcomes outcomes(const QStringList& lines)
{
    Outcomes result;
    for (const QString& line : lines) {
        if (line == "READY" || line == "DONE")
            continue;
        const QStringList words = line.split(' ');
        if (words.first() == "STORED") {
            result.stored[words.value(1)] = words.value(2);
            continue;
        }
        // Counts final and failed attempts alike, but not STORED lines, which announce a silent
        // store ahead of the Save.
        ++result.lines;
        if (words.first() != "SAVED") {
            result.others << line;
            continue;
        }
        if (result.saved.contains(words.value(1)))
            result.numbersTwice << words.value(1);
        // A repeated number replaces the earlier mark, so numbersTwice is the only record of it
        // here.
        result.saved[words.value(1)] = words.value(2);
    }
    return result;
}

std::map<QString, QString> storedJobs(const data::Connection& job)
{
    const QStringList sources{"SELECT JOB_NO, GOOD_DESC1 FROM JOBFILE", "SELECT JOB_NO, INV_NO FROM C2DTLS",
                              "SELECT JOB_NO, NAME FROM JOBTRD", "SELECT JOB_NO, VESSEL_ID FROM SMKSEA",
                              "SELECT JOB_NO, BRANCH FROM JWRKNOTE"};
    std::vector<std::map<QString, QStringList>> marks(sources.size());
    std::map<QString, QString> jobs;
    for (qsizetype table = 0; table < sources.size(); ++table) {
        // Sorting by the second column too puts the "Local" trader before the "Overseas" one, as
        // wholeJob() expects.
        auto rows = job.query(sources[table] + " WHERE BRANCH = 'HQ1' ORDER BY JOB_NO, 2");
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            const QString number = rows.text("JOB_NO").trimmed();
            marks[table][number] << rows.value(1).text().trimmed();
            // Creates the entry even if just one table knows the number, so a partial job shows up
            // with empty parts, such as "W1N001||||".
            jobs[number];
        }
    }
    for (auto& [number, text] : jobs) {
        QStringList parts;
        for (auto& table : marks)
            parts << table[number].join(',');
        text = parts.join('|');
    }
    return jobs;
}

QString wholeJob(const QString& mark)
{
    // For W1N001: "W1N001|W1N001|Local W1N001,Overseas W1N001|W1N001|HQ1"; the last part is the
    // branch, not the mark.
    return mark + "|" + mark + "|Local " + mark + ",Overseas " + mark + "|" + mark + "|HQ1";
}

} // namespace darvolex::test
