// Opening a job must not grow with the office: the large office, a hundred times the small one, may take at most
// half as long again. Exits with 1 when it takes longer.

#include "declaration/editor/editor_window.h"
#include "shared/session_state.h"
#include "support/office.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace darvolex;

struct Size {
    int jobs, tariffs, traders;
};

// Every job has its header, details, two partners, charges, a sea row, three items, a document and a container.
void fill(const data::Connection& job, const data::Connection& master, const Size& size)
{
    const auto rows = [](const data::Connection& db, const char* insert, int count) {
        db.execute(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) %2")
                       .arg(count)
                       .arg(insert));
    };
    data::Transaction jobs(job);
    rows(job,
         "INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRX_TYPE, TRPT_MODE, L_TRADER, TOT_INV)"
         " SELECT 'HQ1', 'J' || i, '2', '2', '1', 'T' || (i % 50), i FROM n",
         size.jobs);
    rows(job, "INSERT INTO C2DTLS (BRANCH, JOB_NO, SENDING, SEND_COUNT, WEIGHT) SELECT 'HQ1', 'J' || i, 0, 0, i FROM n",
         size.jobs);
    for (const char* category : {"1", "2"})
        rows(job,
             qPrintable(QString("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME)"
                                " SELECT 'HQ1', 'J' || i, 'K2', '00', '%1', 'Trader ' || i FROM n")
                            .arg(category)),
             size.jobs);
    rows(job, "INSERT INTO JWRKNOTE (BRANCH, JOB_NO, SMK_TYPE, PORT_CHGR) SELECT 'HQ1', 'J' || i, 'K2', 1 FROM n",
         size.jobs);
    rows(job, "INSERT INTO SMKSEA (BRANCH, JOB_NO, TRX_TYPE, VESSEL_ID) SELECT 'HQ1', 'J' || i, 'K2', 'V1' FROM n",
         size.jobs);
    for (const char* line : {"1", "2", "3"})
        rows(job,
             qPrintable(QString("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1)"
                                " SELECT 'HQ1', 'J' || i, '%1', '000%1', 'Goods' FROM n")
                            .arg(line)),
             size.jobs);
    rows(job, "INSERT INTO C2DOC (BRANCH, JOB_NO, LINE_NO, CODE) SELECT 'HQ1', 'J' || i, '1', '811' FROM n", size.jobs);
    rows(job, "INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO) SELECT 'HQ1', 'J' || i, 'K2', '0001' FROM n",
         size.jobs);
    jobs.commit();

    data::Transaction masters(master);
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION) VALUES ('HQ1', 'CD2', 1, 'KLS')");
    rows(master, "INSERT INTO TARIFF (TC_CODE, TC_DESC1) SELECT 'TC' || i, 'Tariff line' FROM n", size.tariffs);
    rows(master, "INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) SELECT 'HQ1', 'T' || i, '2', 'Trader' FROM n",
         size.traders);
    masters.commit();
}

struct BenchOffice {
    explicit BenchOffice(const Size& size)
        : office(test::Engine::Sqlite, test::Contents::Schema)
        , jobNo(QString("J%1").arg(size.jobs / 2))
    {
        fill(office.jobConnection(), office.masterConnection(), size);
    }
    test::Office office;
    QString jobNo;
};

// What the clerk waits for: the editor window with the job in its boxes.
void openJob(const BenchOffice& bench)
{
    SessionState& clerk = session();
    clerk.Connection = bench.office.jobConnection();
    clerk.Connection2 = bench.office.masterConnection();
    clerk.Branch = "HQ1";
    clerk.User = "CLERK";
    clerk.K2Edit = true;
    declaration::EditorWindow window({declaration::EditorMode::Edit, bench.jobNo});
    benchmark::DoNotOptimize(window.collect());
}

std::unique_ptr<BenchOffice> small, large;

void OpenSmallOffice(benchmark::State& state)
{
    for (auto _ : state)
        openJob(*small);
}

void OpenLargeOffice(benchmark::State& state)
{
    for (auto _ : state)
        openJob(*large);
}

BENCHMARK(OpenSmallOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLargeOffice)->Unit(benchmark::kMillisecond);

double medianSeconds(const BenchOffice& bench, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        openJob(bench);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    small = std::make_unique<BenchOffice>(Size{1000, 120, 50});
    large = std::make_unique<BenchOffice>(Size{100000, 12000, 5000});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double ratio = medianSeconds(*large, 101) / medianSeconds(*small, 101);
    std::printf("large office / small office: %.2f (at most 1.50)\n", ratio);
    session() = SessionState();
    large.reset();
    small.reset();
    return ratio <= 1.5 ? 0 : 1;
}
