/*
 * Lets a test make the database refuse writes and see what an interrupted operation left behind.
 * jobTables() takes a picture of the job tables as text, and differences() compares two of them.
 * RefusingTable blocks one table, while FailingNthWrite lets writes through up to a chosen one.
 * Both work by triggers that their constructors create and their destructors drop on the same
 * connection, so the code under test needs no changes.
 */
#include "support/refusing_table.h"

namespace darvolex::test {

namespace {

// A SQLite trigger serves a single event, so one is made for each of these; PostgreSQL joins all
// three in one trigger.
const char* const kEvents[] = {"INSERT", "UPDATE", "DELETE"};

} // namespace

// Both the pictures and the tally go by this list: a table that is not in it is neither compared
// nor counted.
const QStringList kEveryJobTable{"JOBFILE",   "C2DTLS",     "JOBTRD",  "JWRKNOTE",  "JCONTAINE",
                                 "C2DOC",     "C2ITEM",     "C2ITEM2", "C2SPART",   "SMKSEA",
                                 "SMKRAIL",   "SMKLAND",    "SMKAIR",  "SMKOTHER",  "ACTIVITY",
                                 "SMKSENDK2", "RESPONSEK2", "RESPK2",  "RESPSTTK2", "RESPQUERYK2"};

JobTables jobTables(const data::Connection& job)
{
    JobTables all;
    for (const QString& table : kEveryJobTable) {
        // Creates the entry even when the table is empty, so that differences() finds every table
        // in both pictures.
        QStringList& texts = all[table];
        auto rows = job.query("SELECT * FROM " + table);
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rows.columnCount(); ++i)
                if (rows.columnName(i).compare("ROW_ID", Qt::CaseInsensitive) != 0)
                    cells << rows.columnName(i).toUpper() + "=" + rows.value(i).text();
            texts << cells.join('|');
        }
        // A SELECT without ORDER BY promises no order, so the rows are sorted before they are
        // compared.
        texts.sort();
    }
    return all;
}

// A changed row shows up twice, as "-" with its old text and as "+" with its new one. Both
// pictures must hold the same tables.
QStringList differences(const JobTables& before, const JobTables& after)
{
    QStringList found;
    for (const auto& [table, rows] : after) {
        const QStringList& earlier = before.at(table);
        for (const QString& row : earlier)
            if (!rows.contains(row))
                found << "- " + table + " " + row;
        for (const QString& row : rows)
            if (!earlier.contains(row))
                found << "+ " + table + " " + row;
    }
    return found;
}

RefusingTable::RefusingTable(const data::Connection& job, const QString& table)
    : m_job(job)
    , m_table(table)
{
    if (job.engine() == data::Engine::Postgres) {
        // The function is shared by all refused tables, hence OR REPLACE; the destructor drops
        // only the trigger. It fires for each row, so a statement that touches no row passes.
        job.execute("CREATE OR REPLACE FUNCTION refuse_write() RETURNS trigger AS $$ BEGIN "
                    "RAISE EXCEPTION 'write refused on purpose'; END $$ LANGUAGE plpgsql");
        job.execute(QString("CREATE TRIGGER refuse_%1 BEFORE INSERT OR UPDATE OR DELETE ON %1 FOR EACH ROW "
                            "EXECUTE FUNCTION refuse_write()")
                        .arg(table));
        return;
    }
    // ABORT undoes the current statement and leaves the transaction open, whereas the PostgreSQL
    // exception makes the whole transaction fail until it is rolled back.
    for (const char* event : kEvents)
        job.execute(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                            "SELECT RAISE(ABORT, 'write refused on purpose'); END")
                        .arg(table, event));
}

RefusingTable::~RefusingTable()
{
    if (m_job.engine() == data::Engine::Postgres) {
        // PostgreSQL names a trigger within its table and needs the ON; in SQLite the name alone
        // is enough.
        m_job.execute(QString("DROP TRIGGER refuse_%1 ON %1").arg(m_table));
        return;
    }
    for (const char* event : kEvents)
        m_job.execute(QString("DROP TRIGGER refuse_%1_%2").arg(m_table, event));
}

// Each written row adds one to the tally; the row that brings it to the limit is refused. The tally of an operation
// that rolls back goes with it.
FailingNthWrite::FailingNthWrite(const data::Connection& job)
    : m_job(job)
{
    job.execute("CREATE TABLE WRITE_TALLY (N integer)");
    job.execute("CREATE TABLE WRITE_LIMIT (N integer)");
    // The tally is at least 1 whenever it is compared, so a limit of 0 refuses nothing until
    // failAt() is called.
    job.execute("INSERT INTO WRITE_LIMIT (N) VALUES (0)");
    // After failAt(3) the first two rows bring the tally to 1 and 2 and pass; the third makes it
    // 3, equal to the limit, and is refused.
    const QString refused = "(SELECT COUNT(*) FROM WRITE_TALLY) = (SELECT N FROM WRITE_LIMIT)";
    if (job.engine() == data::Engine::Postgres) {
        // A BEFORE trigger that returns null would silently skip the row. NEW is null for a
        // DELETE, so OLD is returned there.
        job.execute("CREATE OR REPLACE FUNCTION tally_write() RETURNS trigger AS $$ BEGIN "
                    "INSERT INTO WRITE_TALLY (N) VALUES (1); IF "
                    + refused
                    + " THEN RAISE EXCEPTION 'write refused on purpose'; END IF; "
                      "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        for (const QString& table : kEveryJobTable)
            job.execute(QString("CREATE TRIGGER tally_%1 BEFORE INSERT OR UPDATE OR DELETE ON %1 FOR EACH ROW "
                                "EXECUTE FUNCTION tally_write()")
                            .arg(table));
        return;
    }
    // RAISE is evaluated only when the WHERE lets a row through, which takes the place of the IF
    // in the PostgreSQL function.
    for (const QString& table : kEveryJobTable)
        for (const char* event : kEvents)
            job.execute(QString("CREATE TRIGGER tally_%1_%2 BEFORE %2 ON %1 BEGIN "
                                "INSERT INTO WRITE_TALLY (N) VALUES (1); "
                                "SELECT RAISE(ABORT, 'write refused on purpose') WHERE %3; END")
                            .arg(table, event, refused));
}

FailingNthWrite::~FailingNthWrite()
{
    // The triggers go before the two tables they use; one left behind would make every later write
    // to its table fail.
    for (const QString& table : kEveryJobTable) {
        if (m_job.engine() == data::Engine::Postgres)
            m_job.execute(QString("DROP TRIGGER tally_%1 ON %1").arg(table));
        else
            for (const char* event : kEvents)
                m_job.execute(QString("DROP TRIGGER tally_%1_%2").arg(table, event));
    }
    m_job.execute("DROP TABLE WRITE_TALLY");
    m_job.execute("DROP TABLE WRITE_LIMIT");
}

// Counting starts afresh with each call and from 1: failAt(1) refuses the very next row written,
// failAt(0) none.
void FailingNthWrite::failAt(int write) const
{
    m_job.execute("DELETE FROM WRITE_TALLY");
    m_job.execute("UPDATE WRITE_LIMIT SET N = ?", {write});
}

} // namespace darvolex::test
