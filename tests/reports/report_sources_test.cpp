#include "report_fixture.h"
#include "reports/selection_sources.h"
#include "support/job_builder.h"

#include <QElapsedTimer>

namespace darvolex::test {
namespace {

using reports::ReportForm;
using reports::SelectionForm;

/// One registered job of the branch with an item and a container, and the same job number in another branch.
class ReportSourcesTest : public ReportTest
{
protected:
    ReportSourcesTest()
    {
        for (const char* branch : {"KL", "PG"})
            job("KL0001", branch)
                .item({.description = QString("ITEM OF ") + branch})
                .container(QString("MSCU000000") + (branch[0] == 'K' ? "1" : "2"))
                .registered(QString("K2-") + branch, {2026, 3, 14})
                .write(jobs);
        master.execute("DELETE FROM PROFILE WHERE BRANCH = 'KL'");
        master.execute("INSERT INTO PROFILE (BRANCH, AGENT_CODE, CTRL_CHAR) VALUES ('KL', 'A01', 'SERI FORWARDING')");
        for (const auto& [branch, category, name] :
             {std::tuple{"KL", "3", "HARBOUR LINES"}, {"KL", "1", "NOT AN AGENT"}, {"PG", "3", "PENANG LINES"}})
            master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES (?, 'S1', ?, ?)",
                           {branch, category, name});
    }
};

struct SideSource {
    int type;
    data::Recordset SelectionForm::*set;
    const char* column;
    const char* value;  ///< the branch's value in the first row
    bool atRun = false; ///< read for the ticked jobs as the report runs, not as the form opens
};

// What each report reads beside its list: only the branch's rows, and the columns that its report takes.
const SideSource kSideSources[] = {
    {2, &SelectionForm::rsSecond, "ITEM_DESC1", "ITEM OF KL", true},
    {2, &SelectionForm::rsThird, "INV_NO", "INV-KL0001", true},
    {5, &SelectionForm::rsSecond, "ITEM_DESC1", "ITEM OF KL", true},
    {5, &SelectionForm::rsThird, "WT_UNIT", "KGM", true},
    {9, &SelectionForm::rsSecond, "ITEM_DESC1", "ITEM OF KL", true},
    {9, &SelectionForm::rsThird, "AA_REGNO", "K2-KL", true},
    {6, &SelectionForm::rsSecond, "AA_REGNO", "K2-KL"},
    {6, &SelectionForm::rsThird, "SEND_DATE", ""},
    {7, &SelectionForm::rsSecond, "CTRL_CHAR", "SERI FORWARDING"},
    {7, &SelectionForm::rsThird, "AA_REGNO", "K2-KL"},
    {8, &SelectionForm::rsSecond, "AGENT_CODE", "A01"},
    {15, &SelectionForm::rsSecond, "CTRL_CHAR", "SERI FORWARDING"},
    {16, &SelectionForm::rsSecond, "CTRL_CHAR", "SERI FORWARDING"},
    {18, &SelectionForm::rsSecond, "CT_NO", "MSCU0000001"},
    {18, &SelectionForm::rsShipAgent, "NAME", "HARBOUR LINES"},
};

TEST_P(ReportSourcesTest, EachReportReadsOnlyTheBranchsRowsBesideItsList)
{
    for (const SideSource& source : kSideSources) {
        SCOPED_TRACE(testing::Message() << "type " << source.type << " " << source.column);
        SelectionForm& form =
            openFirstForm(*reports::reportKind(ReportForm::SortA, source.type), {2000, 1, 1}, {2099, 12, 31});
        if (source.atRun) {
            EXPECT_EQ((form.*source.set).count(), 0) << "read before the report runs";
            tickOnce(form.rsList, {"KL0001"});
            reports::openTickedSources(form);
        }
        data::Recordset set = form.*source.set;
        ASSERT_EQ(set.count(), 1);
        set.moveFirst();
        EXPECT_EQ(set.text(source.column), source.value);
    }
}

// The response status form and the paperless chit form join each answer to its lines as they open. Joined by the
// job alone, every answer scanned every line of its declaration type, so that an office of a few thousand answers
// waited seconds and one of 100,000 hours; joined by branch and job, a form opens at once.
TEST_P(ReportSourcesTest, AnswersJoinTheirLinesByJobAtOpening)
{
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) ";
    jobs.execute(numbers
                 + "INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, AA_REGNO)"
                   " SELECT 'KL', 'J' || CAST(i AS varchar(10)), 'CD2', 1, 'K2-' || CAST(i AS varchar(10)) FROM n");
    jobs.execute(numbers
                 + "INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE, REMARK1, OFFICER)"
                   " SELECT 'KL', 'J' || CAST(i AS varchar(10)), 'CD2', 'ACCEPTED', 'OFFICER' FROM n");
    // PostgreSQL plans by the statistics that it gathers a while after rows arrive; a test cannot wait for them.
    if (office.engine() == data::Engine::Postgres)
        jobs.execute("ANALYZE");
    for (const auto& [type, set] : {std::pair{6, &SelectionForm::rsSecond}, {7, &SelectionForm::rsThird}}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        QElapsedTimer clock;
        clock.start();
        reports::openReportForm(*reports::reportKind(ReportForm::SortA, type));
        const qint64 took = clock.elapsed();
        SelectionForm& form = *openForm("frmReportSortA");
        EXPECT_EQ((form.*set).count(), 5001);
        EXPECT_LT(took, 1000) << "ms to open a form of 5,000 answers";
        form.close();
    }
}

DARVOLEX_ON_BOTH_ENGINES(ReportSourcesTest);

} // namespace
} // namespace darvolex::test
