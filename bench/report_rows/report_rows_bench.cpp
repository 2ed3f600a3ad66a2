// Every report kind's rows, built from its selection form over a branch of 100,000 answered jobs, 10,000 of them
// opened on the day that the form lists. Building a kind's rows for the 10,000 jobs ticked may take at most 1.5 times
// as long as a bare read of the rows that it shows, at most 11 times as long as for 1,000 of them, and the form with
// its 10,000 ticked jobs may hold at most 150 MB. Exits with 1 when a kind misses.
//
// DARVOLEX_BENCH_KINDS narrows the run to the kinds whose name holds it. DARVOLEX_BENCH_DUMP names a folder into
// which each kind's report for 1,000 and for 10,000 ticked jobs is written as a PDF, so that two builds of the rows can
// be compared page for page.

#include "platform/report/report.h"
#include "platform/report/report_pages.h"
#include "platform/ui/date_picker.h"
#include "platform/values/clock.h"
#include "reports/report_kinds.h"
#include "reports/selection_form.h"
#include "shared/session_state.h"
#include "support/office.h"

#include "../bench_engine.h"
#include "../bench_floor.h"
#include "../bench_memory.h"
#include "../bench_office.h"
#include "../bench_timing.h"

#include <QApplication>

#include <QDir>
#include <benchmark/benchmark.h>

#include <cstdio>

#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace darvolex;
using reports::ReportForm;
using reports::ReportKind;

const bench::OfficeSize kOffice = bench::officeOf(1);
const int kFew = bench::scaled(1000);
const int kMany = bench::scaled(10000);

// Beside the office's rows, the branch has its agent's profile, and every job is answered, sent, combined, has a
// consignment note and its container a size, so that each form lists it and each report prints it. Every hundredth job
// has an answer line: SQLite joins the answers to their lines by scanning every line for each answer, and the response
// status and paperless chit forms would take hours to open with more.
void fillAnswers(const data::Connection& job, const data::Connection& master)
{
    master.execute("INSERT INTO CONSIZE (CODE, DESC1) VALUES ('20', '20 FT')");
    master.execute("INSERT INTO PROFILE (BRANCH, AGENT_CODE, CTRL_CHAR, ADDRESS1) VALUES ('HQ1', 'A1', 'THE AGENT',"
                   " '1 JALAN PELABUHAN')");
    const auto rows = [&](const QString& insert) { bench::insertNumbered(job, kOffice.jobs, insert); };
    const QString sent = bench::daysAfter(job, "2026-03-02 09:00:00", "i % 10");
    bench::Filling jobs(job);
    rows("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, AA_REGNO, STATUS, AA_DATE)"
         " SELECT 'HQ1', 'J' || i, 'CD2', i % 2, 'K2-' || i, '05', "
         + sent + " FROM n WHERE i % 20 <> 0");
    rows("INSERT INTO SMKSENDK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, BY_USER, SEND_DATE, SEND_TIME)"
         " SELECT 'HQ1', 'J' || i, 'CD2', 1, 'CLERK', "
         + sent + ", '09:00' FROM n");
    rows("INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, PRO_DATE, PRO_TIME, REMARK1, OFFICER, OFF_NAME)"
         " SELECT 'HQ1', 'J' || i, 'CD2', 1, "
         + sent + ", '09:05', 'Accepted', 'O1', 'Officer' FROM n WHERE i % 100 = 0");
    rows("INSERT INTO JTRXHDR (BRANCH, CSIGN_NO, TYPE, ISSUE_DATE, JOB_NO, SUB_JOB) SELECT 'HQ1', 'CN' || i, 'CO', "
         + bench::daysAfter(job, "2026-03-01 10:00:00", "i % 10") + ", 'J' || i, '00' FROM n");
    rows("INSERT INTO JCOMBINE (BRANCH, JOB_NO, SUB_JOB, DATE, TRX_TYPE, TRPT_MODE, DESC1) SELECT 'HQ1', 'J' || i, "
         "'00', "
         + bench::daysAfter(job, "2026-03-01 10:00:00", "i % 10") + ", '2', '1', 'COMBINED' FROM n");
    job.execute("UPDATE JCONTAINE SET SIZE = '20', CT_NO = 'CT' || JOB_NO");
    jobs.commit();
}

