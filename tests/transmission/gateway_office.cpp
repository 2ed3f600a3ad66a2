/*
 * Builds a small office on a test database, with a gateway program in a temporary folder and a
 * session at one branch, and reads back what a send left behind. setUpOffice() must come first: it
 * opens the connections and fills the gateway path that other methods build on. Tests then steer
 * the gateway through the text that setOutcome() writes to SUBNK2.API, and judge a send by the
 * database, the gateway's log and the files it received. The session and the component folder
 * outlive a test, so TearDown() resets both.
 */
#include "gateway_office.h"

#include "platform/system/component_folder.h"
#include "platform/ui/wait_window.h"
#include "platform/values/dates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace darvolex::transmission::test {

namespace {

void placeGateway(const QString& folder)
{
    QDir().mkpath(folder);
    // The name is appended directly, so folder must end in a slash. link() does not overwrite: an
    // API.EXE already there stays.
    QFile::link(QStringLiteral(DARVOLEX_GATEWAY), folder + "API.EXE");
}

} // namespace

Fields with(Fields fields, const Fields& more)
{
    // Assignment replaces a value already there, where insert() would keep it: {A: 1, B: 2} with
    // {B: 3} gives {A: 1, B: 3}.
    for (const auto& [name, value] : more)
        fields[name] = value;
    return fields;
}

void GatewayOffice::setUpOffice(const Fields& moreSettings)
{
    office = std::make_unique<darvolex::test::Office>(GetParam(), darvolex::test::Contents::Schema);
    jobs = office->jobConnection();
    master = office->masterConnection();
    for (const auto& [table, rows] : fixture.master)
        for (const Fields& fields : rows)
            insert(master, table, fields);
    gateway = folder.filePath("NORVANT") + u'/';
    placeGateway(gateway);
    // Needs the gateway path set and its folder made, since the submission file is written there.
    setOutcome("accept");
    insert(master, "SMKPARA",
           with({{"BRANCH", "KL1"},
                 {"SYS_ID", "CD2"},
                 {"NORVANT_REC", gateway},
                 {"NORVANT_SW", "API.EXE"},
                 {"NORVANT", gateway + "SUBNK2.API"},
                 {"NORVANT_CONNECT", gateway + "CONNECT.API"},
                 {"FLAT_FILE", ""},
                 {"CONNECT", 0}},
                moreSettings));
    system::setComponentFolder(folder.path());

    SessionState& state = session();
    state = SessionState();
    state.Connection = jobs;
    state.Connection2 = master;
    state.Branch = "KL1";
    state.User = "CLERK";
    state.SystemId = "CD2";
    state.SMKSend = folder.path();
}

void GatewayOffice::moveGatewayTo(const QString& folder) const
{
    placeGateway(folder);
    // Only NORVANT_REC moves. NORVANT and the member gateway still point to the first folder, so
    // setOutcome() and gatewayLog() go on working there.
    master.execute("UPDATE SMKPARA SET NORVANT_REC = ?", {folder});
}

void GatewayOffice::TearDown()
{
    system::setComponentFolder({});
    // The session holds the office's connections; they are dropped here, before office itself is
    // destroyed with the fixture.
    session() = SessionState();
}

void GatewayOffice::insert(const data::Connection& connection, const QString& table, const Fields& fields) const
{
    QStringList names;
    QStringList marks;
    data::Params values;
    // One loop fills all three lists, so each mark lines up with its name and value. Values are
    // bound, but table and column names go into the SQL text as they are.
    for (const auto& [name, value] : fields) {
        names << name;
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
                       values);
}

void GatewayOffice::setOutcome(const char* outcome, const QStringList& more) const
{
    QFile api(gateway + "SUBNK2.API");
    // Opening for writing empties the file, so settings from an earlier call do not carry over. A
    // failed ASSERT leaves only this method, not the test.
    ASSERT_TRUE(api.open(QIODevice::WriteOnly));
    api.write("FLAT=" + flatFile().toUtf8() + "\r\nOUTCOME=" + outcome + "\r\n");
    for (const QString& line : more)
        api.write(line.toUtf8() + "\r\n");
}

