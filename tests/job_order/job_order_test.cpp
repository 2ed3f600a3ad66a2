// The same jobs in the same order in every list that orders by job number, on both engines.

#include "joblist/job_listing.h"
#include "platform/ui/date_picker.h"
#include "printing/window/print_lists.h"
#include "reports/report_kinds.h"
#include "reports/report_menu.h"
#include "reports/selection_form.h"
#include "reports/viewer_window.h"
#include "responses/inquiry_jobs.h"
#include "responses/job_responses.h"
#include "shared/job_details.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"
#include "support/pdf_reader.h"
#include "transmission/hand_over.h"
#include "transmission/reset_list/reset_list_tree.h"
#include "transmission/send_list/send_list_tree.h"
#include "transmission/send_list/send_picking.h"

#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace darvolex::test {
namespace {

// One day serves as the opening, sending and hand-over day of each job, so no date can decide an
// order. The lists that take a range are asked for this day alone.
const QDate kOpened(2026, 3, 2);

// Stored in this order, which is none of the orders below.
const QStringList kStored{"J~1", "JA", "JÀ", "J9", "J 1", "J10", "J_1", "J-1", "Jß", "j2", "J/1", "J+1", "J1"};

// Worked out by hand from the rule: letter case folded ("j2" among the J's), then character by character by code:
// blank 32, "+" 43, "-" 45, "/" 47, digits 48-57 ("J1" before "J10" before "j2"), "_" 95, the folded "a" 97, "~" 126,
// "ß" 223, the folded "à" 224. PostgreSQL's nocase collation puts "J 1", "J_1", "J-1", "J/1", "J+1" and "J~1" before
// "J1", and "JA" after "J9"; SQLite folds no "À", which goes before "ß" there.
const QStringList kOrdered{"J 1", "J+1", "J-1", "J/1", "J1", "J10", "j2", "J9", "J_1", "JA", "J~1", "Jß", "JÀ"};

// Joins the numbers into one string, so that a failure prints both orders in full. No number holds
// a "|", which keeps the borders visible even around "J 1" with its blank.
std::string shown(const QStringList& jobNumbers)
{
    return jobNumbers.join(" | ").toStdString();
}

// Walks the rows from the first, wherever the recordset stood, and sorts nothing: the values come
// out in the order of the list under test.
QStringList column(data::Recordset rows, const char* field)
{
    QStringList values;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        values << rows.text(field);
    return values;
}

class JobOrderTest : public OnBothEngines
{
protected:
    // The body runs after the members below are built, so `clerk` cannot overwrite the SystemId
    // set here. The jobs share their exporter as well as their day, which leaves the job number as
    // the difference between them.
    JobOrderTest()
    {
        session().SystemId = "CD2";
        for (const QString& jobNo : kStored)
            job(jobNo).openedOn(kOpened).exporter("T1", "MEGA TIMBER").write(jobs);
    }

    // Every job sent, answered with an unregistered "963" and holding a container.
    void sendAndAnswer() const
    {
        jobs.execute("UPDATE C2DTLS SET SENDING = 1, SEND_COUNT = 1, SEND_DATE = ?", {kOpened});
        for (const QString& jobNo : kStored) {
            jobs.execute("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, MSG_TYPE, AA_REGNO, STATUS) "
                         "VALUES ('KL', ?, 'CD2', 0, '963', '', '87')",
                         {jobNo});
            // The container number is the same for each job: in a list by container they all tie,
            // and the job number has to settle the order.
            jobs.execute("INSERT INTO JCONTAINE (BRANCH, JOB_NO, CT_NO, SIZE, EQP_STATUS, TYPE) VALUES "
                         "('KL', ?, 'MSCU0000002', '20GP', '2', 'F')",
                         {jobNo});
        }
    }

    // Opens a report form and fills its list for kOpened. The form is looked up by object name
    // among the application's widgets; the fixture's destructor deletes the windows, so the
    // reference must not be kept beyond the test.
    static reports::SelectionForm& openList(reports::ReportForm form, int type)
    {
        reports::openReportForm(*reports::reportKind(form, type));
        const char* name = form == reports::ReportForm::SortA ? "frmReportSortA" : "frmReportSortB";
        reports::SelectionForm* opened = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == name)
                opened = qobject_cast<reports::SelectionForm*>(widget);
        // Also reached when a widget has the name but is no SelectionForm, since the cast then
        // gives null. It throws because GoogleTest's ASSERT macros return without a value and so
        // do not fit a function that returns a reference.
        if (!opened)
            throw std::runtime_error(std::string(name) + " did not open");
        opened->dtpDayFrom->setDate(kOpened);
        opened->dtpDayTo->setDate(kOpened);
        opened->RefreshList();
        return *opened;
    }

