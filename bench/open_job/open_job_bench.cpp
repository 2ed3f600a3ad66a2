// Opening a job must not grow with the office: the large office, a hundred times the small one, may take at most
// half as long again. One Update of an opened job, which proves that nobody changed the job since it was read, may
// take at most a tenth longer than a save without that proof whose statements are prepared afresh each time, as
// saves were before statements were kept, on each engine. Exits with 1 when a case takes longer.

#include "declaration/editor/editor_window.h"
#include "declaration/store/declaration_load.h"
#include "declaration/store/declaration_save.h"
#include "platform/data/kept_statements.h"
#include "shared/session_state.h"
#include "support/job_builder.h"
#include "support/office.h"

#include "../bench_cases.h"
#include "../bench_engine.h"
#include "../bench_office.h"
#include "../bench_timing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace darvolex;

struct BenchOffice {
    explicit BenchOffice(const bench::OfficeSize& size)
        : office(bench::engine(), test::Contents::Schema)
        , jobNo(bench::unsentJob(size))
    {
        bench::fillOffice(office.jobConnection(), office.masterConnection(), size);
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

// One stored job as an editor holds it after opening: its record and the state that its saves share.
struct OpenedJob {
    explicit OpenedJob(test::Engine engine)
        : office(engine)
    {
        test::job("J1").exporter("L1", "LOCAL ONE").write(office.jobConnection());
        declaration::store::JobRecordsets sets = declaration::store::OpenJobRecordsets(job, "KL", "J1");
        declaration::store::LoadedJob loaded = declaration::store::loadDeclaration(sets, {"KLS", {}}, {});
        declaration = loaded.declaration;
        state.StoredJobNo = "J1";
        state.Stored = loaded.stored;
    }
    test::Office office;
    data::Connection job = office.jobConnection(), master = office.masterConnection();
    declaration::store::Declaration declaration;
    declaration::store::JobState state;
};

bool saveOpenedJob(OpenedJob& opened)
{
    declaration::store::Statements statements(opened.job);
    return declaration::store::storeDeclaration(statements, opened.master, {"KL", "CLERK", ""}, opened.state,
                                                opened.declaration, declaration::store::SaveKind::Explicit)
        .saved();
}

// The same save with nothing known of the rows as read, the job's rows written by their keys alone, and every
// statement prepared afresh.
bool saveUnproved(OpenedJob& opened)
{
    opened.state.Stored = {};
    data::forgetStatements(opened.job.database());
    return saveOpenedJob(opened);
}

void SaveJob(benchmark::State& state)
{
    OpenedJob opened(bench::engine());
    for (auto _ : state)
        if (!saveOpenedJob(opened))
            state.SkipWithError("the job was not saved");
}

bool saveVerdict()
{
    const std::string name = bench::onEngine("save a job: proved / as before");
    OpenedJob proved(bench::engine()), unproved(bench::engine());
    bool saved = true;
    const double ratio =
        bench::timeRatio([&] { saved = saveOpenedJob(proved) && saved; }, bench::runs(51),
                         [&] { saved = saveUnproved(unproved) && saved; }, bench::runs(51), bench::runs(9));
    if (!saved)
        std::printf("%s: a save was refused\n", name.c_str());
    return bench::verdict(name, ratio, 1.1) && saved;
}

BENCHMARK(SaveJob)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    small = std::make_unique<BenchOffice>(bench::officeOf(100));
    large = std::make_unique<BenchOffice>(bench::officeOf(1));
    bench::runBenchmarkCases(argc, argv);
    bool met = bench::verdict(bench::onEngine("open a job: large office / small office"),
                              bench::timeRatio([] { openJob(*large); }, bench::runs(21), [] { openJob(*small); },
                                               bench::runs(21), bench::runs(5)),
                              1.5);
    met = saveVerdict() && met;
    session() = SessionState();
    large.reset();
    small.reset();
    return met ? 0 : 1;
}