std::unique_ptr<test::Office> office;

/// What a kind's rows are made of, for its floor.
enum Part : unsigned { Jobs = 1, Items = 2, Parties = 4, Containers = 8, Sends = 16, Answers = 32, Notes = 64 };

// The rows of each part for the jobs opened on the day listed, joined to their job as a report reads them.
const QString kDay = QStringLiteral(" AND A.OPEN_DATE >= ? AND A.OPEN_DATE < ?");
const std::pair<Part, QString> kPartReads[] = {
    {Jobs, "SELECT A.*, B.*, C.* FROM JOBFILE A, C2DTLS B, RESPONSEK2 C WHERE A.JOB_NO = B.JOB_NO AND A.JOB_NO ="
           " C.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ? AND C.BRANCH = ? AND A.SMK_TYPE = '2'"
               + kDay},
    {Items, "SELECT B.* FROM JOBFILE A, C2ITEM B WHERE A.JOB_NO = B.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ?"
            " AND A.SMK_TYPE = '2'"
                + kDay + " ORDER BY B.JOB_NO, B.ITEM_NO"},
    {Parties, "SELECT B.* FROM JOBFILE A, JOBTRD B WHERE A.JOB_NO = B.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ?"
              " AND B.SMK_TYPE = 'K2'"
                  + kDay},
    {Containers,
     "SELECT B.* FROM JOBFILE A, JCONTAINE B WHERE A.JOB_NO = B.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ?" + kDay},
    {Sends,
     "SELECT B.* FROM JOBFILE A, SMKSENDK2 B WHERE A.JOB_NO = B.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ?" + kDay},
    {Answers, "SELECT B.* FROM JOBFILE A, RESPK2 B WHERE A.JOB_NO = B.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ?" + kDay},
    {Notes, "SELECT B.* FROM JOBFILE A, JTRXHDR B WHERE A.JOB_NO = B.JOB_NO AND A.BRANCH = ? AND B.BRANCH = ?" + kDay},
};

/// The parts of each kind's rows, by form and type.
unsigned partsOf(const ReportKind& kind)
{
    if (kind.form == ReportForm::SortB)
        return kind.type == 5 ? Jobs | Notes : Jobs | Containers;
    if (kind.form == ReportForm::Customize)
        return Jobs | Parties | (kind.type == 14 ? unsigned(Items) : 0u);
    switch (kind.type) {
    case 2:
    case 5:
    case 9:
        return Jobs | Items | Parties;
    case 3:
    case 11:
        return Jobs | Sends | Parties;
    case 6:
        return Jobs | Answers | Parties;
    case 7:
    case 8:
        return Jobs | Items | Parties | Containers | Answers;
    case 10:
    case 15:
    case 16:
    case 17:
        return Jobs | Items;
    case 18:
        return Jobs | Containers;
    default:
        return Jobs | Parties;
    }
}

/// A bare read of the kind's rows for the jobs of one day: `day` from 0.
std::vector<bench::BareQuery> floorOf(const ReportKind& kind, int day)
{
    const QVariant from = QDateTime(QDate(2026, 3, 1).addDays(day), QTime(0, 0));
    const QVariant to = QDateTime(QDate(2026, 3, 2).addDays(day), QTime(0, 0));
    std::vector<bench::BareQuery> reads;
    for (const auto& [part, sql] : kPartReads)
        if (partsOf(kind) & part)
            reads.push_back({sql, part == Jobs ? QVariantList{"HQ1", "HQ1", "HQ1", from, to}
                                               : QVariantList{"HQ1", "HQ1", from, to}});
    return reads;
}

std::string nameOf(const ReportKind& kind)
{
    const QString title = QString::fromUtf8(*kind.title ? kind.title : kind.button.caption).trimmed();
    return title.toStdString();
}

