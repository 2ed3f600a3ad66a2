/*
 * Checks the reads that fill the editor: a branch's settings with its code lists, the trader of a
 * matching K1 job, and the trader and clause lists. Each test builds its own StoreOffice on
 * SQLite, writes rows straight into the master or job database, then calls the reader on that same
 * connection. No declaration is saved here, so the expectations rest on the inserted rows and on
 * what StoreOffice sets up.
 */
#include "store_office.h"

#include "declaration/store/editor_settings.h"
#include "declaration/store/trader_sources.h"

#include <gtest/gtest.h>

namespace darvolex::declaration::store::test {
namespace {

TEST(EditorSettings, TheBranchsRowAndTheCodeListsInTheOrderOfTheirCodes)
{
    // The 0 is HQ1's job counter, which is why autoJobNo is false for HQ1 but true for XX2, whose
    // counter is not 0.
    StoreOffice office(Engine::Sqlite, 0);
    // Code 02 goes in before 01, so a list in insertion order would fail. The lower-case ge row
    // must stay out of GECodeList.
    for (const auto& [type, code, descr] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"SE", "02", "Second"},
                                                                        {"SE", "01", "First"},
                                                                        {"IT", "C", "CIF"},
                                                                        {"IT", "F", "FOB"},
                                                                        {"ge", "01", "lower case"},
                                                                        {"QC", "01", "query"},
                                                                        {"GE", "05", "Treasury"}})
        office.master.execute("INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES (?, ?, ?)", {type, code, descr});

    const auto settings = readEditorSettings(office.master, "HQ1");
    EXPECT_FALSE(settings.autoJobNo());
    EXPECT_TRUE(settings.showsBilling());
    EXPECT_FALSE(settings.portsArePorts());
    EXPECT_EQ(settings.station.text(), "KLS");
    EXPECT_EQ(settings.SECodeList, (QStringList{"01-First", "02-Second"}));
    // SE and GE entries join code and description, as in 01-First, whereas IT entries are the
    // description alone.
    EXPECT_EQ(settings.ITCodeList, (QStringList{"CIF", "FOB"}));
    EXPECT_EQ(settings.GECodeList, QStringList{"05-Treasury"});
    EXPECT_TRUE(settings.BFCodeList.isEmpty());

    EXPECT_TRUE(readEditorSettings(office.master, "XX2").autoJobNo());
    // NULL still means automatic numbering, unlike 0.
    office.master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = NULL WHERE BRANCH = 'XX2'");
    EXPECT_TRUE(readEditorSettings(office.master, "XX2").autoJobNo());
    EXPECT_THROW(readEditorSettings(office.master, "ZZ9"), Refusal);
}

TEST(K1Trader, AJobWithoutLocalTraderTakesTheK1JobsAsTypedByHand)
{
    StoreOffice office(Engine::Sqlite);
    const auto add = [&](const char* job, const char* org, const char* roc) {
        office.job.execute("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME, ROC_NO, ORG_TYPE)"
                           " VALUES ('HQ1', ?, 'K1', '00', '2', 'K1 Trader', ?, ?)",
                           {job, roc, org ? Value(org) : Value()});
    };
    // The apostrophe would end the literal early if the job number were spliced into quoted SQL.
    add("J'1", "C", "123");
    add("J2", nullptr, "C123");

    Declaration withType;
    withType.jobNo = "J'1";
    LoadK1Trader(office.job, "HQ1", withType);
    EXPECT_EQ(withType.localTraderCode, "?");
    EXPECT_EQ(withType.local.name, "K1 Trader");
    EXPECT_EQ(withType.local.orgType, "C");
    EXPECT_EQ(withType.local.registrationNo, "123");

    Declaration typeInNumber;
    typeInNumber.jobNo = "J2";
    LoadK1Trader(office.job, "HQ1", typeInNumber);
    // With no ORG_TYPE stored, the first letter of ROC_NO supplies it: C123 becomes type C and
    // number 123.
    EXPECT_EQ(typeInNumber.local.orgType, "C");
    EXPECT_EQ(typeInNumber.local.registrationNo, "123");

    // A listed trader keeps its own number whole, even without an organisation type.
    Declaration listed;
    listed.jobNo = "J2";
    listed.localTraderCode = "LT001";
    listed.local.registrationNo = "9876";
    LoadK1Trader(office.job, "HQ1", listed);
    EXPECT_EQ(listed.local.registrationNo, "9876");
    EXPECT_TRUE(listed.local.orgType.isEmpty());

    Declaration none;
    // No K1 row has this number, so the name stays empty, yet the code still becomes "?".
    none.jobNo = kAutoNo;
    LoadK1Trader(office.job, "HQ1", none);
    EXPECT_EQ(none.localTraderCode, "?");
    EXPECT_TRUE(none.local.name.isEmpty());
}

TEST(TraderSources, EachSetIsReadOnceWhenFirstAskedFor)
{
    StoreOffice office(Engine::Sqlite);
    for (const char* category : {"1", "2", "3"})
        office.master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('HQ1', ?, ?, 'T')",
                              {QString("T") + category, category});
    TraderSources sources(office.master, "HQ1");
    EXPECT_EQ(sources.localTraders().count(), 2);
    office.master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('HQ1', 'T4', '2', 'T')");
    // T4 was added after the first read, so an unchanged 2 shows that the set is kept and not
    // queried again.
    EXPECT_EQ(sources.localTraders().count(), 2);
    EXPECT_EQ(sources.overseasTraders().count(), 1);
    EXPECT_EQ(sources.clauses().count(), 0);
}

} // namespace
} // namespace darvolex::declaration::store::test
