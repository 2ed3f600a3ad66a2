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
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(reader.next()) << "after the last row";
}

TEST_P(RowsReadOnce, FindTheirColumnsInAnyLetterCase)
{
    addSample("A", "Alpha");
    RowReader reader(jobs, QStringLiteral("SELECT ROW_ID, NAME, CODE FROM SAMPLE"));
    ASSERT_TRUE(reader.next());
    EXPECT_EQ(reader.columnIndex(QStringLiteral("code")), 1);
    EXPECT_EQ(reader.value(reader.columnIndex(QStringLiteral("Name"))), Value("Alpha"));
    EXPECT_EQ(reader.columnIndex(QStringLiteral("ROW_ID")), -1) << "the hidden identity is no column";
    EXPECT_THROW(reader.value(2), Error);
    EXPECT_THROW(RowReader(jobs, QStringLiteral("SELECT * FROM NO_SUCH_TABLE")), Error);
}

DARVOLEX_ON_BOTH_ENGINES(RowsReadOnce);

} // namespace
} // namespace darvolex::test
