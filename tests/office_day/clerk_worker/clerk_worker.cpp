// A clerk in a process of its own: opens the office's databases as the office program does and works on one new,
// automatically numbered job after another. For each it prints one line:
//
//     SAVED <number> <mark>        REFUSED <mark> <notice>        FAILED <mark> <notice>
//     NOTKNOWN <mark> <number> <notice>
//
// "READY" once the databases are open and "DONE" at the end. The mark (clerk and attempt) is written into every row of
// the job, so that a test can tell whose job stands under a number. What the clerk does with each job:
//
//     save    presses Save (the default)
//     lines   adds an item as the item button does: the silent store, "STORED <number> <mark>", the item dialog
//             writing its line under that number; then presses Save
//     hold    the silent store and "STORED <number> <mark>", then waits with the item dialog open until killed
//     retry   presses Save, and again after each press that did not save, up to ten presses, printing a line for
//             each
//     stall   takes the job counter's row as a claim does and keeps it with its transaction open: prints
//             "HOLDING <PostgreSQL server process, or 0>" and waits, for the test to stop it as a computer that
//             froze or left the network
//
//     clerk_worker --jobs <address> --master <address> --branch HQ1 --clerk 3 --count 100 [--dbtype MSSQL]
//                  [--mode lines]

#include "office_database.h"

#include "declaration/store/declaration_save.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

using namespace darvolex::declaration::store;

Declaration markedJob(const QString& mark)
{
    Declaration d;
    d.jobNo = kAutoNo;
    d.openDate = darvolex::Moment{QDate::currentDate()};
    d.exportDate = d.openDate;
    d.transportMode = "1 - BY SEA";
    d.transportModeLetter = "S";
    TransportFields& sea = d.page(TransportPage::Sea);
    sea.vesselId = mark;
    sea.voyageNo = "V1";
    sea.station = "PKG";
    sea.exitPort = "MYPKG";
    d.localTraderCode = "?";
    d.overseasTraderCode = "OT1";
    d.local = {"Local " + mark, "Lot 1", "", "", "", "1-A", "C"};
    d.overseas = {"Overseas " + mark, "1 Road", "", "", "SG", "", ""};
    d.goodsDesc1 = mark;
    d.invoiceNo = mark;
    d.invoiceValue = "100";
    d.invoiceCurrency = "MYR";
    d.exchangeRate = "1";
    d.incoterm = "FOB";
    d.charges[0] = {"1", "MYR", "1"};
    d.k2Type = "1000";
    return d;
}

void report(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString oneLine(const QString& text)
{
    return QString(text).replace('\n', ' ');
}

constexpr int kPresses = 10;

QString outcomeLine(const SaveResult& result, const Declaration& declaration, const QString& mark)
{
    const QString notice = oneLine(result.notice ? result.notice->text : QString());
    switch (result.outcome) {
    case SaveResult::Outcome::Saved:
        return "SAVED " + declaration.jobNo + " " + mark;
    case SaveResult::Outcome::Refused:
        return "REFUSED " + mark + " " + notice;
    case SaveResult::Outcome::NotKnown:
        return "NOTKNOWN " + mark + " " + declaration.jobNo + " " + notice;
    case SaveResult::Outcome::Failed:
        break;
    }
    return "FAILED " + mark + " " + notice;
}

SaveResult store(Statements& statements, const darvolex::data::Connection& master, const StoreSession& session,
                 JobState& state, Declaration& declaration, SaveKind kind)
{
    try {
        // The press of Save numbers the job before its checks.
        if (kind == SaveKind::Explicit)
            if (std::optional<Notice> failure =
                    assignJobNumber(declaration, statements.connection(), master, session, state))
                return {SaveResult::Outcome::Failed, failure};
        return storeDeclaration(statements, master, session, state, declaration, kind);
    } catch (const darvolex::Error& error) {
        return {SaveResult::Outcome::Failed, Notice{error.description(), error.source()}};
    }
}

/// The item dialog's line, with the mark as its description, in a transaction of its own.
void addItem(const darvolex::data::Connection& jobs, const QString& branch, const QString& jobNo, const QString& mark)
{
    darvolex::data::Transaction transaction(jobs);
    jobs.execute("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1) VALUES (?, ?, '1', '0001', ?)",
                 {branch, jobNo, mark});
    transaction.commit();
}

[[noreturn]] void holdCounter(const darvolex::data::Connection& master)
{
    darvolex::data::Transaction transaction(master);
    master.execute("UPDATE SMKPARA SET NEXT_JOB_NO = NEXT_JOB_NO + 1 WHERE SYS_ID = 'CD2'");
    const bool postgres = master.engine() == darvolex::data::Engine::Postgres;
    report("HOLDING " + (postgres ? master.scalar("SELECT pg_backend_pid()").text() : QString("0")));
    while (true)
        QThread::sleep(1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    for (const char* name : {"jobs", "master", "branch", "clerk", "count", "dbtype", "mode"})
        parser.addOption({name, name, "value"});
    parser.process(application);
    try {
        const darvolex::data::Connection jobs =
            darvolex::office::openDatabase(parser.value("jobs"), "jobs", {.part = darvolex::db::Part::Job});
        const darvolex::data::Connection master =
            darvolex::office::openDatabase(parser.value("master"), "master", {.part = darvolex::db::Part::Master});
        Statements statements{jobs};
        const StoreSession session{parser.value("branch"), "CLERK" + parser.value("clerk"), parser.value("dbtype")};
        const int count = parser.value("count").toInt();
        const QString mode = parser.value("mode");
        report("READY");
        if (mode == "stall")
            holdCounter(master);
        for (int attempt = 1; attempt <= count; ++attempt) {
            const QString mark = QString("W%1N%2").arg(parser.value("clerk")).arg(attempt, 3, 10, QChar('0'));
            Declaration declaration = markedJob(mark);
            JobState state;
            state.IsNewJob = true;
            state.AutoJobNo = true;
            SaveResult result;
            if (mode == "lines" || mode == "hold") {
                result = store(statements, master, session, state, declaration, SaveKind::Silent);
                if (result.saved()) {
                    report("STORED " + state.StoredJobNo + " " + mark);
                    while (mode == "hold")
                        QThread::sleep(1);
                    addItem(statements.connection(), session.Branch, state.StoredJobNo, mark);
                }
            }
            if (result.saved() || mode.isEmpty() || mode == "retry")
                result = store(statements, master, session, state, declaration, SaveKind::Explicit);
            for (int press = 1; mode == "retry" && !result.saved() && press < kPresses; ++press) {
                report(outcomeLine(result, declaration, mark));
                QThread::msleep(50); // the clerk reads the message before pressing again
                result = store(statements, master, session, state, declaration, SaveKind::Explicit);
            }
            report(outcomeLine(result, declaration, mark));
        }
    } catch (const std::exception& error) {
        report(QString("FAILED - ") + oneLine(QString::fromUtf8(error.what())));
        return 1;
    }
    report("DONE");
    return 0;
}
