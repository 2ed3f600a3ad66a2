// Listing 10,000 rejected jobs with their answers may take at most twice as long as a bare read of the rows it shows,
// and at most 12 times as long as listing 1,000: the answers are read once per query and each job finds its own among
// them without a scan. The program's peak memory stays under 150 MB. Exits with 1 when any of these is missed.

#include "shared/session_state.h"
#include "support/office.h"
#include "transmission/reset_list/reset_list_window.h"

#include "../bench_cases.h"
#include "../bench_engine.h"
#include "../bench_floor.h"
#include "../bench_memory.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace darvolex;

const int kSmall = bench::scaled(1000);
const int kLarge = bench::scaled(10000);

// A branch of `count` sent jobs, each rejected once with one status message of one line, and as many sent jobs
// that the authority registered.
void fill(const data::Connection& job, const QString& branch, int count)
{
    const auto rows = [&](const QString& insert) { bench::insertNumbered(job, 2 * count, insert); };
    const QString b = "'" + branch + "'";
    bench::Filling jobs(job);
    rows("INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRPT_MODE, L_TRADER, OPEN_DATE) SELECT " + b
         + ", 'J' || i, '2', '1', 'T' || (i % 50), '2026-03-04 10:00:00' FROM n");
    rows("INSERT INTO C2DTLS (BRANCH, JOB_NO, SENDING, SEND_COUNT, PACK_QTY, WEIGHT) SELECT " + b
         + ", 'J' || i, 1, 1, i, i * 1.5 FROM n");
    rows("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, MSG_TYPE, AA_REGNO, STATUS) SELECT " + b
         + ", 'J' || i, 'CD2', i % 2, '963', 'B' || i, 'E' FROM n");
    rows("INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, MSG_TYPE, STATUS_CODE, REMARK1) SELECT " + b
         + ", 'J' || i, 'CD2', 1, '963', 'E1', 'REJECTED' FROM n WHERE i % 2 = 0");
    rows("INSERT INTO RESPSTTK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, LINE_NO, RES_CODE, MSG_TYPE) SELECT " + b
         + ", 'J' || i, 'CD2', 1, 1, 'E07', '963' FROM n WHERE i % 2 = 0");
    jobs.commit();
}

std::unique_ptr<test::Office> office;
// The windows by their number of jobs, each over a branch of its own.
std::map<int, std::unique_ptr<transmission::ResetListWindow>> windows;

QString branchOf(int jobs)
{
    return jobs == kSmall ? QStringLiteral("SML") : QStringLiteral("LRG");
}

void refresh(int jobs)
{
    session().Branch = branchOf(jobs);
    transmission::ResetListWindow& window = *windows.at(jobs);
    window.QueryResetList();
    window.LoadResetList();
    window.FormatResetGrid();
}

// What the list shows of a branch, straight from the driver: each rejected job with its details and its registration,
// then the status messages and their lines, every one of which belongs to a rejected job here.
std::vector<bench::BareQuery> shownRows(int jobs)
{
    const QVariantList key{branchOf(jobs), "CD2"};
    return {
        {"SELECT JOBFILE.JOB_NO, JOBFILE.TRPT_MODE, JOBFILE.L_TRADER, JOBFILE.O_TRADER, JOBFILE.OPEN_DATE,"
         " JOBFILE.GOOD_DESC1, JOBFILE.GOOD_DESC2, C2DTLS.EXP_DATE, C2DTLS.PACK_QTY, C2DTLS.PACK_TYPE, C2DTLS.WEIGHT,"
         " C2DTLS.WT_UNIT, C2DTLS.VOLUME, C2DTLS.VOL_UNIT, C2DTLS.SEND_DATE, C2DTLS.SEND_TIME, RESPONSEK2.AA_REGNO,"
         " RESPONSEK2.AA_DATE, RESPONSEK2.AA_TIME, RESPONSEK2.STATUS, RESPONSEK2.DUTY_AMT, RESPONSEK2.MSG_TYPE"
         " FROM JOBFILE INNER JOIN C2DTLS ON JOBFILE.BRANCH = C2DTLS.BRANCH AND JOBFILE.JOB_NO = C2DTLS.JOB_NO"
         " INNER JOIN RESPONSEK2 ON RESPONSEK2.BRANCH = JOBFILE.BRANCH AND RESPONSEK2.JOB_NO = JOBFILE.JOB_NO"
         " WHERE C2DTLS.SENDING <> 0 AND C2DTLS.BRANCH = ? AND JOBFILE.SMK_TYPE = '2' AND RESPONSEK2.DECL_TYPE = ?"
         " AND RESPONSEK2.REGISTED = 0 AND RESPONSEK2.MSG_TYPE = '963' ORDER BY JOBFILE.JOB_NO",
         key},
        {"SELECT JOB_NO, COUNTER, PRO_DATE, PRO_TIME, STATUS_CODE, MSG_TYPE, REMARK1 FROM RESPK2"
         " WHERE BRANCH = ? AND DECL_TYPE = ?",
         key},
        {"SELECT JOB_NO, COUNTER, LINE_NO, RES_CODE, REMARK, ERROR, MSG_TYPE FROM RESPSTTK2"
         " WHERE BRANCH = ? AND DECL_TYPE = ?",
         key},
    };
}

void bareRead(int jobs)
{
    // A job, its status message and the message's line.
    if (bench::bareRead(office->job(), shownRows(jobs)) != 3 * jobs)
        std::abort();
}

void Refresh(benchmark::State& state)
{
    for (auto _ : state)
        refresh(int(state.range(0)));
}

void BareRead(benchmark::State& state)
{
    for (auto _ : state)
        bareRead(int(state.range(0)));
}

BENCHMARK(Refresh)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BareRead)->Arg(kLarge)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(bench::engine());
    SessionState& state = session();
    state.Connection = office->jobConnection();
    state.Connection2 = office->masterConnection();
    state.SystemId = "CD2";
    for (const int jobs : {kSmall, kLarge}) {
        fill(office->jobConnection(), branchOf(jobs), jobs);
        session().Branch = branchOf(jobs);
        auto& window = windows[jobs] = std::make_unique<transmission::ResetListWindow>();
        window->form().chkShowAll->setChecked(true);
        if (window->tree().count() != jobs)
            return 2;
    }
    bench::runBenchmarkCases(argc, argv);
    const int runs = bench::runs(5), rounds = bench::runs(3);
    const auto large = [] { refresh(kLarge); };
    const bool floorMet = bench::verdict(bench::onEngine("reset list: 10,000 jobs / bare read"),
                                         bench::timeRatio(
                                             large, runs, [] { bareRead(kLarge); }, runs, rounds),
                                         2.0);
    const bool sizeMet = bench::verdict(bench::onEngine("reset list: 10,000 jobs / 1,000"),
                                        bench::timeRatio(
                                            large, runs, [] { refresh(kSmall); }, runs, rounds),
                                        12.0);
    const bool memoryMet = bench::verdict(bench::onEngine("reset list: peak memory, MB"), bench::peakMegabytes(), 150);
    windows.clear();
    session() = SessionState();
    office.reset();
    return floorMet && sizeMet && memoryMet ? 0 : 1;
}
