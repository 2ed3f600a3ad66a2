// A refresh that lists one day's 10,000 of the branch's 100,000 jobs may take at most 1.2 times as long as reading the
// same rows with a bare query. Exits with 1 when it takes longer.

#include "joblist/job_list_window.h"
#include "joblist/job_listing.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "shared/recordset_access.h"
#include "shared/session_state.h"
#include "support/office.h"

#include "../bench_cases.h"
#include "../bench_engine.h"
#include "../bench_floor.h"
#include "../bench_office.h"
#include "../bench_timing.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace darvolex;

const bench::OfficeSize kOffice = bench::officeOf(1);
const QDate kFirstDay(2026, 3, 1);

std::unique_ptr<test::Office> office;
data::Recordset modes;
std::unique_ptr<joblist::JobListWindow> window;

const joblist::JobListQuery kOneDay{"HQ1", kFirstDay.addDays(3), kFirstDay.addDays(3), joblist::ListKind::All};

void refresh()
{
    benchmark::DoNotOptimize(joblist::readJobList(kOneDay, modes));
}

// The whole refresh as the clerk sees it: the rows read and put into the list.
void windowRefresh()
{
    window->SetList();
}

void openWindow()
{
    window = std::make_unique<joblist::JobListWindow>();
    const joblist::JobListForm& form = window->form();
    form.DTPStartDate->setDate(kOneDay.first);
    form.DTPEndDate->setDate(kOneDay.last);
    form.cboType->setCurrentIndex(int(kOneDay.kind));
}

// The same rows straight from the driver: the floor that the list is measured against.
const std::vector<bench::BareQuery> kBareQuery{
    {"SELECT jobfile.JOB_NO, jobfile.OPEN_DATE, jobfile.TRPT_MODE, jobfile.TRX_TYPE, jobfile.L_TRADER, jobfile.NAME,"
     " c2dtls.SENDING, c2dtls.SEND_COUNT FROM View_jobfile_trd jobfile INNER JOIN C2DTLS c2dtls"
     " ON jobfile.JOB_NO = c2dtls.JOB_NO AND jobfile.BRANCH = c2dtls.BRANCH"
     " WHERE jobfile.CATEGORY = '2' AND jobfile.BRANCH = ? AND jobfile.SMK_TYPE_TRD = 'K2'"
     " AND jobfile.SMK_TYPE = '2' AND jobfile.OPEN_DATE >= ? AND jobfile.OPEN_DATE <= ?"
     " ORDER BY jobfile.JOB_NO, jobfile.OPEN_DATE",
     {"HQ1", "2026-03-04 00:00:00", "2026-03-04 23:59:59"}},
};

void bareQuery()
{
    if (bench::bareRead(office->job(), kBareQuery) != kOffice.jobs / kOffice.days)
        std::abort();
}

void RefreshJobList(benchmark::State& state)
{
    for (auto _ : state)
        refresh();
}

void BareQuery(benchmark::State& state)
{
    for (auto _ : state)
        bareQuery();
}

void RefreshWindow(benchmark::State& state)
{
    for (auto _ : state)
        windowRefresh();
}

BENCHMARK(RefreshJobList)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(bench::engine());
    bench::fillOffice(office->jobConnection(), office->masterConnection(), kOffice);
    SessionState& state = session();
    state.Connection = office->jobConnection();
    state.Connection2 = office->masterConnection();
    state.Branch = "HQ1";
    modes = OpenMasterRecordset("SELECT MODENO, MODETYPE FROM SYSPARA WHERE MODENO <> ''");
    if (joblist::readJobList(kOneDay, modes).size() != size_t(kOffice.jobs / kOffice.days))
        return 2;
    openWindow();
    windowRefresh();
    if (window->form().ctList1->rowCount() != kOffice.jobs / kOffice.days)
        return 2;
    bench::runBenchmarkCases(argc, argv);
    // The machine's speed drifts by a tenth and more from one second to the next, and a median of eleven runs takes
    // a second or two: the medians of the two sides, taken one after the other, would meet different speeds. Each
    // side runs once a round, by turns, over 55 rounds, and the ratio is that of the two sums, so that both meet the
    // same drift; a refresh that is slow now and then counts in the sum, as it does for the clerk.
    const int once = bench::runs(1), rounds = bench::runs(55);
    const bool read = bench::verdict(bench::onEngine("job list: refresh / bare query"),
                                     bench::timeRatio(refresh, once, bareQuery, once, rounds), 1.2);
    const bool filled = bench::verdict(bench::onEngine("job list: refresh with the list filled / bare query"),
                                       bench::timeRatio(windowRefresh, once, bareQuery, once, rounds), 1.2);
    window.reset();
    modes = {};
    session() = SessionState();
    office.reset();
    return read && filled ? 0 : 1;
}