    // The body of a destructor runs before the members are destroyed, so the windows go while
    // `office`, `clerk` and `jobs` still exist. The report is reached through a static call and
    // would otherwise stay for the next test.
    ~JobOrderTest() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            delete window;
        reports::ViewerWindow::Report().reset();
    }

    // `clerk` and `jobs` are built from `office`, so it has to be declared before them; they are
    // then also destroyed before it.
    Office office{GetParam()};
    ClerkSession clerk{office};
    data::Connection jobs = office.jobConnection();
};

// Calls the functions behind four lists directly, without opening a window. Each expectation
// carries the name of its list, which tells the failing one apart.
TEST_P(JobOrderTest, ListsOfUnsentJobs)
{
    data::Recordset modes = OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA WHERE MODENO <> ''");
    QStringList listed;
    for (const QStringList& row : joblist::readJobList({"KL", kOpened, kOpened, joblist::ListKind::All}, modes))
        listed << row.at(joblist::JobNoCell);
    EXPECT_EQ(shown(listed), shown(kOrdered)) << "job list";

    data::Recordset sendJobs = transmission::querySendJobs();
    transmission::SendListLookups sendLookups = transmission::readSendListLookups();
    EXPECT_EQ(shown(column(transmission::loadSendList(sendJobs, {}, sendLookups), "Job_No")), shown(kOrdered))
        << "send list";

    data::Recordset printJobs = printing::queryPrintJobs();
    JobLookups printLookups = JobLookups::read();
    EXPECT_EQ(shown(column(printing::fillJobListing(printJobs, printLookups), "Job_No")), shown(kOrdered))
        << "print list";

    data::Recordset inquiryJobs = responses::queryInquiryJobs("KL");
    JobLookups inquiryLookups = JobLookups::read();
    responses::BranchResponses answers = responses::BranchResponses::read("KL", "CD2");
    EXPECT_EQ(shown(column(responses::buildJobResponseTree(inquiryJobs, inquiryLookups, answers), "Job_No")),
              shown(kOrdered))
        << "inquiry";
}

TEST_P(JobOrderTest, ListsOfAnsweredJobs)
{
    sendAndAnswer();
    transmission::ResetQueries reset = transmission::queryResetList("KL", "CD2");
    JobLookups resetLookups = JobLookups::read();
    EXPECT_EQ(shown(column(transmission::loadResetList(reset, resetLookups), "Job_No")), shown(kOrdered))
        << "reset list";

    // The messages that name several jobs: those already sent, and those whose hand-over was never recorded.
    EXPECT_EQ(shown(transmission::alreadySent(kStored)), shown(kOrdered)) << "jobs already sent";
    for (const QString& jobNo : kStored)
        jobs.execute("INSERT INTO K2_HANDOVER (BRANCH, JOB_NO, HANDED_AT, BY_USER, FLAT_FILE, HOLDER) "
                     "VALUES ('KL', ?, ?, 'CLERK', 'K2.TXT', '')",
                     {jobNo, QDateTime(kOpened, QTime(9, 0))});
    // The numbers go in as stored, "J~1" first, and must come back with "J 1" first: a function
    // that echoed the order of its argument would fail here.
    QStringList marked;
    for (const transmission::HandOverMark& mark : transmission::handOverMarks(session(), kStored))
        marked << mark.jobNo;
    EXPECT_EQ(shown(marked), shown(kOrdered)) << "hand-overs";

    EXPECT_EQ(shown(column(openList(reports::ReportForm::SortA, 18).rsList, "Job_No")), shown(kOrdered))
        << "jobs by container";
    EXPECT_EQ(shown(column(openList(reports::ReportForm::SortB, 3).rsList, "Job_No")), shown(kOrdered))
        << "container summary";

    reports::SelectionForm& byContainer = openList(reports::ReportForm::SortA, 18);
    // Ticks each row so that the printed report covers all thirteen jobs. update() comes before
    // moveNext(), while the edited row is still the current one.
    for (byContainer.rsList.moveFirst(); !byContainer.rsList.atEnd(); byContainer.rsList.moveNext()) {
        byContainer.rsList.setValue("Tick", true);
        byContainer.rsList.update();
    }
    byContainer.optJobNo->setChecked(true);
    byContainer.ok();
    QStringList printed;
    // Takes the job numbers from the report's text. A line that starts "Job J 1, opened" gives "J
    // 1": the pattern runs up to ", opened", so blanks and signs inside a number survive. A job
    // printed twice or left out breaks the comparison as well.
    for (const QString& line : PdfReader(*reports::ViewerWindow::Report()).text().split(u'\n'))
        if (const QRegularExpressionMatch job = QRegularExpression("^Job (.*), opened").match(line); job.hasMatch())
            printed << job.captured(1);
    EXPECT_EQ(shown(printed), shown(kOrdered)) << "jobs by container, printed by job number";
}

DARVOLEX_ON_BOTH_ENGINES(JobOrderTest);

} // namespace
} // namespace darvolex::test
