/*
 * Provides the database that the store tests run on, and turns its rows into texts that can be
 * compared. The constructor prepares the parameter rows, the save overloads lead to
 * storeDeclaration with the office's connections and session, and reload reads a job back through
 * the loading code. Tests may change the public session between saves, and the next save uses it
 * as it then stands.
 */
#include "store_office.h"

#include "declaration/store/declaration_load.h"
#include "declaration/store/job_recordsets.h"

#include <QDate>

namespace darvolex::declaration::store::test {

namespace {

// The tables a snapshot covers. A change in a table that is not listed here would go unnoticed by
// the tests that expect nothing to be written.
const QStringList kJobTables{"JOBFILE",  "C2DTLS",    "JOBTRD",     "JWRKNOTE", "JCONTAINE", "C2DOC",      "C2ITEM",
                             "C2ITEM2",  "C2SPART",   "SMKSEA",     "SMKRAIL",  "SMKLAND",   "SMKAIR",     "SMKOTHER",
                             "ACTIVITY", "SMKSENDK2", "RESPONSEK2", "RESPK2",   "RESPSTTK2", "RESPQUERYK2"};

// Gives a row as "SENDING=0|SEND_COUNT=2". ROW_ID is left out so that rows compare by their
// content, and names are put in upper case because engines may report them differently.
QString rowText(const data::Recordset& rows)
{
    QStringList cells;
    for (int i = 0; i < rows.columnCount(); ++i)
        if (rows.columnName(i).compare("ROW_ID", Qt::CaseInsensitive) != 0)
            cells << rows.columnName(i).toUpper() + "=" + rows.value(i).text();
    return cells.join("|");
}

} // namespace

StoreOffice::StoreOffice(Engine engine, int counter)
    : m_office(engine, darvolex::test::Contents::Schema)
{
    job = m_office.jobConnection();
    master = m_office.masterConnection();
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION, PORT_SEA, PORT_AIR, BILLING, ISOPORT)"
                   " VALUES ('HQ1', 'CD2', ?, 'KLS', 'MYPKG', 'MYKUL', 1, 0)",
                   {counter});
    // Another branch with its own counter, so that a lookup by system alone would match two rows.
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION) VALUES ('XX2', 'CD2', 500, 'PEN')");
}

QStringList StoreOffice::rows(const QString& sql, const data::Params& params) const
{
    QStringList texts;
    auto rows = job.query(sql, params);
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
        texts << rowText(rows);
    return texts;
}

QStringList StoreOffice::snapshot() const
{
    QStringList texts;
    for (const QString& table : kJobTables)
        for (const QString& row : rows("SELECT * FROM " + table))
            texts << table + ":" + row;
    // The counter lives in the master database, outside the tables above; as a text of its own it
    // shows when a number has been taken.
    texts << "counter:" + QString::number(counter());
    // The queries have no ORDER BY, so sorting keeps the order in which an engine returns rows out
    // of the comparison.
    texts.sort();
    return texts;
}

int StoreOffice::count(const QString& table, const QString& jobNo, const QString& branch) const
{
    // A table name cannot be a bound parameter, so it is joined into the text; pass fixed names
    // only.
    return job.scalar("SELECT COUNT(*) FROM " + table + " WHERE JOB_NO = ? AND BRANCH = ?", {jobNo, branch}).integer();
}

double StoreOffice::counter() const
{
    return master.scalar("SELECT NEXT_JOB_NO FROM SMKPARA WHERE BRANCH = 'HQ1' AND SYS_ID = 'CD2'").number();
}

SaveResult StoreOffice::save(JobState& state, Declaration& declaration, SaveKind kind)
{
    // Most tests need no Statements of their own; one that does calls the other overload.
    Statements statements(job);
    return save(statements, state, declaration, kind);
}

SaveResult StoreOffice::save(Statements& statements, JobState& state, Declaration& declaration, SaveKind kind)
{
    return storeDeclaration(statements, master, session, state, declaration, kind);
}

Declaration StoreOffice::reload(const QString& jobNo)
{
    // Reads by the session's branch and from the stored rows, so the result shows what was saved
    // and not what the caller still holds in memory.
    JobRecordsets sets = OpenJobRecordsets(job, session.Branch, jobNo);
    return loadDeclaration(sets, {"KLS", {}}, {}).declaration;
}

JobState newJobState(bool autoNumbered)
{
    JobState state;
    state.IsNewJob = true;
    state.AutoJobNo = autoNumbered;
    return state;
}

void addLines(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    // Branch first, then job number, to match the placeholders in every statement below.
    const data::Params key{branch, jobNo};
    job.execute("INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO, CT_NO) VALUES (?, ?, 'K2', '0001', 'ABCU1')",
                key);
    job.execute("INSERT INTO C2DOC (BRANCH, JOB_NO, LINE_NO, CODE, REF_NO) VALUES (?, ?, '1', '811', 'R1')", key);
    job.execute("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1) VALUES (?, ?, '1', '0001', 'Tea')",
                key);
    // LINE_NO '1' ties this code line to the item inserted just above.
    job.execute("INSERT INTO C2ITEM2 (BRANCH, JOB_NO, LINE_NO, ITEM_LINE, HS_CODE) VALUES (?, ?, '1', 0, '0902')", key);
    job.execute("INSERT INTO C2SPART (BRANCH, JOB_NO, LINE_NO, CHASSIS_NO) VALUES (?, ?, '1', 'CH-1')", key);
}

} // namespace darvolex::declaration::store::test
