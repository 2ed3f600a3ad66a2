/*
 * Prints through a real CUPS spooler started for the tests to a listener that plays the printer,
 * and compares what arrives with what the window previewed, reported and counted. Each printing
 * test swaps the recording spooler that openWithSelected installs for a raw one before it clicks
 * Print. The last test leaves the window out and asks choosePrinter directly, first without
 * printers and then against servers that do not answer.
 */
#include "platform/system/private_spooler.h"
#include "print_window_office.h"

#include "platform/ui/picture_button.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <sys/un.h>

// The whole road from the print window to a printer: the private spooler of the tests hands the form to a raw
// printer on the loopback.

namespace darvolex::printing::test {
namespace {

// The bases are built in this order and destroyed in reverse, so the private spooler exists for
// the whole life of the office and its windows.
class PrintToSpooler : public system::PrivateSpooler, public PrintWindowOffice
{
protected:
    PrintToSpooler()
        : PrintWindowOffice(darvolex::test::Engine::Sqlite)
    {
    }
};

TEST_F(PrintToSpooler, ThePrinterReceivesExactlyTheFormThatThePreviewShows)
{
    ASSERT_TRUE(QFile::exists(s_socket)) << "the private spooler did not start";
    system::Listener printer;
    // The queue must bear the name that the window's printer chooser answers with, "Counter1".
    addQueue("Counter1", printer.port());
    // The slash cannot stand in a file name, so this number also tries how the print file is
    // named.
    store("J/1");
    auto window = openWithSelected({"J/1"});
    window->setSpooler(std::make_shared<system::RawSpooler>());
    ui::Script script;
    QTest::mouseClick(window->form().button("butPreview"), Qt::LeftButton);
    ASSERT_EQ(window->previewFiles().size(), 1);
    QFile previewed(window->previewFiles().at(0));
    ASSERT_TRUE(previewed.open(QIODevice::ReadOnly));
    // The previewed bytes are taken before printing and serve as the measure for what the printer
    // receives.
    const QByteArray form = previewed.readAll();
    previewed.close();
    // A zero byte in the form makes the comparison below tell whether the data travels as raw
    // bytes instead of as text that ends at the first zero.
    ASSERT_TRUE(form.contains('\0'));

    QTest::mouseClick(window->form().button("butPrint"), Qt::LeftButton);
    EXPECT_EQ(printer.receive(), form);
    EXPECT_EQ(shown(script), "Documents has been sent to printer!");
    EXPECT_EQ(storedCount("J/1"), 1);
    EXPECT_TRUE(printFiles().isEmpty());
}

// Pages beyond the job's give the printer nothing: the first document that it receives is the form printed after them.
TEST_F(PrintToSpooler, PagesBeyondTheJobsReachNoPrinter)
{
    ASSERT_TRUE(QFile::exists(s_socket));
    system::Listener printer;
    addQueue("Counter1", printer.port());
    store("J1", "D1", "W01", 1);
    auto window = openWithSelected({"J1"});
    window->setSpooler(std::make_shared<system::RawSpooler>());
    // Writes the page range into the first selected row, prints and returns the messages of this
    // print alone, as each call has a Script of its own. It needs a job that is still selected.
    const auto printPages = [&](int first, int last) {
        data::Recordset& selected = window->selectedJobs();
        selected.moveFirst();
        selected.setValue("SNo", first);
        selected.setValue("ENo", last);
        selected.update();
        ui::Script script;
        QTest::mouseClick(window->form().button("butPrint"), Qt::LeftButton);
        return shown(script);
    };
    // The job has one page, so a range from 3 to 999 holds none of it. The count stays Null, read
    // as -1, and the job remains selected for the second print.
    EXPECT_EQ(printPages(3, 999), "Nothing to print: job J1 has 1 page. | No Document has been printed!");
    EXPECT_EQ(storedCount("J1"), -1);
    EXPECT_TRUE(printFiles().isEmpty());
    ASSERT_EQ(window->selectedJobs().count(), 1);

    EXPECT_EQ(printPages(1, 999), "Documents has been sent to printer!");
    const QByteArray received = printer.receive();
    EXPECT_TRUE(received.contains("J1") && received.contains('\0')) << received.left(40).toStdString();
    EXPECT_EQ(storedCount("J1"), 1);
}

TEST_F(PrintToSpooler, APrinterThatIsGoneIsNamedAndNothingIsCounted)
{
    ASSERT_TRUE(QFile::exists(s_socket));
    store("J1");
    auto window = openWithSelected({"J1"}, 1);
    window->setSpooler(std::make_shared<system::RawSpooler>());
    // This replaces the chooser that openWithSelected installed. Index 1 asks for two copies, and
    // the message about the name is expected twice before the closing one.
    window->setPrinterChooser([] { return PrinterChoice{"Gone", 1}; });
    ui::Script script;
    QTest::mouseClick(window->form().button("butPrint"), Qt::LeftButton);
    EXPECT_EQ(shown(script), "The Printer Name you typed wasn't recognized. | The Printer Name you typed wasn't "
                             "recognized. | No Document has been printed!");
    EXPECT_EQ(storedCount("J1"), -1);
    EXPECT_EQ(window->selectedJobs().count(), 1);
    EXPECT_TRUE(printFiles().isEmpty());
}

TEST_F(PrintToSpooler, SaysWhetherNoPrinterIsInstalledOrThePrintServiceCannotBeReached)
{
    ASSERT_TRUE(QFile::exists(s_socket));
    // The queues are deleted while the spooler still answers, so the empty list means no printers
    // and not a failed connection.
    for (const QString& name : system::installedPrinters().names)
        ASSERT_TRUE(lpadmin({"-x", name}));
    {
        ui::Script script;
        EXPECT_FALSE(choosePrinter(nullptr));
        EXPECT_EQ(shown(script), "No printer is installed.");
    }
    // A spooler that was never started, one that stopped and left its socket behind, and CUPS_SERVER naming a
    // loopback port where nothing listens.
    const QString dead = m_work.filePath("stopped.sock");
    {
        // bind() creates the socket file and close() leaves it in place, so the path exists but
        // nobody accepts a connection on it.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, dead.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(socket);
    }
    // The listener lives just as long as the lambda runs. Its port was free to bind a moment ago,
    // and nothing listens there once the lambda has returned.
    const int closedPort = [] {
        const system::Listener listener;
        return listener.port();
    }();
    const QString closed = QString("127.0.0.1:%1").arg(closedPort);
    for (const QString& server : {m_work.filePath("no-spooler.sock"), dead, closed}) {
        SCOPED_TRACE(server.toStdString());
        qputenv("CUPS_SERVER", server.toLocal8Bit());
        cupsSetServer(nullptr); // read again from CUPS_SERVER, as at the office's start
        ui::Script script;
        EXPECT_FALSE(choosePrinter(nullptr));
        EXPECT_EQ(shown(script), QString("The print service at %1 cannot be reached, so no printer can be chosen. "
                                         "Check that the print service (CUPS) is running and, if it runs on another "
                                         "computer, that this one can reach it over the network.")
                                     .arg(server)
                                     .toStdString());
    }
    // The loop changed both the environment and the CUPS library's own setting, so both are
    // pointed back at the private spooler for whatever runs next in this process.
    qputenv("CUPS_SERVER", s_socket.toLocal8Bit());
    cupsSetServer(s_socket.toLocal8Bit().constData());
}

} // namespace
} // namespace darvolex::printing::test
