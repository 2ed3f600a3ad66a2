#include "report_fixture.h"
#include "support/job_builder.h"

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
    }
};

struct SideSource {
    int type;
    const char* set; ///< "second" or "third"
    const char* column;
    const char* value; ///< the branch's value in the first row
};

// What each report reads beside its list: only the branch's rows, and the columns that its report takes.
const SideSource kSideSources[] = {
    {2, "second", "ITEM_DESC1", "ITEM OF KL"},
    {2, "third", "INV_NO", "INV-KL0001"},
    {5, "second", "ITEM_DESC1", "ITEM OF KL"},
    {5, "third", "WT_UNIT", "KGM"},
    {6, "second", "AA_REGNO", "K2-KL"},
    {6, "third", "SEND_DATE", ""},
    {7, "second", "CTRL_CHAR", "SERI FORWARDING"},
    {7, "third", "AA_REGNO", "K2-KL"},
    {8, "second", "AGENT_CODE", "A01"},
    {9, "second", "ITEM_DESC1", "ITEM OF KL"},
    {9, "third", "AA_REGNO", "K2-KL"},
    {15, "second", "CTRL_CHAR", "SERI FORWARDING"},
    {18, "second", "CT_NO", "MSCU0000001"},
};

TEST_P(ReportSourcesTest, EachReportReadsOnlyTheBranchsRowsBesideItsList)
{
    for (const SideSource& source : kSideSources) {
        SCOPED_TRACE(testing::Message() << "type " << source.type << " " << source.set);
        reports::openReportForm(*reports::reportKind(ReportForm::SortA, source.type));
        SelectionForm& form = *openForm("frmReportSortA");
        data::Recordset set = QLatin1String(source.set) == "second" ? form.rsSecond : form.rsThird;
        ASSERT_EQ(set.count(), 1);
        set.moveFirst();
        EXPECT_EQ(set.text(source.column), source.value);
    }
}

DARVOLEX_ON_BOTH_ENGINES(ReportSourcesTest);

} // namespace
} // namespace darvolex::test
