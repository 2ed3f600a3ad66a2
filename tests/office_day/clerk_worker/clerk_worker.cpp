// A clerk in a process of its own: opens the office's databases as the office program does and presses Save on
// one new, automatically numbered job after another. For each it prints one line:
//
//     SAVED <number> <mark>        REFUSED <mark> <notice>        FAILED <mark> <notice>
//
// "READY" once the databases are open and "DONE" at the end. The mark (clerk and attempt) is written into every row of
// the job, so that a test can tell whose job stands under a number.
//
//     clerk_worker --jobs <address> --master <address> --branch HQ1 --clerk 3 --count 100 [--dbtype MSSQL]

#include "office_database.h"

#include "declaration/store/declaration_save.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    for (const char* name : {"jobs", "master", "branch", "clerk", "count", "dbtype"})
        parser.addOption({name, name, "value"});
    parser.process(application);
    try {
        const darvolex::data::Connection jobs = darvolex::office::openDatabase(parser.value("jobs"), "jobs", false);
        const darvolex::data::Connection master =
            darvolex::office::openDatabase(parser.value("master"), "master", false);
        Statements statements{jobs};
        const StoreSession session{parser.value("branch"), "CLERK" + parser.value("clerk"), parser.value("dbtype")};
        const int count = parser.value("count").toInt();
        report("READY");
        for (int attempt = 1; attempt <= count; ++attempt) {
            const QString mark = QString("W%1N%2").arg(parser.value("clerk")).arg(attempt, 3, 10, QChar('0'));
            Declaration declaration = markedJob(mark);
            JobState state;
            state.IsNewJob = true;
            state.AutoJobNo = true;
            SaveResult result;
            try {
                assignJobNumber(declaration, master);
                result = storeDeclaration(statements, master, session, state, declaration, SaveKind::Explicit);
            } catch (const darvolex::Error& error) {
                result = {SaveResult::Outcome::Failed, Notice{error.description(), error.source()}};
            }
            if (result.saved())
                report("SAVED " + declaration.jobNo + " " + mark);
            else
                report(QString(result.outcome == SaveResult::Outcome::Refused ? "REFUSED " : "FAILED ") + mark + " "
                       + oneLine(result.notice ? result.notice->text : QString()));
        }
    } catch (const std::exception& error) {
        report(QString("FAILED - ") + oneLine(QString::fromUtf8(error.what())));
        return 1;
    }
    report("DONE");
    return 0;
}
