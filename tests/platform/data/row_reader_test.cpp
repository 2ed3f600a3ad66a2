/*
 * Compares three ways to read the same rows: a RowReader, which goes forward once, queryRows(),
 * which returns plain values, and the Recordset that query() gives. The recordset serves as the
 * measure, and the other two must agree with it in columns, values and order. The table comes from
 * SampleTable, and the tests run on both engines.
 */
#include "sample_table.h"

#include "platform/data/row_reader.h"
#include "platform/values/error.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using data::Recordset;
using data::RowReader;

class RowsReadOnce : public SampleTable
{
};

TEST_P(RowsReadOnce, GiveEveryFieldAsASnapshotOfTheSameQueryDoes)
{
    // This row fills the fields with awkward values, such as an empty text, a negative number and
    // a line break; the next one leaves all but CODE Null.
    jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME, AMOUNT, PIECES, SENT, SENT_ON, NOTES)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {"B", "", 12.5, -3, 1, Moment{QDate(2026, 3, 4), QTime(10, 0)}, "Line\r\nnext"});
    jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE) VALUES (?)"), {"A"});
    const QString sql = QStringLiteral("SELECT * FROM SAMPLE ORDER BY CODE DESC");
    Recordset snapshot = jobs.query(sql);
    RowReader reader(jobs, sql);
    int rows = 0;
    for (snapshot.moveFirst(); !snapshot.atEnd(); snapshot.moveNext(), ++rows) {
        ASSERT_TRUE(reader.next());
        for (int column = 0; column < snapshot.columnCount(); ++column)
            EXPECT_EQ(reader.value(column), snapshot.value(column)) << snapshot.columnName(column).toStdString();
    }
    // Without this check an empty snapshot would pass, since the loop would compare nothing.
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(reader.next()) << "after the last row";
}

TEST_P(RowsReadOnce, FindTheirColumnsInAnyLetterCase)
{
    addSample("A", "Alpha");
    // ROW_ID is selected first but takes no index: NAME is 0, CODE is 1, and 2 is already out of
    // range.
    RowReader reader(jobs, QStringLiteral("SELECT ROW_ID, NAME, CODE FROM SAMPLE"));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.columnIndex(QStringLiteral("code")), 1);
    EXPECT_EQ(reader.value(reader.columnIndex(QStringLiteral("Name"))), Value("Alpha"));
    EXPECT_EQ(reader.columnIndex(QStringLiteral("ROW_ID")), -1) << "the hidden identity is no column";
    EXPECT_THROW(reader.value(2), Error);
    // The constructor itself throws; next() is not needed to learn of a faulty statement.
    EXPECT_THROW(RowReader(jobs, QStringLiteral("SELECT * FROM NO_SUCH_TABLE")), Error);
}

// Plain rows are the snapshot's rows: the same columns, values and order, dates and Null included.
TEST_P(RowsReadOnce, AsPlainValuesAreTheSnapshotsRows)
{
    jobs.execute(QStringLiteral("INSERT INTO SAMPLE (CODE, NAME, AMOUNT, SENT_ON) VALUES (?, ?, ?, ?)"),
                 {"C", "Gamma", 7.25, Moment{QDate(2026, 3, 4), QTime(10, 0)}});
    for (const char* code : {"A", "B"})
        addSample(QString::fromLatin1(code), QStringLiteral("x"));
    // C was written first and is changed last, and it must still come first. The change must not
    // alter its place.
    jobs.execute(QStringLiteral("UPDATE SAMPLE SET NAME = ? WHERE CODE = ?"), {"changed", "C"});
    const QString sql = QStringLiteral("SELECT * FROM SAMPLE WHERE CODE <> ?");
    const data::Connection::Rows plain = jobs.queryRows(sql, {"B"});
    Recordset snapshot = jobs.query(sql, {"B"});
    ASSERT_EQ(plain.columns.size(), snapshot.columnCount());
    for (int column = 0; column < snapshot.columnCount(); ++column)
        EXPECT_EQ(plain.columns[column], snapshot.columnName(column));
    ASSERT_EQ(plain.rows.size(), 2u);
    EXPECT_EQ(plain.rows[0][0], Value("C")) << "in the order of writing";
    std::size_t row = 0;
    for (snapshot.moveFirst(); !snapshot.atEnd(); snapshot.moveNext(), ++row)
        for (int column = 0; column < snapshot.columnCount(); ++column)
            EXPECT_EQ(plain.rows[row][std::size_t(column)], snapshot.value(column))
                << snapshot.columnName(column).toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(RowsReadOnce);

} // namespace
} // namespace darvolex::test
