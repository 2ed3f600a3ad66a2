/*
 * Sends print files through a private CUPS server and checks the bytes that arrive, the list of
 * printers and the errors for each kind of failure. Queues stay in place from test to test,
 * because the fixture keeps one server for the suite.
 */
#include "platform/system/private_spooler.h"

namespace darvolex::system {
namespace {

TEST_F(PrivateSpooler, DeliversThePrintFileByteForByteWithEveryLineEndedByCrLf)
{
    ASSERT_TRUE(QFile::exists(s_socket)) << "the private spooler did not start";
    // Opened before the queue is added, because the queue's address needs its port.
    Listener printer;
    addQueue(QStringLiteral("Counter1"), printer.port());
    // The form's codes hold ESC and NUL; the last line of the file has no line end of its own.
    const QByteArray form("A\r\n\r\n \x1b!\0 \x1bM\xe9HEAD\r\nB", 20);
    RawSpooler().sendFile(QStringLiteral("Counter1"), QStringLiteral("Receipt"), printFile(form));

    // The lengths are given because a NUL would otherwise end the text. Of 20 bytes sent 22
    // arrive: only the CR LF after the closing B is new.
    EXPECT_EQ(printer.receive(), QByteArray("A\r\n\r\n \x1b!\0 \x1bM\xe9HEAD\r\nB\r\n", 22));
    cups_job_t* jobs = nullptr;
    // Asks for finished jobs too, since this one may be done by now.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Counter1", 0, CUPS_WHICHJOBS_ALL);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(jobs[0].title, "Receipt");
    cupsFreeJobs(count, jobs);
}

TEST_F(PrivateSpooler, ListsTheInstalledPrintersWithTheDefault)
{
    ASSERT_TRUE(QFile::exists(s_socket));
    // Nothing is printed here, so the port is never connected to.
    addQueue(QStringLiteral("Front"), 9);
    addQueue(QStringLiteral("Back"), 9);
    ASSERT_TRUE(lpadmin({QStringLiteral("-d"), QStringLiteral("Back")}));
    const PrinterList printers = installedPrinters();
    ASSERT_TRUE(printers.names.contains(QStringLiteral("Front")));
    ASSERT_GE(printers.defaultIndex, 0);
    EXPECT_EQ(printers.names.at(printers.defaultIndex), QStringLiteral("Back"));
}

TEST_F(PrivateSpooler, RefusesAnUnknownPrinterAndAMissingFileWithoutSending)
{
    ASSERT_TRUE(QFile::exists(s_socket));
    EXPECT_THROW(RawSpooler().sendFile(QStringLiteral("Gone"), QStringLiteral("Receipt"), printFile("A")),
                 UnknownPrinter);
    // Front is the queue added by the listing test. UnknownPrinter is caught first, so the last
    // handler sees only other errors, and that one must name the file.
    try {
        RawSpooler().sendFile(QStringLiteral("Front"), QStringLiteral("Receipt"), m_work.filePath("missing.txt"));
        ADD_FAILURE() << "a missing print file was sent";
    } catch (const UnknownPrinter&) {
        ADD_FAILURE() << "the file should be checked as well as the printer";
    } catch (const Error& error) {
        EXPECT_TRUE(error.description().contains(QStringLiteral("missing.txt")));
    }
}

TEST_F(PrivateSpooler, TellsASpoolerThatCannotBeReachedFromAPrinterThatIsGone)
{
    const QString nowhere = m_work.filePath(QStringLiteral("no-spooler.sock"));
    // Points the library at a socket that does not exist, so the failure is the connection and not
    // the printer's name.
    cupsSetServer(nowhere.toLocal8Bit().constData());
    try {
        RawSpooler().sendFile(QStringLiteral("Front"), QStringLiteral("Receipt"), printFile("A"));
        ADD_FAILURE() << "nothing can have been sent";
    } catch (const UnknownPrinter&) {
        ADD_FAILURE() << "the printer was never asked for";
    } catch (const Error& error) {
        EXPECT_TRUE(error.description().contains(QStringLiteral("print spooler")));
    }
    // Points the library back to the private server, which later tests in this process rely on.
    cupsSetServer(s_socket.toLocal8Bit().constData());
}

} // namespace
} // namespace darvolex::system
