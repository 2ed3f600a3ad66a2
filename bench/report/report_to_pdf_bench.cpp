// 10,000 rows of 8 columns to PDF, against a bare QPainter loop that draws the same texts on as many pages. The
// report may take at most 1.15 times as long; the program says so and fails otherwise. The two are timed by turns,
// each a median of its runs, after one untimed run of each: a busy moment of the machine, or a font cache that the
// first to run fills for the second, then weighs on both alike.

#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/report/report_pages.h"

#include "../bench_cases.h"
#include "../bench_scale.h"
#include "../bench_timing.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

using namespace darvolex;

const int kRows = bench::scaled(10000);
constexpr double kAllowed = 1.15;

const char* const kLayout = R"rpt(title "Job Listing"
page A4 landscape
include "Heading.inc"
table
  column "Job No"    "{Job_No}"
  column "Opened"    "{Opened:dd/MM/yyyy}"
  column "Trader"    "{Trader}"
  column "Mode"      "{Mode}"
  column "Port"      "{Port}"
  column "Packages"  "{Packages:#,##0}"
  column "Weight"    "{Weight:#,##0.00}"
  column "Goods"     "{Goods}"
)rpt";

layout::RowTable rows()
{
    layout::RowTable table;
    table.setColumns({"Job_No", "Opened", "Trader", "Mode", "Port", "Packages", "Weight", "Goods"});
    for (int at = 0; at < kRows; ++at) {
        table.rows.push_back({QStringLiteral("2503%1").arg(at, 6, 10, QChar(u'0')), QDate(2025, 3, 1 + at % 28),
                              QStringLiteral("Sinar Timur Trading %1").arg(at % 97), QStringLiteral("Sea"),
                              QStringLiteral("SGSIN"), at % 500 + 1, at * 1.25,
                              QStringLiteral("Frozen prawns in cartons, lot %1").arg(at % 13)});
    }
    table.chapters.resize(table.rows.size());
    return table;
}

struct Fixture {
    QTemporaryDir folder;
    layout::Layout layout;
    layout::Inputs inputs;
    std::vector<std::vector<PageItem>> texts; // what the bare loop draws: the report's own texts, page by page

    Fixture()
    {
        for (const char* name : {"Heading.inc", "Footer.inc"})
            QFile::copy(QStringLiteral(DARVOLEX_REPORT_FOLDER "/%1").arg(name), folder.filePath(name));
        QFile file(folder.filePath("Jobs.rpt"));
        file.open(QIODevice::WriteOnly);
        file.write(kLayout);
        file.close();
        layout = layout::Layout::read(file.fileName());
        inputs.rows = rows();
        const auto pages = layout::render(layout, inputs);
        for (int page = 0; page < pages->count(); ++page) {
            auto& onPage = texts.emplace_back();
            for (const PageItem& item : pages->items(page)) {
                if (item.kind == PageItem::Kind::Text)
                    onPage.push_back(item);
            }
        }
    }
};

Fixture& fixture()
{
    static Fixture fixture;
    return fixture;
}

/// The floor: the report's texts, page by page, in one font and nothing else.
void bareLoop()
{
    const QFont font(QStringLiteral("Liberation Sans"), 8);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    painter.setFont(font);
    bool first = true;
    for (const auto& page : fixture().texts) {
        if (!std::exchange(first, false))
            writer.newPage();
        for (const PageItem& item : page)
            painter.drawText(item.rect.topLeft(), item.text);
    }
    painter.end();
    benchmark::DoNotOptimize(buffer.size());
}

void print(const ReportPages& pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    pages.print(writer);
    benchmark::DoNotOptimize(buffer.size());
}

/// The case: the report laid out from its rows and printed.
void reportToPdf()
{
    print(*layout::render(fixture().layout, fixture().inputs));
}

/// The floor, the case and the case's two parts are also timed by Google Benchmark, for a reader.
void timeEach(benchmark::State& state, void (*work)())
{
    for (auto _ : state)
        work();
}

void layoutOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(layout::render(fixture().layout, fixture().inputs));
}

void printOnly(benchmark::State& state)
{
    const auto pages = layout::render(fixture().layout, fixture().inputs);
    for (auto _ : state)
        print(*pages);
}

BENCHMARK_CAPTURE(timeEach, bareLoop, bareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeEach, reportToPdf, reportToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(layoutOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(printOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    fixture(); // made before the clock runs
    bench::runBenchmarkCases(argc, argv);
    bareLoop();
    reportToPdf();
    const int runs = bench::runs(3);
    const double ratio = bench::timeRatio(reportToPdf, runs, bareLoop, runs, bench::runs(5));
    return bench::verdict("report: 10,000 rows to PDF / bare QPainter loop", ratio, kAllowed) ? 0 : 1;
}
