// Listing 10,000 jobs with their answers may take at most 12 times as long as listing 1,000: the answers are read
// once per refresh, not once per job. Exits with 1 when it takes longer.

#include "platform/ui/hierarchical_grid.h"
#include "responses/inquiry_window.h"
#include "shared/session_state.h"
#include "support/office.h"

#include "../bench_cases.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace darvolex;
using bench::medianSeconds;

const int kSmall = bench::scaled(1000);
const int kLarge = bench::scaled(10000);

// A branch of `count` jobs: half of them sent, a quarter registered with an "01S" message, every sent one with its
// send history.
void fill(const data::Connection& job, const QString& branch, int count)
{
    const auto rows = [&](const QString& insert) { bench::insertNumbered(job, count, insert); };
    const QString b = "'" + branch + "'";
    data::Transaction jobs(job);
    rows("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRPT_MODE, L_TRADER, OPEN_DATE) SELECT " + b
         + ", 'J' || i, '2', '1', 'T' || (i % 50), '2026-03-04 10:00:00' FROM n");
    rows("INSERT INTO C2DTLS (BRANCH, JOB_NO, SENDING, PACK_QTY, WEIGHT) SELECT " + b
         + ", 'J' || i, i % 2, i, i * 1.5 FROM n");
    rows("INSERT INTO SMKSENDK2 (BRANCH, JOB_NO, DECL_TYPE, BY_USER) SELECT " + b
         + ", 'J' || i, 'CD2', 'CLERK' FROM n WHERE i % 2 = 1");
    rows("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, MSG_TYPE, AA_REGNO, STATUS, DUTY_AMT) SELECT "
         + b + ", 'J' || i, 'CD2', 1, '961', 'B' || i, '88', i FROM n WHERE i % 4 = 1");
    rows("INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, MSG_TYPE, SNRF) SELECT " + b
         + ", 'J' || i, 'CD2', 1, '01S', 'S' || i FROM n WHERE i % 4 = 1");
    jobs.commit();
}

std::unique_ptr<test::Office> office;
std::unique_ptr<responses::InquiryWindow> small, large;

std::unique_ptr<responses::InquiryWindow> openFor(const QString& branch)
{
    session().Branch = branch;
    auto window = std::make_unique<responses::InquiryWindow>();
    window->form().chkShowAll->setChecked(true);
    return window;
}

void refreshSmall()
{
    session().Branch = "SML";
    small->refresh();
}

void refreshLarge()
{
    session().Branch = "LRG";
    large->refresh();
}

void RefreshOneThousand(benchmark::State& state)
{
    for (auto _ : state)
        refreshSmall();
}

void RefreshTenThousand(benchmark::State& state)
{
    for (auto _ : state)
        refreshLarge();
}

BENCHMARK(RefreshOneThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshTenThousand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(test::Engine::Sqlite);
    fill(office->jobConnection(), "SML", kSmall);
    fill(office->jobConnection(), "LRG", kLarge);
    SessionState& state = session();
    state.Connection = office->jobConnection();
    state.Connection2 = office->masterConnection();
    state.SystemId = "CD2";
    small = openFor("SML");
    large = openFor("LRG");
    refreshSmall();
    refreshLarge();
    if (small->tree().count() != kSmall || large->tree().count() != kLarge)
        return 2;
    bench::runBenchmarkCases(argc, argv);
    const bool met =
        bench::verdict("inquiry: 10,000 jobs / 1,000",
                       medianSeconds(refreshLarge, bench::runs(5)) / medianSeconds(refreshSmall, bench::runs(5)), 12.0);
    small.reset();
    large.reset();
    session() = SessionState();
    office.reset();
    return met ? 0 : 1;
}
