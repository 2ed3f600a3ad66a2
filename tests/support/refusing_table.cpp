#include "support/refusing_table.h"

namespace darvolex::test {

namespace {

const char* const kEvents[] = {"INSERT", "UPDATE", "DELETE"};

} // namespace

const QStringList kEveryJobTable{"JOBFILE",   "C2DTLS",     "JOBTRD",  "JWRKNOTE",  "JCONTAINE",
                                 "C2DOC",     "C2ITEM",     "C2ITEM2", "C2SPART",   "SMKSEA",
                                 "SMKRAIL",   "SMKLAND",    "SMKAIR",  "SMKOTHER",  "ACTIVITY",
                                 "SMKSENDK2", "RESPONSEK2", "RESPK2",  "RESPSTTK2", "RESPQUERYK2"};

JobTables jobTables(const data::Connection& job)
{
    JobTables all;
    for (const QString& table : kEveryJobTable) {
        QStringList& texts = all[table];
        auto rows = job.query("SELECT * FROM " + table);
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            QStringList cells;
            for (int i = 0; i < rows.columnCount(); ++i)
                if (rows.columnName(i).compare("ROW_ID", Qt::CaseInsensitive) != 0)
                    cells << rows.columnName(i).toUpper() + "=" + rows.value(i).text();
            texts << cells.join('|');
        }
        texts.sort();
    }
    return all;
}

RefusingTable::RefusingTable(const data::Connection& job, const QString& table)
    : m_job(job)
    , m_table(table)
{
    if (job.engine() == data::Engine::Postgres) {
        job.execute("CREATE OR REPLACE FUNCTION refuse_write() RETURNS trigger AS $$ BEGIN "
                    "RAISE EXCEPTION 'write refused on purpose'; END $$ LANGUAGE plpgsql");
        job.execute(QString("CREATE TRIGGER refuse_%1 BEFORE INSERT OR UPDATE OR DELETE ON %1 FOR EACH ROW "
                            "EXECUTE FUNCTION refuse_write()")
                        .arg(table));
        return;
    }
    for (const char* event : kEvents)
        job.execute(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                            "SELECT RAISE(ABORT, 'write refused on purpose'); END")
                        .arg(table, event));
}

RefusingTable::~RefusingTable()
{
    if (m_job.engine() == data::Engine::Postgres) {
        m_job.execute(QString("DROP TRIGGER refuse_%1 ON %1").arg(m_table));
        return;
    }
    for (const char* event : kEvents)
        m_job.execute(QString("DROP TRIGGER refuse_%1_%2").arg(m_table, event));
}

} // namespace darvolex::test
