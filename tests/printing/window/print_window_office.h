#pragma once

#include "platform/system/spooler.h"
#include "platform/ui/messages.h"
#include "printing/window/print_window.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace darvolex::printing::test {

/// The messages shown so far, one line.
std::string shown(const ui::Script& script);

/// A spooler that keeps what it is given; a printer named in `refused` takes nothing.
class FakeSpooler : public system::Spooler
{
public:
    struct Document {
        QString printer;
        QString name;
        QByteArray bytes;
    };

    void sendFile(const QString& printer, const QString& documentName, const QString& path) override;

    std::vector<Document> documents;
    /// Sends that fail, by their place among all sends (0 for the first).
    std::vector<int> failing;
    int sends = 0;
};

/// Branch KL's office with the clerk at work, a declarant D1 and the station W01, and the print window's report
/// folder in a temporary folder of its own.
class PrintWindowOffice
{
protected:
    explicit PrintWindowOffice(darvolex::test::Engine engine);
    ~PrintWindowOffice();

    /// A job of branch KL opened today, with its declarant and station and `items` goods lines.
    void store(const QString& jobNo, const QString& declarant = "D1", const QString& station = "W01", int items = 2,
               const QString& branch = "KL");
    /// The stored print count of a job of the branch; -1 for Null.
    int storedCount(const QString& jobNo) const;
    /// Ticks or unticks a row of the job list as the clerk does in the grid.
    void tick(PrintWindow& window, int row, bool ticked = true) const;
    /// The job numbers of a list, in its order.
    static QStringList jobNumbers(data::Recordset rows);

    /// The window with its list read; it prints `copyIndex` + 1 copies on "Counter1" through `spooler`.
    std::unique_ptr<PrintWindow> openWindow(int copyIndex = 0);
    /// The window with these jobs listed and selected in this order.
    std::unique_ptr<PrintWindow> openWithSelected(const QStringList& jobNos, int copyIndex = 0);
    /// The print files in the report folder.
    QStringList printFiles() const;

    darvolex::test::Office office;
    darvolex::test::ClerkSession clerk{office};
    data::Connection jobs;
    data::Connection master;
    QTemporaryDir folder;
    std::shared_ptr<FakeSpooler> spooler = std::make_shared<FakeSpooler>();
};

class PrintWindowSuite : public darvolex::test::OnBothEngines, public PrintWindowOffice
{
protected:
    PrintWindowSuite()
        : PrintWindowOffice(GetParam())
    {
    }
};

} // namespace darvolex::printing::test
