/*
 * Checks three reports on what was sent for a job and what was answered, from the seeded send and
 * response rows to the printed lines. The fixture writes whole jobs through the builder and then
 * patches single rows to make the awkward cases. Each test opens a form by its menu button number,
 * ticks jobs in the list, prints, and searches the text of the PDF. One job can fill several list
 * rows, so the tests compare row counts with printed lines.
 */
#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "report_fixture.h"
#include "reports/report_menu.h"
#include "reports/viewer_window.h"
#include "support/job_builder.h"
#include "support/pdf_reader.h"

#include <QRadioButton>
#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::SelectionForm;
using Op = data::Condition::Op;

/// A job rejected, then registered after a second send by another clerk; an earlier registered job; a job with
/// another answer; and answers that are not the branch's or not of this declaration.
class SendReportsTest : public ReportTest
{
protected:
    SendReportsTest()
    {
        // The profile of the branch is deleted before the insert, so that KL has just this one
        // row.
        master.execute("DELETE FROM PROFILE WHERE BRANCH = 'KL'");
        master.execute("INSERT INTO PROFILE (BRANCH, CTRL_CHAR, ADDRESS1) VALUES ('KL', 'SERI FORWARDING', 'PORT')");
        // The order of the calls is the history of the job: sent, rejected, sent again,
        // registered. The second send becomes COUNTER 2, which the update below hands to AMIN.
        job("KL0001")
            .openedOn({2026, 1, 2})
            .exporter("T1", "MEGA TIMBER")
            .consignee("PACIFIC IMPORTS PTE LTD", "SG")
            .sent({2026, 1, 2}, "09:10")
            .rejected("E12", "BAD CODE", {2026, 1, 2})
            .sent({2026, 1, 3}, "10:20")
            .registered("K2-5001", {2026, 1, 3})
            .write(jobs);
        job("KL0002").openedOn({2025, 12, 15}).sent({2025, 12, 15}).registered("K2-5002", {2025, 12, 16}).write(jobs);
        job("KL0003").openedOn({2026, 1, 2}).sent({2026, 1, 2}).registered("K2-5003", {2026, 1, 4}).write(jobs);
        // The same job number in branch PG exposes a join made on the number without the branch.
        job("KL0001", "PG").openedOn({2026, 1, 2}).registered("K2-9999", {2026, 1, 3}).write(jobs);
        jobs.execute("UPDATE SMKSENDK2 SET BY_USER = 'AMIN' WHERE JOB_NO = 'KL0001' AND COUNTER = 2");
        jobs.execute("UPDATE RESPONSEK2 SET STATUS = '01' WHERE JOB_NO = 'KL0003'");
        jobs.execute("UPDATE RESPK2 SET REMARK1 = 'OTHER BRANCH ANSWER' WHERE BRANCH = 'PG'");
        jobs.execute("INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, REMARK1) VALUES "
                     "('KL', 'KL0001', 'CD1', 9, 'OTHER DECLARATION ANSWER')");
    }

    // The range ends on 2 January, before KL0001 is registered on the 3rd. The job still belongs,
    // since its opening date falls inside.
    static SelectionForm& open(int button)
    {
        return openFirstForm(*reports::menuButton(button), {2025, 12, 1}, {2026, 1, 2});
    }
};

TEST_P(SendReportsTest, SendLogNamesTheRegistrationAndTheLatestSenderByCalendarDate)
{
    SelectionForm& form = open(5);
    // Two answers times two sends.
    EXPECT_EQ(column(form.rsList, "Job_No").count("KL0001"), 4);
    tickOnce(form.rsList, {"KL0001", "KL0002"});
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("Send Log"));
    // KL0002 was opened on 15/12/2025 and KL0001 on 02/01/2026. Sorting by job number or by the
    // printed date text would put them the other way round.
    EXPECT_LT(text.indexOf("KL0002"), text.indexOf("KL0001"));
    // The later of the two sends supplies both time and clerk: 10:20 on 3 January by AMIN, not
    // 09:10 on the 2nd.
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("03/01/2026 10:20"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("AMIN"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("K2-5001"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("MEGA TIMBER"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("PACIFIC IMPORTS PTE LTD"));
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("2 jobs"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(SendReportsTest, SendLogWithout8788ShowsTheOtherAnswerAndItsRegistration)
{
    SelectionForm& form = open(14);
    // KL0003 is the job whose response status was changed to 01, and it is the one row that this
    // form lists.
    EXPECT_EQ(column(form.rsList, "Job_No"), QStringList{"KL0003"});
    form.rsList.moveFirst();
    form.rsList.setValue("Tick", true);
    form.rsList.update();
    const PdfReader pdf = print(form);
    EXPECT_THAT(line(pdf, "KL0003"), testing::HasSubstr("EXPORT 01 K2-5003 04/01/2026 14:05"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

TEST_P(SendReportsTest, ResponseStatusPairsEachRegistrationWithEachAnswerOfTheBranch)
{
    SelectionForm& form = open(8);
    tickOnce(form.rsList, {"KL0001", "KL0002"});
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("Response Status Report"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("03/01/2026 10:20"));
    // KL0001 has two responses and two answers, giving 2 x 2 = 4 lines, two rejected and two
    // registered. KL0002 adds one registered line, which makes three.
    EXPECT_EQ(pdf.linesWith("DECLARATION REJECTED").size(), 2);
    EXPECT_EQ(pdf.linesWith("DECLARATION REGISTERED").size(), 3);
    EXPECT_THAT(line(pdf, "DECLARATION REJECTED"), testing::HasSubstr("REJECTED 02/01/2026 11:40"));
    EXPECT_FALSE(text.contains("OTHER BRANCH ANSWER"));
    EXPECT_FALSE(text.contains("OTHER DECLARATION ANSWER"));
    // Numbered within each job, the earlier job first.
    EXPECT_LT(text.indexOf("KL0002"), text.indexOf("KL0001"));
    // The first word of a printed line is its number. KL0002 comes first with its single 1, then
    // KL0001 restarts and runs from 1 to 4.
    const QStringList numbers = [&] {
        QStringList first;
        for (const QString& printed : pdf.linesWith("DECLARATION"))
            first << printed.section(' ', 0, 0);
        return first;
    }();
    EXPECT_EQ(numbers, (QStringList{"1", "1", "2", "3", "4"}));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(SendReportsTest);

} // namespace
} // namespace darvolex::test
