#include "store_office.h"

#include "declaration/store/declaration_load.h"
#include "declaration/store/job_recordsets.h"
#include "platform/values/clock.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

class RoundTrip : public darvolex::test::OnBothEngines
{
};

// Every box of each mode's page and of the other tabs comes back as it was entered, in the form that the editor
// shows it; the boxes of pages that the mode does not store come back empty.
TEST_P(RoundTrip, EveryModeComesBackAsEntered)
{
    StoreOffice office(GetParam());
    int n = 0;
    for (const QString letter : {"S", "R", "L", "A", "M", "O"}) {
        SCOPED_TRACE(letter.toStdString());
        Declaration entered = filledDeclaration(letter);
        const QString number = QString("K2'00%1").arg(++n);
        entered.jobNo = " " + number + " ";
        JobState state = newJobState();
        ASSERT_TRUE(office.save(state, entered).saved());

        Declaration expected = expectedAfterLoad(entered);
        expected.jobNo = number;
        EXPECT_EQ(office.reload(number), expected);
        EXPECT_EQ(state.StoredJobNo, number);
        EXPECT_FALSE(state.IsNewJob);
        EXPECT_TRUE(state.JobSaved);
    }
}

TEST_P(RoundTrip, ASecondSaveChangesTheSameRows)
{
    StoreOffice office(GetParam());
    Declaration d = filledDeclaration("S");
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    d.page(TransportPage::Sea).vesselId = "VSL002";
    d.local.name = "Renamed Exporter";
    d.marked = false; // the marking text stays in its box but is not stored
    d.charges[1].amount = "0.5";
    d.clauseDetails = "Line one\nLine two";
    ASSERT_TRUE(office.save(state, d).saved());

    for (const char* table : {"JOBFILE", "C2DTLS", "JWRKNOTE", "SMKSEA"})
        EXPECT_EQ(office.count(table, "K2'001"), 1) << table;
    EXPECT_EQ(office.count("JOBTRD", "K2'001"), 2);
    const Declaration loaded = office.reload("K2'001");
    EXPECT_EQ(loaded.page(TransportPage::Sea).vesselId, "VSL002");
    EXPECT_EQ(loaded.local.name, "Renamed Exporter");
    EXPECT_EQ(loaded.marking, "");
    EXPECT_FALSE(loaded.marked);
    EXPECT_EQ(loaded.charges[1].amount, "0.50");
    EXPECT_EQ(loaded.clauseDetails, "Line one\r\nLine two"); // stored with CR LF
}

// Unticked boxes store nothing of their group, and a sales-tax group without a tick records the day of saving.
TEST_P(RoundTrip, UntickedGroupsStoreNothingOfTheirBoxes)
{
    StoreOffice office(GetParam());
    Declaration d = filledDeclaration("A");
    d.generalExemption = d.salesTaxExemption = d.specialTreatment = d.claimant = false;
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());

    const QStringList details =
        office.rows("SELECT TE_EXP, TE_REF, WITH_GE, STAX_REF, WITH_SE, ASEAN_EXP, WITH_AE, CLAIM_NAME, CLAIM"
                    " FROM C2DTLS WHERE JOB_NO = 'K2''001'");
    EXPECT_EQ(details, QStringList{"TE_EXP=|TE_REF=|WITH_GE=0|STAX_REF=|WITH_SE=0|ASEAN_EXP=|WITH_AE=0|CLAIM_NAME=|"
                                   "CLAIM=0"});
    EXPECT_EQ(office.job.scalar("SELECT REG_DATE FROM C2DTLS").date(), Clock::today());
    const Declaration loaded = office.reload("K2'001");
    EXPECT_TRUE(loaded.claimantName.isEmpty());
    EXPECT_FALSE(loaded.generalExemption);
}

TEST_P(RoundTrip, AnOverseasPartnerRowWithoutRegistrationAndAListedLocalTrader)
{
    StoreOffice office(GetParam());
    Declaration d = filledDeclaration("S");
    d.localTraderCode = "LT001"; // a listed trader keeps the number alone
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    EXPECT_EQ(office.rows("SELECT CATEGORY, ROC_NO FROM JOBTRD ORDER BY CATEGORY"),
              (QStringList{"CATEGORY=1|ROC_NO=", "CATEGORY=2|ROC_NO=123456-A"}));
    EXPECT_EQ(office.reload("K2'001").local.registrationNo, "123456-A");
}

// A claimant that the transaction type asks for is shown with the claimant stored, even when the tick was not.
TEST(Loading, TheTransactionTypeTicksTheClaimant)
{
    StoreOffice office(darvolex::test::Engine::Sqlite);
    Declaration d = filledDeclaration("S");
    d.claimant = false;
    JobState state = newJobState();
    ASSERT_TRUE(office.save(state, d).saved());
    office.job.execute("UPDATE C2DTLS SET CLAIM_NAME = 'Stored Name'");

    JobRecordsets sets = OpenJobRecordsets(office.job, "HQ1", "K2'001");
    const auto typeClaims = [](const QString& type) { return type == "1234"; };
    const Declaration loaded = loadDeclaration(sets, {"KLS", typeClaims}, {}).declaration;
    EXPECT_TRUE(loaded.claimant);
    EXPECT_EQ(loaded.claimantName, "Stored Name");
}

TEST(Loading, AHeaderWithoutDetailsIsRefusedAndANewJobKeepsItsDefaults)
{
    StoreOffice office(darvolex::test::Engine::Sqlite);
    Declaration defaults;
    defaults.weight = "0.0000";
    JobRecordsets none = OpenJobRecordsets(office.job, "HQ1", "NONE");
    EXPECT_EQ(loadDeclaration(none, {}, defaults).declaration, defaults);

    office.job.execute("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRX_TYPE) VALUES ('HQ1', 'H1', '2', '2')");
    JobRecordsets headerOnly = OpenJobRecordsets(office.job, "HQ1", "H1");
    EXPECT_THROW(loadDeclaration(headerOnly, {}, defaults), Refusal);
}

DARVOLEX_ON_BOTH_ENGINES(RoundTrip);

} // namespace
} // namespace darvolex::declaration::store::test