void GatewayOffice::cancelTheWait(QElapsedTimer& cancelledAt)
{
    auto shownFor = std::make_shared<int>(0);
    // The handler runs from the event loop after this method has returned, hence the shared
    // counter; cancelledAt is held by reference and must outlive the wait.
    waitingWindowWatch.callOnTimeout([this, shownFor, &cancelledAt] {
        auto* window = qobject_cast<ui::WaitWindow*>(QApplication::activeModalWidget());
        // Only ticks that find the window are counted, and the sixth one acts, about 250 ms after
        // the first.
        if (!window || ++*shownFor < 6)
            return;
        waitingWindowWatch.stop();
        cancelledAt.start();
        QTest::mouseClick(window->findChild<QPushButton*>("butCancel"), Qt::LeftButton);
    });
    waitingWindowWatch.start(50);
}

QString GatewayOffice::gatewayLog() const
{
    QFile log(gateway + "zPorta.log");
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

QStringList GatewayOffice::handOverMarks() const
{
    data::Recordset rows = jobs.query("SELECT JOB_NO, BY_USER, HANDED_AT, FLAT_FILE FROM K2_HANDOVER ORDER BY JOB_NO");
    QStringList marks;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        marks << QStringList{rows.text("JOB_NO"), rows.text("BY_USER"), isoText(rows.value("HANDED_AT").moment()),
                             rows.text("FLAT_FILE")}
                     .join(u'|');
    return marks;
}

void GatewayOffice::storeJob(const Fields& key, const Fields& jobFile, const Fields& details) const
{
    // The outermost with() wins: key replaces the fixture's values, the two types come over that,
    // and jobFile can replace any of them.
    insert(jobs, "JOBFILE", with(with(with(fixture.jobFile, key), {{"SMK_TYPE", "2"}, {"TRX_TYPE", "2"}}), jobFile));
    insert(jobs, "C2DTLS", with(with(fixture.details, key), details));
    insert(jobs, "SMKSEA", with(with(fixture.transport, key), {{"TRX_TYPE", "K2"}}));
    insert(jobs, "JWRKNOTE", with(with(fixture.workNote, key), {{"SMK_TYPE", "K2"}}));
    for (const Fields& document : fixture.documents)
        insert(jobs, "C2DOC", with(document, key));
    int line = 0;
    for (const Fields& item : fixture.items)
        insert(jobs, "C2ITEM", with(with(item, key), {{"LINE_NO", ++line}, {"ITEM_NO", "0001"}}));
    for (const Fields& container : fixture.containers)
        insert(jobs, "JCONTAINE", with(with(container, key), {{"TRX_TYPE", "K2"}, {"LINE_NO", "1"}}));
    for (const Fields& trader : fixture.traders)
        insert(jobs, "JOBTRD", with(with(trader, key), {{"SUB_JOB", "00"}, {"SMK_TYPE", "K2"}}));
}

int GatewayOffice::sentJobs() const
{
    return int(jobs.scalar("SELECT COUNT(*) FROM C2DTLS WHERE SENDING = 1").number());
}

QStringList GatewayOffice::finished(QProcess& clerk)
{
    // This is also false for a program that has already ended; kill() then does nothing. Either
    // way the output read so far is returned.
    if (!clerk.waitForFinished(60'000))
        clerk.kill();
    QStringList told = QString::fromUtf8(clerk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    told.removeIf(
        [](const QString& line) { return line.startsWith("Gateway simulator:") || line.startsWith("WAITING "); });
    return told;
}

QStringList GatewayOffice::jobsReceived() const
{
    QStringList jobNos;
    for (const QString& name : QDir(received()).entryList(QDir::Files, QDir::Name)) {
        QFile file(QDir(received()).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The reference is the 35 characters after the first 8 of a BGM line; without its padding,
        // its last five are the job number, as in J0001. A job received twice is listed twice.
        for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n"))
            if (line.startsWith("BGM "))
                jobNos << line.mid(8, 35).trimmed().right(5);
    }
    jobNos.sort();
    return jobNos;
}

} // namespace darvolex::transmission::test
