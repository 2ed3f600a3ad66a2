// A print command's cost must follow its work: printing a thousand stored jobs takes at most eleven times as long as
// a hundred, and a job of a thousand items at most eleven times one of a hundred. Each run goes the whole way, from
// the stored rows to the print file. Exits with 1 when either takes longer, and with 2 when a print makes no file:
// a failed print is cheaper, so it may come with a miss, and its status tells which it was.

#include "../bench_engine.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include "db/schema.h"
#include "platform/system/component_folder.h"
#include "printing/window/print_run.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace darvolex;

void store(const data::Connection& jobs, const QString& jobNo, int items)
{
    office::JobRows job = test::job(jobNo).invoice("MYR", 100.0 * items, 1);
    for (int i = 1; i <= items; ++i)
        job.item({.description = QStringLiteral("GOODS %1").arg(i), .tariffCode = "0101.10 100", .amount = 100});
    job.write(jobs);
}

// Whether every print so far made its file: a print that fails costs less, and the bench fails with it.
bool allPrinted = true;

void printJob(const QDir& folder, const QString& jobNo)
{
    printing::PrintRequest request{"KL", jobNo, "D1", "W01", true};
    const printing::PrintRun run = printing::runPrintJob(request, folder);
    if (run.path.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(jobNo), qPrintable(run.errorText));
        allPrinted = false;
    }
}

QString numbered(int job)
{
    return QStringLiteral("J%1").arg(job, 4, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const test::Office office(bench::engine());
    const test::ClerkSession clerk(office);
    QTemporaryDir folder;
    system::setComponentFolder(folder.path());
    const data::Connection jobs = office.jobConnection();
    const data::Connection master = office.masterConnection();
    db::addBranch(master, "KL");
    master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL, NRIC) VALUES ('D1', 'AMINAH', 'L2', '8001')");
    master.execute("INSERT INTO STATION (CODE, DESC1, K2_LINE1) VALUES ('W01', 'PORT KLANG', 'KASTAM')");
    master.execute("INSERT INTO TARIFF (TC_CODE) VALUES ('0101.10 100')");
    const int fewJobs = bench::scaled(100), manyJobs = bench::scaled(1000);
    {
        bench::Filling writing(jobs);
        for (int job = 1; job <= manyJobs; ++job)
            store(jobs, numbered(job), 5);
        store(jobs, "SMALL", bench::scaled(100));
        store(jobs, "LARGE", bench::scaled(1000));
        jobs.execute("UPDATE C2DTLS SET REC_AMT = 0, WEIGHT = 1, VOLUME = 1");
        jobs.execute("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, METHOD = 'E'");
        writing.commit();
    }
    const QDir reports = printing::reportFolder();
    const auto printJobs = [&](int count) {
        return [&, count] {
            for (int job = 1; job <= count; ++job)
                printJob(reports, numbered(job));
        };
    };
    // One round's ratio of the jobs strays by about a tenth, even on a quiet machine: each side is printed once a
    // round, by turns, over 15 rounds, and the ratio is that of the sums.
    const int once = bench::runs(1), thrice = bench::runs(3), rounds = bench::runs(5);
    const bool jobsMet =
        bench::verdict(bench::onEngine("print command: 1,000 jobs / 100"),
                       bench::timeRatio(printJobs(manyJobs), once, printJobs(fewJobs), once, bench::runs(15)), 11);
    const bool itemsMet = bench::verdict(bench::onEngine("print command: 1,000 items / 100"),
                                         bench::timeRatio([&] { printJob(reports, "LARGE"); }, thrice,
                                                          [&] { printJob(reports, "SMALL"); }, thrice, rounds),
                                         11);
    system::setComponentFolder({});
    if (!allPrinted)
        return 2;
    return jobsMet && itemsMet ? 0 : 1;
}
