/*
 * Checks that a branch's print settings fall back to defaults field by field, and that a job
 * number becomes a usable file name. The settings are read first without a row for the branch and
 * then with a partly filled one; the file name needs no database.
 */
#include "printing/print_settings.h"

#include "support/office.h"

namespace darvolex::printing {
namespace {

class PrintSettingsTest : public test::OnBothEngines
{
protected:
    PrintSettingsTest()
        : m_office(GetParam())
        , m_master(m_office.masterConnection())
    {
        // The first read in the test relies on this branch having no row at all.
        m_master.execute(QStringLiteral("DELETE FROM SMKPARA WHERE BRANCH = 'ZZ'"));
    }

    test::Office m_office;
    data::Connection m_master;
};

TEST_P(PrintSettingsTest, TakesTheBranchsValuesAndTheDefaultsForWhatIsMissingOrEmpty)
{
    const PrintSettings none = readPrintSettings(m_master, QStringLiteral("ZZ"));
    EXPECT_TRUE(none.withWorkNote);
    EXPECT_FALSE(none.descriptionsOnPage || none.forwardingAgent || none.isoPort || none.descriptionLine);
    EXPECT_EQ(none.itemLines, 5);
    EXPECT_EQ(none.roadManual, QStringLiteral("1"));

    // NULL and blank values stand beside real ones, so one read shows both: ITEM_LINE falls back
    // to 5 and the blank ROAD_MANUAL to "1", while the stored "0" and 0 are kept as values.
    m_master.execute(QStringLiteral("INSERT INTO SMKPARA (BRANCH, SYS_ID, WITH_WRKNOTE, EDESCPAGE, FAGENT, ITEM_LINE, "
                                    "ITEM_LINE_CLAUSE, ROAD_MANUAL, MAIL_MANUAL, UNIT_PRICE, TOTAL_VALUE) "
                                    "VALUES ('ZZ', 'CD2', NULL, 1, 0, NULL, 4, ' ', '0', 3, NULL)"));
    const PrintSettings some = readPrintSettings(m_master, QStringLiteral("ZZ"));
    EXPECT_TRUE(some.withWorkNote);
    EXPECT_TRUE(some.descriptionsOnPage);
    EXPECT_FALSE(some.forwardingAgent);
    EXPECT_EQ(some.itemLines, 5);
    EXPECT_EQ(some.itemsPerClause, 4);
    EXPECT_EQ(some.roadManual, QStringLiteral("1"));
    EXPECT_EQ(some.mailManual, QStringLiteral("0"));
    EXPECT_EQ(some.unitPriceDecimals, 3);
    EXPECT_EQ(some.totalValueDecimals, 0);
}

DARVOLEX_ON_BOTH_ENGINES(PrintSettingsTest);

TEST(PrintFileName, KeepsEveryJobNumberInsideTheReportFolder)
{
    EXPECT_EQ(printFileName(QStringLiteral("HQ"), QStringLiteral("K2/0001")), QStringLiteral("HQK2&0001.txt"));
    // The dots may stay: once both backslashes are "&", nothing is left that separates folders.
    EXPECT_EQ(printFileName(QStringLiteral("HQ"), QStringLiteral("..\\..\\boot.ini")),
              QStringLiteral("HQ..&..&boot.ini.txt"));
    EXPECT_EQ(printFileName(QStringLiteral("HQ"), QStringLiteral("a:b*c?d\"e<f>g|h\ti")),
              QStringLiteral("HQa&b&c&d&e&f&g&h&i.txt"));
}

} // namespace
} // namespace darvolex::printing
