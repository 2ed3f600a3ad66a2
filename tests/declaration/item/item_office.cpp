/*
 * Writes rows straight into the item, item code and vehicle tables and reads them back as text
 * that a test can compare whole. The three readers differ only in their query and share rowTexts
 * for running it and joining the cells. The writers open no transaction of their own.
 */
#include "item_office.h"

namespace darvolex::declaration::item::test {

void addItem(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& lineNo,
             const QString& itemNo, const QString& description)
{
    // Columns not named here get the table's defaults; a test that needs an amount or a unit sets
    // it separately.
    job.execute("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1) VALUES (?, ?, ?, ?, ?)",
                {branch, jobNo, lineNo, itemNo, description});
}

void addItemCode(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& lineNo,
                 int itemLine, const QString& code)
{
    job.execute("INSERT INTO C2ITEM2 (BRANCH, JOB_NO, LINE_NO, ITEM_LINE, TYPE, HS_CODE) VALUES (?, ?, ?, ?, 'A', ?)",
                {branch, jobNo, lineNo, itemLine, code});
}

void addVehicle(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& lineNo,
                const QString& brand)
{
    job.execute("INSERT INTO C2SPART (BRANCH, JOB_NO, LINE_NO, BRAND) VALUES (?, ?, ?, ?)",
                {branch, jobNo, lineNo, brand});
}

QStringList rowTexts(const data::Connection& connection, const QString& sql, const data::Params& params)
{
    auto rows = connection.query(sql, params);
    QStringList texts;
    // Rows keep the order the query gives them, and a query without rows yields an empty list.
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext()) {
        QStringList cells;
        for (int column = 0; column < rows.columnCount(); ++column)
            cells << rows.value(column).text();
        // The separator is not escaped: cells "A|B" and "C" read the same as "A", "B" and "C".
        texts << cells.join("|");
    }
    return texts;
}

QStringList itemRows(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    // Line numbers are text, so length sorts first: "9" comes before "10", which plain text order
    // would reverse.
    return rowTexts(job,
                    "SELECT LINE_NO, ITEM_NO, ITEM_DESC1 FROM C2ITEM WHERE BRANCH = ? AND JOB_NO = ? "
                    "ORDER BY length(LINE_NO), LINE_NO",
                    {branch, jobNo});
}

QStringList itemCodeRows(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    // No join to C2ITEM, so codes left under a line without an item row still show up.
    return rowTexts(job,
                    "SELECT LINE_NO, ITEM_LINE, HS_CODE FROM C2ITEM2 WHERE BRANCH = ? AND JOB_NO = ? "
                    "ORDER BY length(LINE_NO), LINE_NO, ITEM_LINE",
                    {branch, jobNo});
}

QStringList vehicleRows(const data::Connection& job, const QString& branch, const QString& jobNo)
{
    return rowTexts(job,
                    "SELECT LINE_NO, BRAND FROM C2SPART WHERE BRANCH = ? AND JOB_NO = ? "
                    "ORDER BY length(LINE_NO), LINE_NO",
                    {branch, jobNo});
}

} // namespace darvolex::declaration::item::test
