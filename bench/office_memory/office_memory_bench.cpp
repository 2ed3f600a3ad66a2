// With the job list showing every job of the large office and a job open in the editor, the program's peak memory
// stays under 150 MB. Exits with 1 when it does not.

#include "declaration/editor/editor_window.h"
#include "joblist/job_list_window.h"
#include "joblist/job_listing.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "shared/session_state.h"
#include "support/office.h"

#include "../bench_engine.h"
#include "../bench_memory.h"
#include "../bench_office.h"

#include <QApplication>
#include <QComboBox>

#include <cstdio>

namespace {

using namespace darvolex;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bench::OfficeSize size = bench::officeOf(1);
    const test::Office office(bench::engine(), test::Contents::BaseRows);
    bench::fillOffice(office.jobConnection(), office.masterConnection(), size);
    // The session is filled before either window is constructed, so both start with the office's
    // connections, branch and user.
    SessionState& clerk = session();
    clerk.Connection = office.jobConnection();
    clerk.Connection2 = office.masterConnection();
    clerk.Branch = "HQ1";
    clerk.User = "CLERK";
    clerk.K2Edit = true;

    joblist::JobListWindow list;
    const joblist::JobListForm& form = list.form();
    form.DTPStartDate->setDate({2026, 3, 1});
    // The jobs' days are i % 10, thus 0 to 9 after 1 March: the last day is 10 March, hence the
    // minus one.
    form.DTPEndDate->setDate(QDate(2026, 3, 1).addDays(size.days - 1));
    form.cboType->setCurrentIndex(int(joblist::ListKind::All));
    list.SetList();
    list.show();
    // With 100,000 jobs this opens J50001.
    declaration::EditorWindow editor({declaration::EditorMode::Edit, bench::unsentJob(size)});
    editor.show();
    // Shown windows are painted only once events are processed; without this the peak would leave
    // that memory out.
    application.processEvents();
    const int listed = form.ctList1->rowCount();
    // A list that came up short would need less memory and could meet the goal for the wrong
    // reason, so it ends the run with 2 before any verdict.
    if (listed != size.jobs) {
        std::fprintf(stderr, "the job list shows %d of %d jobs\n", listed, size.jobs);
        return 2;
    }
    // The peak covers the whole life of the process, filling the office included, not just what is
    // held at this moment.
    const bool met =
        bench::verdict(bench::onEngine("peak memory with job list and editor open, MB"), bench::peakMegabytes(), 150);
    session() = SessionState();
    return met ? 0 : 1;
}
