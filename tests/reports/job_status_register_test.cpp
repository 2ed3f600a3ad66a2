/*
 * Prints three listings by calling their print functions directly with a form whose recordsets are
 * built in memory. The form carries everything: rsList holds the ticked rows, rsSecond, rsThird
 * and rsContainer the sources that are matched to them, and the two date pickers the printed
 * range. Party names are the exception, since they come from the JOBTRD rows that the constructor
 * stores. Each test must therefore fill the recordsets before it prints.
 */
#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "report_fixture.h"
#include "reports/caller_fed_listings.h"
#include "support/job_builder.h"
#include "support/pdf_reader.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using data::ColumnType;
using reports::SelectionForm;

/// The two listings that no button leads to, fed as their caller would: a list and sources of its own, and
/// parties of an import job, which these listings name too.
class JobStatusRegisterTest : public ReportTest
{
protected:
    JobStatusRegisterTest()
        : form(reports::ReportForm::SortA, 12)
    {
        master.execute("DELETE FROM PROFILE WHERE BRANCH = 'KL'");
        master.execute("INSERT INTO PROFILE (BRANCH, CTRL_CHAR, ADDRESS1) VALUES ('KL', 'SERI FORWARDING', 'PORT')");
        // Category 1 is stored under sub-job 01 and under 00 with different names, so the print
        // shows which sub-job a listing looked up: HOME IMPORTER for 01, MAIN IMPORTER for 00.
        // Only the first entry spells out std::tuple; the braced ones take its type.
        for (const auto& [jobNo, declaration, subJob, category, name] :
             {std::tuple{"IM0001", "K1", "01", "1", "HOME IMPORTER"},
              {"IM0001", "K1", "01", "2", "FAR SHIPPER"},
              {"IM0001", "K1", "00", "1", "MAIN IMPORTER"}})
            jobs.execute("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME) VALUES "
                         "('KL', ?, ?, ?, ?, ?)",
                         {jobNo, declaration, subJob, category, name});
        form.dtpDayFrom->setDate({2026, 1, 1});
        form.dtpDayTo->setDate({2026, 1, 31});
        // This runs before any test puts its own rows into rsList, so the fabricated list is the
        // one that gets printed.
        form.RefreshList();
    }

    // Replaces the form's list with the given rows, all of them ticked; the Tick column is put in
    // front, so callers leave it out of both columns and rows.
    void list(std::vector<data::ColumnDef> columns, const std::vector<data::Params>& rows)
    {
        form.rsList = fabricated({{"Tick", ColumnType::Boolean}}, std::move(columns), rows, true);
    }

    // Builds a recordset in memory whose columns are those of first, then those of columns. Values
    // are placed by position, so a row must not hold more values than there are columns left for
    // it. With ticked set, column 0 is taken to be the tick and the row's values begin at column
    // 1: for {"IM0001", "01"} under Tick, Job_No and Sub_Job, the job number lands in column 1 and
    // the sub-job in column 2.
    static data::Recordset fabricated(std::vector<data::ColumnDef> first, std::vector<data::ColumnDef> columns,
                                      const std::vector<data::Params>& rows, bool ticked = false)
    {
        first.insert(first.end(), columns.begin(), columns.end());
        data::Recordset set = data::Recordset::fabricate(first);
        for (const data::Params& row : rows) {
            set.addNew();
            int column = 0;
            if (ticked)
                set.setValue(set.columnName(column++), true);
            // The count carries on from the tick, if there was one, rather than starting again at
            // 0.
            for (const Value& value : row)
                set.setValue(set.columnName(column++), value);
            set.update();
        }
        return set;
    }

    SelectionForm form;
};

TEST_P(JobStatusRegisterTest, StatusListingNamesTheSubJobsPartiesAndStatus)
{
    list({{"Job_No"}, {"Sub_Job"}}, {{"IM0001", "01"}});
    // Both sub-jobs of IM0001 are in the source, and 00 comes first. A match on the job number
    // alone would print 09/01/2026 and AMIN instead of 10/01/2026 and SITI.
    form.rsSecond = fabricated(
        {}, {{"Job_No"}, {"Sub_Job"}, {"Date", ColumnType::Date}, {"Job_Status"}, {"By_User"}},
        {{"IM0001", "00", QDate(2026, 1, 9), "C", "AMIN"}, {"IM0001", "01", QDate(2026, 1, 10), "O", "SITI"}});
    // This set turns the status code into its wording: O on the matched row prints as Open.
    form.rsThird = fabricated({}, {{"JobStatusNo"}, {"JobStatus"}}, {{"O", "Open"}, {"C", "Closed"}});
    const PdfReader pdf(*reports::printJobFileStatus(form));
    const QString line = pdf.linesWith("IM0001").join(' ');
    EXPECT_THAT(line.toStdString(), testing::HasSubstr("IM0001 01 10/01/2026 HOME IMPORTER FAR SHIPPER Open SITI"));
    EXPECT_TRUE(pdf.text().contains("From 01/01/2026 to 31/01/2026"));
}

