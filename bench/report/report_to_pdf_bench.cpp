// 10,000 rows of 8 columns to PDF, against a bare QPainter loop that draws the same texts on as many pages. The
// report may take at most 1.15 times as long; the program says so and fails otherwise.

#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/report/report_pages.h"

#include "../bench_scale.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace darvolex;

const int kRows = bench::scaled(10000);
const double kMinSeconds = bench::judged() ? 2 : 0.01;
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

void bareLoop(benchmark::State& state)
{
    const QFont font(QStringLiteral("Liberation Sans"), 8);
    for (auto _ : state) {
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
}

void reportToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        const auto pages = layout::render(fixture().layout, fixture().inputs);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        pages->print(writer);
        benchmark::DoNotOptimize(buffer.size());
    }
    state.counters["pages"] = static_cast<double>(fixture().texts.size());
}

void layoutOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(layout::render(fixture().layout, fixture().inputs));
}
BENCHMARK(layoutOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(bareLoop)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);
BENCHMARK(reportToPdf)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);

/// Keeps each case's time for the verdict.
class Verdict : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture(); // made before the clock runs
    Verdict verdict;
    benchmark::RunSpecifiedBenchmarks(&verdict);
    const double bare = verdict.times["bareLoop"];
    const double report = verdict.times["reportToPdf"];
    if (bare <= 0 || report <= 0)
        return 0; // a filter left one of them out
    return bench::verdict("report: 10,000 rows to PDF / bare QPainter loop", report / bare, kAllowed) ? 0 : 1;
}
