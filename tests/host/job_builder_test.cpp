#include "support/job_builder.h"
#include "support/office.h"

#include <gtest/gtest.h>

namespace darvolex {
namespace {

class JobBuilder : public test::OnBothEngines
{
protected:
    /// The row of this job in a table, read back through the data layer.
    data::Recordset row(const QString& table, const QString& jobNo = "J1") const
    {
        data::Recordset rows =
            jobs.query(QString("SELECT * FROM %1 WHERE BRANCH = ? AND JOB_NO = ?").arg(table), {"KL", jobNo});
        rows.moveFirst();
        return rows;
    }

    test::Office office{GetParam()};
    data::Connection jobs = office.jobConnection();
};

TEST_P(JobBuilder, WritesTheJobsRowsWithTheirFixedTypes)
{
    test::job("J1")
        .air()
        .incoterm("CIF")
        .invoice("USD", 1000.5, 4.4725)
        .item({.description = "CHIPS", .tariffCode = "8542.31 000", .amount = 600})
        .item({.description = "LOGS", .tariffCode = "4403.41.00 00", .codeType = "A", .calcType = "4"})
        .container("MSCU1234565")
        .write(jobs);

    data::Recordset header = row("JOBFILE");
    EXPECT_EQ(header.text("SMK_TYPE"), "2");
    EXPECT_EQ(header.text("TRX_TYPE"), "2");
    EXPECT_EQ(header.text("TRPT_MODE"), "4");
    EXPECT_EQ(header.text("INCOTERM"), "CIF");
    EXPECT_DOUBLE_EQ(header.value("TOT_INV").number(), 1000.5);
    EXPECT_DOUBLE_EQ(header.value("TOT_RATE").number(), 4.4725);

    EXPECT_EQ(row("SMKAIR").text("TRX_TYPE"), "K2");
    EXPECT_TRUE(row("SMKSEA").isEmpty());

    data::Recordset traders = row("JOBTRD");
    ASSERT_EQ(traders.count(), 2);
    for (const char* category : {"2", "1"}) {
        EXPECT_EQ(traders.text("SMK_TYPE"), "K2");
        EXPECT_EQ(traders.text("SUB_JOB"), "00");
        EXPECT_EQ(traders.text("CATEGORY"), category);
        traders.moveNext();
    }

    data::Recordset items = row("C2ITEM");
    ASSERT_EQ(items.count(), 2);
    EXPECT_EQ(items.text("LINE_NO"), "1");
    EXPECT_EQ(items.text("ITEM_NO"), "0001");
    EXPECT_EQ(items.text("HS_CODE"), "8542.31 000");
    EXPECT_TRUE(items.text("AHTN_CODE").isEmpty());
    items.moveNext();
    EXPECT_EQ(items.text("ITEM_NO"), "0002");
    EXPECT_EQ(items.text("AHTN_CODE"), "4403.41.00 00");
    EXPECT_EQ(items.text("CAL_TYPE"), "4");

    EXPECT_EQ(row("JCONTAINE").text("CT_NO"), "MSCU1234565");
    EXPECT_EQ(row("C2DTLS").value("SEND_COUNT").number(), 0);
}

TEST_P(JobBuilder, SendsResetsAndResponsesLeaveTheirRows)
{
    const QDate monday(2026, 12, 21);
    test::job("J1")
        .sent(monday, "09:05")
        .reset()
        .sent(monday.addDays(1))
        .registered("B10-0001", monday.addDays(1))
        .write(jobs);
    test::job("J2").sent(monday).rejected("E0231", "TARIFF CODE NOT VALID", monday).write(jobs);

    data::Recordset details = row("C2DTLS");
    EXPECT_EQ(details.value("SENDING").number(), 1);
    EXPECT_EQ(details.value("SEND_COUNT").number(), 2);
    EXPECT_EQ(details.value("RESET_COUNT").number(), 1);
    EXPECT_EQ(details.value("SEND_DATE").date(), monday.addDays(1));

    data::Recordset sends = row("SMKSENDK2");
    ASSERT_EQ(sends.count(), 2);
    EXPECT_EQ(sends.value("COUNTER").number(), 1);
    EXPECT_EQ(sends.text("SEND_TIME"), "09:05");
    EXPECT_EQ(sends.text("DECL_TYPE"), "CD2");

    EXPECT_NE(row("RESPONSEK2").value("REGISTED").number(), 0);
    EXPECT_EQ(row("RESPONSEK2", "J2").value("REGISTED").number(), 0);
    EXPECT_EQ(row("RESPSTTK2", "J2").text("RES_CODE"), "E0231");
}

DARVOLEX_ON_BOTH_ENGINES(JobBuilder);

} // namespace
} // namespace darvolex