TEST_P(JobStatusRegisterTest, RegisterListsEachTickedJobWithItsWeightAndContainers)
{
    // IM0404 appears in none of the sources below.
    list({{"Job_No"}}, {{"IM0001"}, {"IM0404"}});
    // The list has no sub-job here, and the party printed is that of sub-job 00. The codes print
    // as words: transaction type 1 as Import, transport mode 1 as 1 - Sea.
    form.rsSecond = fabricated(
        {}, {{"Job_No"}, {"Open_Date", ColumnType::Date}, {"Trx_Type"}, {"Trpt_Mode"}, {"Good_Desc1"}, {"Good_Desc2"}},
        {{"IM0001", QDate(2026, 1, 9), "1", "1", "FROZEN PRAWNS", ""}});
    form.rsThird = fabricated(
        {}, {{"Job_No"}, {"Weight", ColumnType::Number}, {"Wt_Unit"}, {"Volume", ColumnType::Number}, {"Vol_Unit"}},
        {{"IM0001", 12500.5, "KGM", 33.25, "MTQ"}});
    // Two rows for one job must come out as one line, the numbers joined by a comma.
    form.rsContainer = fabricated({}, {{"Job_No"}, {"CT_No"}}, {{"IM0001", "MSCU1234565"}, {"IM0001", "MSCU7654321"}});
    const PdfReader pdf(*reports::printJobRegister(form));
    const QString line = pdf.linesWith("IM0001").join(' ');
    EXPECT_THAT(line.toStdString(), testing::HasSubstr("09/01/2026 MAIN IMPORTER Import 1 - Sea FROZEN PRAWNS"));
    EXPECT_THAT(line.toStdString(), testing::HasSubstr("12,500.50 KGM 33.250 MTQ"));
    EXPECT_THAT(pdf.text().toStdString(), testing::HasSubstr("Containers: MSCU1234565, MSCU7654321"));
    // A ticked job that the source lacks still shows.
    EXPECT_EQ(pdf.linesWith("IM0404").size(), 1);
    // Only the job that has containers gets such a line; IM0404 must not print an empty one.
    EXPECT_EQ(pdf.linesWith("Containers").size(), 1);
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(JobStatusRegisterTest, ProjectListingGivesTheJobsOfEachTickedProject)
{
    // The list() helper is not used here because it ticks every row, and this test needs one
    // project left unticked.
    form.rsList = data::Recordset::fabricate({{"Tick", ColumnType::Boolean}, {"Project_ID"}});
    // A chapter holds child rows under each row of the list: here, the jobs that belong to the
    // project.
    form.rsList.addChapter("Detail", {{"Project_ID"}, {"Job_No"}, {"Open_Date", ColumnType::Date}});
    for (const auto& [project, ticked, jobNo] : {std::tuple{"P-KLIA2", true, "IM0001"}, {"P-MRT", false, "IM0002"}}) {
        form.rsList.addNew();
        form.rsList.setValue("Tick", ticked);
        form.rsList.setValue("Project_ID", project);
        form.rsList.update();
        // The chapter is filled after the project's own row is saved. This local name hides the
        // fixture's job database inside the loop.
        data::Recordset& jobs = form.rsList.chapter("Detail");
        // Each project's job is entered under two opening dates, but the source below knows only
        // the 9th.
        for (const QDate opened : {QDate(2026, 1, 9), QDate(2026, 1, 12)}) {
            jobs.addNew();
            jobs.setValue("Project_ID", project);
            jobs.setValue("Job_No", jobNo);
            jobs.setValue("Open_Date", opened);
            jobs.update();
        }
    }
    // Project details are repeated on each job row of this source. The unticked P-MRT is present
    // too, so the absence of RAIL LINE from the print proves that the tick decides and not the
    // source. Its empty dates stand for a project without a period.
    form.rsSecond =
        fabricated({},
                   {{"Project_ID"},
                    {"Project_Name"},
                    {"Owner_ID"},
                    {"Narration"},
                    {"Start_Date", ColumnType::Date},
                    {"End_Date", ColumnType::Date},
                    {"Job_No"},
                    {"Open_Date", ColumnType::Date},
                    {"Trx_Type"},
                    {"Trpt_Mode"}},
                   {{"P-KLIA2", "AIRPORT TERMINAL", "OW1", "STEEL FOR THE PIER", QDate(2026, 1, 1), QDate(2026, 6, 30),
                     "IM0001", QDate(2026, 1, 9), "1", "4"},
                    {"P-MRT", "RAIL LINE", "OW2", "", QDate(), QDate(), "IM0002", QDate(2026, 1, 9), "1", "1"}});
    // Cargo is matched by job number alone, as these rows carry neither project nor date.
    form.rsThird = fabricated({},
                              {{"Job_No"},
                               {"Pack_Qty", ColumnType::Number},
                               {"Pack_Type"},
                               {"Weight", ColumnType::Number},
                               {"Wt_Unit"},
                               {"Volume", ColumnType::Number},
                               {"Vol_Unit"},
                               {"Desc1"},
                               {"Desc2"}},
                              {{"IM0001", 40, "PL", 8000.0, "KGM", 12.0, "MTQ", "STEEL BEAMS", "GALVANISED"}});
    const PdfReader pdf(*reports::printProjectReport(form));
    const QString text = pdf.text();
    EXPECT_THAT(text.toStdString(),
                testing::HasSubstr("P-KLIA2 AIRPORT TERMINAL, owner OW1, 01/01/2026 to 30/06/2026"));
    EXPECT_TRUE(text.contains("STEEL FOR THE PIER"));
    EXPECT_FALSE(text.contains("RAIL LINE"));
    // The job row opened on the 12th has no source row of that date; parties are those of sub-job 00.
    ASSERT_EQ(pdf.linesWith("IM0001").size(), 1);
    // Weight prints with two decimals and volume with three, so 8000 becomes 8,000.00 and 12
    // becomes 12.000.
    EXPECT_THAT(
        pdf.linesWith("IM0001")[0].toStdString(),
        testing::HasSubstr("09/01/2026 MAIN IMPORTER Import 4 - Air 40 PL 8,000.00 KGM 12.000 MTQ STEEL BEAMS"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(JobStatusRegisterTest);

} // namespace
} // namespace darvolex::test
