// Listing 10,000 jobs with their answers may take at most twice as long as a bare read of the rows it shows, and at
// most 12 times as long as listing 1,000: the answers are read once per refresh, not once per job. Exits with 1 when
// it takes longer.

#include "platform/ui/hierarchical_grid.h"
#include "responses/inquiry_window.h"
#include "shared/session_state.h"
#include "support/office.h"

#include "../bench_cases.h"
#include "../bench_engine.h"
#include "../bench_floor.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace darvolex;

const int kSmall = bench::scaled(1000);
const int kLarge = bench::scaled(10000);

// A branch of `count` jobs: half of them sent, a quarter registered with an "01S" message, every sent one with its
// send history.
void fill(const data::Connection& job, const QString& branch, int count)
{
    const auto rows = [&](const QString& insert) { bench::insertNumbered(job, count, insert); };
    const QString b = "'" + branch + "'";
    bench::Filling jobs(job);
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

// What the list shows of the large branch, straight from the driver: every job with its details, its registration,
// its SNRF and its sender.
const std::vector<bench::BareQuery> kShownRows{
    {"SELECT JOBFILE.JOB_NO, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, JOBFILE.OPEN_DATE,"
     " JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, C2DTLS.SENDING, C2DTLS.EXP_DATE, C2DTLS.PACK_QTY, C2DTLS.PACK_TYPE,"
     " C2DTLS.WEIGHT, C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT, C2DTLS.SEND_DATE, C2DTLS.SEND_TIME"
     " FROM JOBFILE INNER JOIN C2DTLS ON JOBFILE.BRANCH = C2DTLS.BRANCH AND JOBFILE.JOB_NO = C2DTLS.JOB_NO"
     " WHERE C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' ORDER BY JOBFILE.JOB_NO",
     {"LRG"}},
    {"SELECT JOB_NO, REGISTED, AA_REGNO, STATUS, DUTY_AMT, MSG_TYPE FROM RESPONSEK2 WHERE BRANCH = ? AND DECL_TYPE = ?",
     {"LRG", "CD2"}},
    {"SELECT JOB_NO, SNRF FROM RESPK2 WHERE BRANCH = ? AND DECL_TYPE = ? AND MSG_TYPE = '01S'", {"LRG", "CD2"}},
    {"SELECT JOB_NO, BY_USER FROM SMKSENDK2 WHERE BRANCH = ? AND DECL_TYPE = ?", {"LRG", "CD2"}},
};

void bareRead()
{
    // Every job, a quarter registered with an SNRF each, half sent.
    if (bench::bareRead(office->job(), kShownRows) != kLarge + (kLarge + 3) / 4 * 2 + (kLarge + 1) / 2)
        std::abort();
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
void BareRead(benchmark::State& state)
{
    for (auto _ : state)
        bareRead();
}

BENCHMARK(RefreshTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BareRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(bench::engine());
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
    const int runs = bench::runs(5), rounds = bench::runs(3);
    const bool floorMet = bench::verdict(bench::onEngine("inquiry: 10,000 jobs / bare read"),
                                         bench::timeRatio(refreshLarge, runs, bareRead, runs, rounds), 2.0);
    const bool sizeMet = bench::verdict(bench::onEngine("inquiry: 10,000 jobs / 1,000"),
                                        bench::timeRatio(refreshLarge, runs, refreshSmall, runs, rounds), 12.0);
    small.reset();
    large.reset();
    session() = SessionState();
    office.reset();
    return floorMet && sizeMet ? 0 : 1;
}
