/*
 * Sets up the table that the tests of stored rows share and offers a short way to fill it. The
 * constructor makes an empty office for the engine under test and creates SAMPLE through its job
 * connection.
 */
#include "sample_table.h"

#include "db/schema.h"

namespace darvolex::test {

SampleTable::SampleTable()
    : office(GetParam(), Contents::Empty)
    , jobs(office.jobConnection())
{
    // SQLite does not enforce the length in varchar(5), so the CHECK does. It measures without
    // trailing blanks.
    db::applySchema(jobs, QStringLiteral("CREATE TABLE SAMPLE (\n"
                                         "    ROW_ID INTEGER PRIMARY KEY,\n"
                                         "    CODE varchar(5) COLLATE nocase CHECK (length(rtrim(CODE)) <= 5),\n"
                                         "    NAME varchar(35) COLLATE nocase CHECK (length(rtrim(NAME)) <= 35),\n"
                                         "    AMOUNT numeric,\n"
                                         "    PIECES integer,\n"
                                         "    SENT integer,\n"
                                         "    SENT_ON timestamp(0),\n"
                                         "    NOTES text\n"
                                         ");\n"
                                         "CREATE INDEX SAMPLE_CODE ON SAMPLE (CODE);\n"));
}

void SampleTable::addSample(const QString& code, const QString& name, const Value& amount)
{
    // The condition matches no row, so the set has the columns of the table but reads nothing
    // before it adds its row.
    data::Recordset rows = jobs.openForEdit(QStringLiteral("SAMPLE"), QStringLiteral("WHERE 1 = 0"));
    rows.addNew();
    rows.setValue(QStringLiteral("CODE"), code);
    rows.setValue(QStringLiteral("NAME"), name);
    rows.setValue(QStringLiteral("AMOUNT"), amount);
    rows.update();
}

} // namespace darvolex::test
