/*
 * Prints the paperless chit for four ticked jobs and checks which of them appear, with which
 * officer and in what order. The constructor stores three registered jobs and one rejected job,
 * and the test reaches the report through the shared fixture's form, tick and print helpers.
 */
#include "report_fixture.h"
#include "support/job_builder.h"

#include <gmock/gmock.h>

namespace darvolex::test {
namespace {

using reports::SelectionForm;

class PaperlessChitTest : public ReportTest
{
protected:
    PaperlessChitTest()
    {
        master.execute("DELETE FROM PROFILE WHERE BRANCH = 'KL'");
        master.execute("INSERT INTO PROFILE (BRANCH, AGENT_CODE, CTRL_CHAR) VALUES ('KL', 'A123', 'SERI FORWARDING')");
        job("KL0001").openedOn({2026, 1, 2}).registered("K2-5001", {2026, 1, 3}).write(jobs);
        job("KL0002").openedOn({2025, 12, 15}).registered("K2-5002", {2025, 12, 16}).write(jobs);
        job("KL0003").openedOn({2025, 12, 20}).registered("K2-5003", {2026, 1, 3}).write(jobs);
        job("KL0004").openedOn({2026, 1, 2}).rejected("E1", "BAD CODE", {2026, 1, 2}).write(jobs);
        // Every answer gets an officer built from its own job number, so KL0001 has OFKL0001, and
        // an officer printed beside the wrong job would show.
        jobs.execute("UPDATE RESPK2 SET OFFICER = 'OF' || JOB_NO, OFF_NAME = 'OFFICER OF ' || JOB_NO");
    }
};

// By registration date as a date, then job: 16/12/2025 before both of 03/01/2026.
TEST_P(PaperlessChitTest, ListsRegisteredJobsWithTheirOfficerByRegistrationDate)
{
    SelectionForm& form = openFirstForm(*reports::menuButton(6), {2025, 12, 1}, {2026, 1, 2});
    // Ticked in an order unlike the expected one, so the report must do the sorting. KL0003 was
    // opened before KL0001 but registered on the same day, so the job number decides and KL0001
    // comes first. The rejected KL0004 is dropped, which leaves 3 jobs in the total.
    tickOnce(form.rsList, {"KL0004", "KL0003", "KL0001", "KL0002"});
    const PdfReader pdf = print(form);
    const QString text = pdf.text();
    EXPECT_TRUE(text.contains("Agent code A123, SERI FORWARDING"));
    EXPECT_THAT(line(pdf, "KL0001"), testing::HasSubstr("KL0001 K2-5001 03/01/2026 OFKL0001 OFFICER OF KL0001"));
    EXPECT_FALSE(text.contains("KL0004"));
    EXPECT_LT(text.indexOf("KL0002"), text.indexOf("KL0001"));
    EXPECT_LT(text.indexOf("KL0001"), text.indexOf("KL0003"));
    EXPECT_THAT(line(pdf, "Total"), testing::HasSubstr("3 jobs"));
    EXPECT_TRUE(pdf.misplacedWords().isEmpty()) << pdf.misplacedWords().join(' ').toStdString();
}

DARVOLEX_ON_BOTH_ENGINES(PaperlessChitTest);

} // namespace
} // namespace darvolex::test
