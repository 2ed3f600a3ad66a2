/*
 * Builds the world that each job list test runs in and takes it down again. The constructor fixes
 * the clock, gives branch KL its parameters and points the shared session at this office's two
 * databases. A test then writes its jobs, calls open() to build a window, and uses select() and
 * column() to work on the list by job number and read it back. The destructor undoes the global
 * state, so nothing leaks into the next test.
 */
#include "job_list_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/column_list.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "shared/session_state.h"

#include <QApplication>

namespace darvolex::test {

// The connections come from the office, so it must stay declared before them.
JobListTest::JobListTest()
    : office(GetParam())
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
    // Tests spell out 14/03/2026 as today, so the clock must stand still on that day.
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 30)); });
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, SHOW_TODAY_JOBS) VALUES ('KL', 'CD2', 57, 0)");
    SessionState& state = session();
    state = SessionState();
    state.Connection = jobs;
    state.Connection2 = master;
    state.Branch = "KL";
    state.User = "CLERK";
    state.UserName = "Siti Aminah";
    state.K2Add = state.K2Edit = state.K2Delete = true;
}

JobListTest::~JobListTest()
{
    // An editor that a case opened goes with it: the next case's Edit would find it open.
    if (QWidget* editor = declaration::defaultEditor()) {
        // Closing only queues the deletion; sending the deferred deletes makes the editor go now.
        ui::closeChild(editor);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_window.reset();
    // The session lets go of the connections before the office member is destroyed.
    session() = SessionState();
    Clock::setSource({});
}

void JobListTest::jobSql(const QString& sql, const data::Params& params) const
{
    jobs.execute(sql, params);
}

Value JobListTest::jobValue(const QString& sql, const data::Params& params) const
{
    return jobs.scalar(sql, params);
}

int JobListTest::jobCount(const QString& table, const QString& jobNo, const QString& branch) const
{
    // A placeholder cannot stand for a table name, so that part is joined into the text.
    return jobs.scalar("SELECT COUNT(*) FROM " + table + " WHERE JOB_NO = ? AND BRANCH = ?", {jobNo, branch}).integer();
}

joblist::JobListWindow& JobListTest::open(int listType)
{
    // Replaces any earlier window, so control pointers taken before this call are dead.
    m_window = std::make_unique<joblist::JobListWindow>();
    m_window->show();
    if (listType >= 0) {
        control<QComboBox>("cboType")->setCurrentIndex(listType);
        m_window->SetList();
    }
    return *m_window;
}

void JobListTest::select(const QString& jobNo)
{
    const int row = int(column(0).indexOf(jobNo));
    // A failed ASSERT returns from this function only; the calling test goes on with the old
    // selection.
    ASSERT_GE(row, 0) << jobNo.toStdString();
    control<ui::ColumnList>("ctList1")->setCurrentRow(row);
}

QStringList JobListTest::column(int column) const
{
    const auto* list = control<ui::ColumnList>("ctList1");
    QStringList cells;
    for (int row = 0; row < list->rowCount(); ++row)
        cells << list->cell(row, column);
    return cells;
}

} // namespace darvolex::test
