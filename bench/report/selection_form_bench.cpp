// The first selection form over a branch of 100,000 answered jobs. Opening it may take at most 1.3 times as long as a
// bare read of the rows that it reads to list and name its jobs, and its daily job file for 10,000 ticked jobs at most
// 12 times as long as for 1,000. Exits with 1 when either takes longer.

#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/window_host.h"
#include "platform/values/clock.h"
#include "reports/report_kinds.h"
#include "reports/selection_form.h"
#include "shared/session_state.h"
#include "support/office.h"

#include "../bench_cases.h"
#include "../bench_engine.h"
#include "../bench_floor.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace darvolex;
using bench::medianSeconds;

const int kJobs = bench::scaled(100000, 10);

// 100,000 jobs over ten days of March 2026, each with its details, its exporter and one answer.
void fill(const data::Connection& job)
{
    const auto rows = [&](const QString& insert) { bench::insertNumbered(job, kJobs, insert); };
    const QString jobNo = "'J' || " + bench::sixDigits(job, "i");
    const QString opened = bench::daysAfter(job, "2026-03-01 10:00:00", "i % 10");
    bench::Filling jobs(job);
    rows("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRX_TYPE, TRPT_MODE, L_TRADER, OPEN_DATE, GOOD_DESC1)"
         " SELECT 'HQ1', "
         + jobNo + ", '2', '2', '1', 'T' || (i % 50), " + opened + ", 'FROZEN PRAWNS' FROM n");
    rows("INSERT INTO C2DTLS (BRANCH, JOB_NO, PACK_QTY, PACK_TYPE, WEIGHT, WT_UNIT, VOLUME, VOL_UNIT) SELECT 'HQ1', "
         + jobNo + ", 10, 'CT', 1250.5, 'KGM', 3.25, 'MTQ' FROM n");
    rows("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME) SELECT 'HQ1', " + jobNo
         + ", 'K2', '00', '2', 'Trader ' || (i % 97) FROM n");
    rows("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, AA_REGNO) SELECT 'HQ1', " + jobNo
         + ", 'CD2', 1, 'K2-' || i FROM n");
    jobs.commit();
}

std::unique_ptr<test::Office> office;

reports::SelectionForm* form = nullptr;

void openForm()
{
    form = new reports::SelectionForm(reports::ReportForm::SortA, 1);
}

void closeForm()
{
    delete form;
    form = nullptr;
}

/// The median time of opening the form, each earlier form closed first, outside the time.
double medianOpening(int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        closeForm();
        times.push_back(medianSeconds(openForm, 1));
    }
    std::ranges::sort(times);
    return times[runs / 2];
}

// What the form needs, straight from the driver: the jobs with their details and answers, and their parties.
const std::vector<bench::BareQuery> kBareReads{
    {"SELECT A.JOB_NO, A.OPEN_DATE, A.L_TRADER, A.TRX_TYPE, A.TRPT_MODE, A.GOOD_DESC1, A.GOOD_DESC2, B.PACK_QTY,"
     " B.PACK_TYPE, B.WEIGHT, B.WT_UNIT, B.VOLUME, B.VOL_UNIT, C.STATUS, C.AA_REGNO, C.REGISTED, A.SUB_JOB1"
     " FROM JOBFILE A, C2DTLS B, RESPONSEK2 C WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO = C.JOB_NO"
     " AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND A.SMK_TYPE = '2'",
     {"HQ1", "HQ1", "HQ1"}},
    {"SELECT * FROM JOBTRD WHERE BRANCH = ? AND SMK_TYPE = 'K2'", {"HQ1"}},
};

void bareRead()
{
    benchmark::DoNotOptimize(bench::bareRead(office->job(), kBareReads));
}

/// Ticks the first `ticked` jobs listed and no other, as the clerk does before asking for the report.
void tickFirst(int ticked)
{
    form->tickAll(false);
    data::Recordset& list = form->rsList;
    int count = 0;
    for (list.moveFirst(); !list.atEnd() && count < ticked; list.moveNext(), ++count) {
        list.setValue("Tick", true);
        list.update();
    }
}

/// The daily job file of the ticked jobs, laid out to its pages.
void printTicked()
{
    std::shared_ptr<Report> report = form->kind()->procedure(*form);
    benchmark::DoNotOptimize(report->pages());
}

/// The median time of the daily job file of the first `ticked` jobs listed; the ticking is not timed.
double medianPrinting(int ticked, int runs)
{
    tickFirst(ticked);
    return medianSeconds(printTicked, runs);
}

void OpenForm(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        closeForm();
        state.ResumeTiming();
        openForm();
    }
}

void BareRead(benchmark::State& state)
{
    for (auto _ : state)
        bareRead();
}

void PrintTicked(benchmark::State& state)
{
    tickFirst(int(state.range(0)));
    for (auto _ : state)
        printTicked();
}

BENCHMARK(OpenForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintTicked)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(bench::engine());
    fill(office->jobConnection());
    SessionState& state = session();
    state.Connection = office->jobConnection();
    state.Connection2 = office->masterConnection();
    state.Branch = "HQ1";
    // A day of the range: opening lists its 10,000 jobs.
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 5), QTime(10, 0)); });
    openForm();
    form->dtpDayFrom->setDate({2026, 3, 1});
    form->dtpDayTo->setDate({2026, 3, 10});
    form->RefreshList();
    if (form->rsList.count() != kJobs)
        return 2;
    bench::runBenchmarkCases(argc, argv);
    const int runs = bench::runs(5);
    const bool openMet = bench::verdict(bench::onEngine("selection form: opening / bare read"),
                                        medianOpening(runs) / medianSeconds(bareRead, runs), 1.3);
    form->dtpDayFrom->setDate({2026, 3, 1});
    form->dtpDayTo->setDate({2026, 3, 10});
    form->RefreshList();
    const std::vector<double> printing = bench::secondsByTurns(
        {[&] { return medianPrinting(kJobs / 100, runs); }, [&] { return medianPrinting(kJobs / 10, runs); }},
        bench::runs(3));
    const bool tickMet =
        bench::verdict(bench::onEngine("selection form: 10,000 ticked jobs / 1,000"), printing[1] / printing[0], 12.0);
    closeForm();
    session() = SessionState();
    Clock::setSource({});
    office.reset();
    return openMet && tickMet ? 0 : 1;
}