/// Ticks the first `ticked` rows listed and no other.
void tickFirst(reports::SelectionForm& form, int ticked)
{
    form.tickAll(false);
    data::Recordset& list = form.rsList;
    int count = 0;
    for (list.moveFirst(); !list.atEnd() && count < ticked; list.moveNext(), ++count) {
        list.setValue("Tick", true);
        list.update();
    }
}

/// The form's report of its ticked rows.
std::shared_ptr<Report> build(reports::SelectionForm& form)
{
    return form.kind()->procedure(form);
}

/// Lets the kernel count the peak memory afresh from what the program holds now, the heap that the kinds before freed
/// given back first.
void resetPeak()
{
    malloc_trim(0);
    if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", clear);
        std::fclose(clear);
    }
}

void dump(reports::SelectionForm& form, const ReportKind& kind, int ticked)
{
    const QString folder = qEnvironmentVariable("DARVOLEX_BENCH_DUMP");
    if (folder.isEmpty())
        return;
    tickFirst(form, ticked);
    const std::shared_ptr<Report> report = build(form);
    if (!report)
        return;
    const char* engine = bench::engine() == data::Engine::Postgres ? "postgres" : "sqlite";
    report->pages()->savePdf(
        QDir(folder).filePath(QString("%1-%2-%3-%4.pdf").arg(engine).arg(int(kind.form)).arg(kind.type).arg(ticked)));
}

/// Benches one kind; false when it misses a goal.
bool benchKind(const ReportKind& kind)
{
    resetPeak();
    reports::SelectionForm form(kind.form, kind.type);
    form.dtpDayFrom->setDate({2026, 3, 2});
    form.dtpDayTo->setDate({2026, 3, 2});
    form.RefreshList();
    const std::string name = "report rows: " + nameOf(kind) + ", 10,000 jobs";
    std::printf("listed\t%s\t%d\n", name.c_str(), form.rsList.count());
    dump(form, kind, kFew);
    dump(form, kind, kMany);
    const std::vector<bench::BareQuery> reads = floorOf(kind, 1);
    const auto bare = [&] { benchmark::DoNotOptimize(bench::bareRead(office->job(), reads)); };
    const auto few = [&] {
        tickFirst(form, kFew);
        return bench::medianSeconds([&] { build(form); }, bench::runs(3));
    };
    const auto many = [&] {
        tickFirst(form, kMany);
        return bench::medianSeconds([&] { build(form); }, 1);
    };
    const std::vector<double> times =
        bench::secondsByTurns({[&] { return bench::medianSeconds(bare, bench::runs(3)); }, few, many}, bench::runs(3));
    const bool floorMet = bench::verdict(bench::onEngine((name + " / bare read").c_str()), times[2] / times[0], 1.5);
    const bool scaleMet = bench::verdict(bench::onEngine((name + " / 1,000").c_str()), times[2] / times[1], 11.0);
    const bool memoryMet = bench::verdict(bench::onEngine((name + " / MB").c_str()), bench::peakMegabytes(), 150);
    std::printf("seconds\t%s\t%.3f\t%.3f\t%.3f\n", name.c_str(), times[0], times[1], times[2]);
    return floorMet && scaleMet && memoryMet;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    office = std::make_unique<test::Office>(bench::engine());
    bench::fillOffice(office->jobConnection(), office->masterConnection(), kOffice);
    fillAnswers(office->jobConnection(), office->masterConnection());
    SessionState& state = session();
    state.Connection = office->jobConnection();
    state.Connection2 = office->masterConnection();
    state.Branch = "HQ1";
    state.UserName = "CLERK";
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 12), QTime(10, 0)); });
    const QString only = qEnvironmentVariable("DARVOLEX_BENCH_KINDS");
    bool met = true;
    for (const ReportKind& kind : reports::reportKinds())
        if (kind.procedure && QString::fromStdString(nameOf(kind)).contains(only, Qt::CaseInsensitive))
            met = benchKind(kind) && met;
    session() = SessionState();
    Clock::setSource({});
    office.reset();
    return met ? 0 : 1;
}
