/*
 * Fills a new database with its starting rows and gives a branch its settings and profile rows.
 * Both public functions work in the same order: refuseRows() counts what is already there and
 * throws on a hit, and only then does a transaction open for the inserts, with the commit last. A
 * refusal therefore comes before the first write.
 */
#include "db/schema.h"

#include "db/sql_texts.h"
#include "platform/values/error.h"

namespace darvolex::db {

namespace {

using data::Connection;

struct Setting {
    const char* column;
    Value value;
};

/// A fresh branch numbers its jobs from 1, fills its lists when a window opens and prints as most offices do.
const std::vector<Setting> kDeclarationSettings{
    {"SYS_ID", "CD2"},
    {"NEXT_JOB_NO", 1},
    {"SHOW_TODAY_JOBS", 1},
    {"AUTO_DESC", 1},
    {"BILLING", 0},
    {"ISOPORT", 0},
    {"CHK_WEIGHT", 0},
    {"STATION", ""},
    {"PORT_SEA", ""},
    {"PORT_AIR", ""},
    {"FLAT_FILE", ""},
    {"SMK_API", 0},
    {"API_PATH", ""},
    {"FAGENT", 0},
    {"CONNECT", 0},
    {"WITH_WRKNOTE", 1},
    {"EDESCPAGE", 0},
    {"EDESCLINE", 0},
    {"ITEM_LINE", 5},
    {"ITEM_LINE_CLAUSE", 3},
    {"ROAD_MANUAL", "1"},
    {"MAIL_MANUAL", "1"},
    {"UNIT_PRICE", 0},
    {"TOTAL_VALUE", 0},
    {"AUTHORIEDFORMPRINTING", 1},
    {"PAGE_ALERT", 0},
    {"SUPPLIER_NAME", ""},
};

// The condition is appended straight to the table name, so it is either empty, which counts the
// whole table, or starts with a space and WHERE. Its values are bound through params.
void refuseRows(const Connection& connection, const QString& table, const QString& condition,
                const data::Params& params, const QString& refusal)
{
    const QString sql = QStringLiteral("SELECT count(*) FROM %1%2").arg(table, condition);
    if (connection.scalar(sql, params).number() > 0)
        throw Error(refusal, "Database");
}

} // namespace

void insertBaseRows(const Connection& connection, Part part)
{
    // The table names are taken from the schema text itself, so a table added there is checked
    // too.
    for (const PartFiles& files : filesOf(part))
        for (const QString& table : tablesOf(sqlText(files.tables)))
            refuseRows(connection, table, {}, {},
                       QStringLiteral("The table %1 already holds rows; no base rows were inserted").arg(table));
    data::Transaction transaction(connection);
    for (const PartFiles& files : filesOf(part))
        runStatements(connection, sqlText(files.rows));
    transaction.commit();
}

void addBranch(const Connection& master, const QString& branch)
{
    const QString refusal = QStringLiteral("The branch %1 has its parameters already; nothing was added").arg(branch);
    // Either row alone is enough to refuse. SMKPARA rows of the branch under another SYS_ID do not
    // count.
    refuseRows(master, QStringLiteral("SMKPARA"), QStringLiteral(" WHERE BRANCH = ? AND SYS_ID = 'CD2'"), {branch},
               refusal);
    refuseRows(master, QStringLiteral("PROFILE"), QStringLiteral(" WHERE BRANCH = ?"), {branch}, refusal);
    QStringList columns{QStringLiteral("BRANCH")};
    QStringList marks{QStringLiteral("?")};
    data::Params values{branch};
    // The three lists grow in step, with BRANCH first, so each mark meets its own column's value.
    for (const Setting& setting : kDeclarationSettings) {
        columns << QString::fromLatin1(setting.column);
        marks << QStringLiteral("?");
        values.push_back(setting.value);
    }
    // Both rows share one transaction because a branch left with just one would be refused by the
    // checks above on the next try.
    data::Transaction transaction(master);
    master.execute(QStringLiteral("INSERT INTO SMKPARA (%1) VALUES (%2)").arg(columns.join(u", "), marks.join(u", ")),
                   values);
    master.execute(QStringLiteral("INSERT INTO PROFILE (BRANCH) VALUES (?)"), {branch});
    transaction.commit();
}

} // namespace darvolex::db
