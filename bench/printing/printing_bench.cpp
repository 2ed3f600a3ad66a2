// Laying out forms must cost in proportion to the work: a thousand jobs at most eleven times a hundred, and a job of a
// thousand items at most eleven times one of a hundred. Exits with 1 when either takes longer.

#include "printing/form_pages.h"
#include "printing/item_descriptions.h"
#include "printing/item_table.h"
#include "printing/line_item_reading.h"
#include "support/office.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "../bench_cases.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <cstdio>

namespace {

using namespace darvolex;
using namespace darvolex::printing;

// Builds made-up item sets in memory and lays each out as an Edi form, once as a batch of
// five-item jobs and once as a single large job. layOutJob takes a set through the item table, the
// description rows and the page plan, then hands the plan to layoutForm, which calls back into
// ItemLines for the page content. The item set's cursor is shared by these steps, so each read
// moves it to a bookmark first. main must point office at its sample before a benchmark case or
// timing runs.
class ItemLines : public FormParts
{
public:
    ItemLines(const std::vector<PrintItemRow>& rows, data::Recordset& items, PrintLookups& lookups, PrintErrors& errors)
        : m_rows(rows)
        , m_items(items)
        , m_lookups(lookups)
        , m_errors(errors)
    {
    }
    void header(PageBuffer& page, const MainPage& main, int pageCount) override
    {
        // The line is set first because print is given only a column and a text. Page 2 of 5 reads
        // "PAGE :2/5".
        page.setLine(7);
        page.print(53, QStringLiteral("PAGE :%1/%2").arg(main.number).arg(pageCount));
    }
    void items(PageBuffer& page, const MainPage& main) override
    {
        const ItemLineSource source{m_rows,
                                    [this](const PrintItemRow& row) {
                                        // readLineItem is given the whole set and no row, so the
                                        // cursor must already stand on the row's bookmark.
                                        m_items.moveToBookmark(row.bookmark);
                                        return readLineItem(m_items, m_lookups);
                                    },
                                    10000,
                                    2,
                                    2,
                                    {},
                                    m_declarant};
        printItemLines(page, FormVariant::Edi, source, m_state, main.number, 25000, main.isLast, m_errors);
    }
    void sheetHeader(PageBuffer& page, int, int) override { page.setLine(28); }

private:
    // The four references belong to the caller and must outlive this object. In layOutJob they are
    // locals declared before it.
    const std::vector<PrintItemRow>& m_rows;
    data::Recordset& m_items;
    PrintLookups& m_lookups;
    PrintErrors& m_errors;
    const DeclarantBlock m_declarant;
    // Lives across the calls to items rather than being made per page, so an object serves one
    // form and layOutJob makes a new one for each job.
    ItemLineState m_state;
};

// Each value follows from the row number, so equal counts give equal sets. Columns that the loop
// does not set, such as AHTN_CODE and DECL_UNIT, stay as addNew leaves them.
data::Recordset itemSet(int count)
{
    using data::ColumnType;
    data::Recordset set = data::Recordset::fabricate({{"ITEM_NO"},
                                                      {"HS_TYPE"},
                                                      {"HS_CODE"},
                                                      {"AHTN_CODE"},
                                                      {"HS_SUB"},
                                                      {"ITEM_AMT", ColumnType::Number},
                                                      {"CAL_TYPE"},
                                                      {"DUTY_RATE", ColumnType::Number},
                                                      {"SPEC_RATE", ColumnType::Number},
                                                      {"DECL_QTY", ColumnType::Number},
                                                      {"STAT_QTY", ColumnType::Number},
                                                      {"DUTY_EXP", ColumnType::Number},
                                                      {"SPEC_EXP", ColumnType::Number},
                                                      {"METHOD"},
                                                      {"DECL_UNIT"},
                                                      {"HS_UNIT"},
                                                      {"SPEC_UNIT"},
                                                      {"WITH_GZT"},
                                                      {"WITH_CESS"},
                                                      {"EXTRA_DESC", ColumnType::Memo}});
    for (int i = 1; i <= count; ++i) {
        set.addNew();
        set.setValue(QStringLiteral("ITEM_NO"), QString::number(i));
        set.setValue(QStringLiteral("HS_TYPE"), QStringLiteral("P"));
        // Codes cycle through 0101 to 0120: item 1 gets 0102, item 19 gets 0120 and item 20 gets
        // 0101. They must match the TARIFF rows that main inserts.
        set.setValue(QStringLiteral("HS_CODE"), QStringLiteral("%1").arg(101 + i % 20, 4, 10, QChar(u'0')));
        set.setValue(QStringLiteral("ITEM_AMT"), 10.0 * i);
        set.setValue(QStringLiteral("CAL_TYPE"), QString::number(1 + i % 4));
        set.setValue(QStringLiteral("METHOD"), i % 2 ? QStringLiteral("E") : QStringLiteral("D"));
        for (const char* column : {"DUTY_RATE", "SPEC_RATE", "DECL_QTY", "STAT_QTY", "DUTY_EXP", "SPEC_EXP"})
            set.setValue(QLatin1String(column), 1 + i % 7);
        // Every third item has a description, so a five-item job has one, at item 3, and the
        // description work grows with the item count.
        set.setValue(QStringLiteral("EXTRA_DESC"), i % 3 ? QString() : QStringLiteral("PACKED IN CARTONS OF TWELVE"));
        set.update();
    }
    return set;
}

// Sets up everything afresh, lookups included, so the time covers building the item set as well as
// the layout. The result is the size of what layoutForm returns, which gives the benchmarks a
// value to keep.
size_t layOutJob(const test::Office& office, int items)
{
    PrintErrors errors;
    PrintLookups lookups(office.jobConnection(), office.masterConnection(), QStringLiteral("HQ"), true, errors);
    data::Recordset set = itemSet(items);
    const PrintSettings settings;
    const std::vector<PrintItemRow> rows =
        buildItemTable(set, FormVariant::Edi, settings, false, lookups, errors).value();
    std::vector<ItemDescription> descriptions;
    PageSource source;
    for (const PrintItemRow& row : rows) {
        // The table's rows carry bookmarks, not the description text, so the text is fetched from
        // the set in the table's order.
        set.moveToBookmark(row.bookmark);
        descriptions.push_back({row.label, set.text(QStringLiteral("EXTRA_DESC"))});
        source.rows.push_back({row.group, row.amount, row.page, row.ownPageOnly});
    }
    FormJob job;
    job.marks = markBox({{}, {}, QStringLiteral("INV1"), QStringLiteral("MARKS"), {}});
    job.descriptionRows = extraDescriptionRows(descriptions);
    source.itemCount = items;
    source.settings = settings;
    source.descriptionRows = static_cast<int>(job.descriptionRows.size());
    // The plan is made from source alone, so its rows, item count, settings and description row
    // count must all be filled in by now.
    job.plan = planPages(source);
    ItemLines parts(rows, set, lookups, errors);
    const size_t size = static_cast<size_t>(layoutForm(job, parts, errors).size());
    // Errors are only reported; they change neither the returned size nor the exit code.
    if (!errors.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(errors.text()));
    return size;
}

// Google Benchmark passes a case only its state, so the office reaches the cases through this
// pointer. It is null until main sets it.
const test::Office* office = nullptr;

// One iteration is the whole batch, so the reported time is for 100 or 1,000 jobs, not for one.
void Jobs(benchmark::State& state)
{
    for (auto _ : state)
        for (int job = 0; job < state.range(0); ++job)
            benchmark::DoNotOptimize(layOutJob(*office, 5));
}
BENCHMARK(Jobs)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void Items(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(layOutJob(*office, static_cast<int>(state.range(0))));
}
BENCHMARK(Items)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const test::Office sample(test::Engine::Sqlite);
    // Fills the tariff with codes 0101 to 0120: 101 becomes '000101', whose last four characters
    // are kept.
    sample.masterConnection().execute(QStringLiteral(
        "INSERT INTO TARIFF (TC_CODE, TC_UNIT) WITH RECURSIVE n(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 120) SELECT substr('000' || i, -4), 'KGM' FROM n"));
    office = &sample;
    bench::runBenchmarkCases(argc, argv);
    const auto jobs = [](int count) {
        // Captures count by value because the returned callable outlives the call that made it.
        return [count] {
            for (int job = 0; job < count; ++job)
                layOutJob(*office, 5);
        };
    };
    const int few = bench::scaled(100), many = bench::scaled(1000), runs = bench::runs(3);
    // Ten times the jobs should take about ten times as long, so a limit of 11 leaves a tenth for
    // noise, while quadratic growth would come near 100.
    const bool jobsMet =
        bench::verdict("form layout: 1,000 jobs / 100", bench::timeRatio(jobs(many), runs, jobs(few), runs, runs), 11);
    // Timed before the two results are joined, so a miss on jobs does not skip the verdict on
    // items.
    const bool itemsMet = bench::verdict(
        "form layout: 1,000 items / 100",
        bench::timeRatio([&] { layOutJob(*office, many); }, runs, [&] { layOutJob(*office, few); }, runs, runs), 11);
    return jobsMet && itemsMet ? 0 : 1;
}
