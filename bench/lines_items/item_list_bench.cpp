// Rebuilding the item page of a job of 1,000 items may take at most 11 times as long as for a job of 100: the work
// grows with the items, not with their square. Exits with 1 when it takes longer.

#include "declaration/lines/line_pages.h"
#include "declaration/store/job_recordsets.h"
#include "support/clerk_session.h"
#include "support/office.h"
#include "valuation/invoice.h"

#include "../bench_cases.h"
#include "../bench_engine.h"
#include "../bench_rows.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace darvolex;
using namespace darvolex::declaration;

// Answers the item page's questions with fixed values, so that the two jobs differ in their number
// and their items, not in what their host tells the page.
struct Host : LineHost {
    QString jobNo;
    QString storedJobNo() const override { return jobNo; }
    bool isViewOnly() const override { return false; }
    bool storeBeforeAddingLine(bool) override { return true; }
    bool ValidateInvoice() override { return true; }
    valuation::Invoice invoice() const override
    {
        valuation::Invoice invoice;
        invoice.incoterm = "FOB";
        invoice.value = 100000;
        invoice.rate = 4.5;
        return invoice;
    }
    // The value that invoice() gives, 100000, written as text; the two have to change together.
    QString invoiceValueText() const override { return "100000.00"; }
    QString localTraderCode() const override { return {}; }
    bool isAseanDestination() const override { return false; }
};

// A job of this many items, every tenth with an AHTN code, all of a tariff code that the tariff knows.
void fill(const data::Connection& job, const data::Connection& master, const QString& jobNo, int items)
{
    // One transaction takes in all the items. On PostgreSQL its commit also gathers the planner's
    // statistics, so the page's first queries are not planned blind.
    bench::Filling transaction(job);
    for (int line = 1; line <= items; ++line)
        job.execute(
            "INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, COMMODITY, HS_TYPE, HS_CODE, AHTN_CODE,"
            " DECL_QTY, DECL_UNIT, ITEM_AMT, CAL_TYPE, DUTY_RATE, SPEC_RATE, SPEC_UNIT, METHOD, DUTY_EXP,"
            " ITEM_DESC1) VALUES ('KL', ?, ?, ?, 'P-1', ?, '8471.30 100', '8471.30 10', 3, 'KGM', 100, '3',"
            " 10, 2, 'KGM', 'E', 5, 'PARTS')",
            {jobNo, QString::number(line), QString::number(line).rightJustified(4, u'0'), line % 10 == 0 ? "A" : "P"});
    transaction.commit();
    // Both jobs share one master database: the second fill finds the tariff there and does not
    // insert it again.
    if (master.scalar("SELECT COUNT(*) FROM TARIFF").integer() == 0) {
        master.execute("INSERT INTO TARIFF (TC_CODE, EXP_TYPE) VALUES ('8471.30 100', '3')");
        master.execute("INSERT INTO TARIFF_AHTN_ITEM (TC_CODE, TC_CALTYPE) VALUES ('8471.30 10', '4')");
    }
}

struct Page {
    Host host;
    std::unique_ptr<EditorContext> context;
    std::unique_ptr<EditorPage> page;
};

// One office holds both jobs, so each page reads from tables of the same size and the ratio shows
// the job's own items alone.
std::unique_ptr<test::Office> office;
Page small, large;

// The order matters: the items are committed before the recordsets are opened on them, and the
// host's job number and the context's recordsets are set before the page is made from both.
void open(Page& page, const QString& jobNo, int items)
{
    fill(office->jobConnection(), office->masterConnection(), jobNo, items);
    page.host.jobNo = jobNo;
    page.context = std::make_unique<EditorContext>(store::EditorSettings{}, store::StoreSession{"KL", "CLERK", ""},
                                                   office->masterConnection(), office->jobConnection(), false);
    page.context->sets = store::OpenJobRecordsets(office->jobConnection(), "KL", jobNo);
    page.page.reset(makeItemPage(*page.context, page.host, nullptr));
}

// Storing the items and opening the recordsets happen once, in open(), and stay out of the
// measured time.
void RefreshItems100(benchmark::State& state)
{
    for (auto _ : state)
        small.page->jobLoaded();
}

void RefreshItems1000(benchmark::State& state)
{
    for (auto _ : state)
        large.page->jobLoaded();
}

BENCHMARK(RefreshItems100)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshItems1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the QApplication is constructed, so this has to come
    // first; the bench then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(bench::engine());
    auto clerk = std::make_unique<test::ClerkSession>(*office);
    open(small, "J100", bench::scaled(100));
    open(large, "J1000", bench::scaled(1000));

    bench::runBenchmarkCases(argc, argv);

    // At full scale the large page's time is the sum of five medians of 3 runs, the small one's of
    // five medians of 11. Each side adds up five medians, so the unequal run counts do not skew
    // the ratio.
    const double ratio = bench::timeRatio([] { large.page->jobLoaded(); }, bench::runs(3),
                                          [] { small.page->jobLoaded(); }, bench::runs(11), bench::runs(5));
    const bool met = bench::verdict(bench::onEngine("item page: 1,000 items / 100"), ratio, 11);
    // These globals would outlive the QApplication, a local of main, so they are emptied here, the
    // office last because the pages and the clerk's session were made from it.
    small = {};
    large = {};
    clerk.reset();
    office.reset();
    return met ? 0 : 1;
}
