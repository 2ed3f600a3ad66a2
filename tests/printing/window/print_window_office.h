#pragma once

#include "platform/system/spooler.h"
#include "printing/window/print_window.h"
#include "support/clerk_session.h"
#include "support/job_builder.h"
#include "support/office.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace darvolex::printing::test {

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
class PrintWindowOffice : public darvolex::test::OnBothEngines
{
protected:
    PrintWindowOffice();
    ~PrintWindowOffice() override;

    /// A job of branch KL opened today, with its declarant and station and `items` goods lines.
    void store(const QString& jobNo, const QString& declarant = "D1", const QString& station = "W01", int items = 2,
               const QString& branch = "KL");
    /// The stored print count of a job of the branch; -1 for Null.
    int storedCount(const QString& jobNo) const;
    /// Ticks or unticks a row of the job list as the clerk does in the grid.
    void tick(PrintWindow& window, int row, bool ticked = true) const;
    /// The job numbers of a list, in its order.
    static QStringList jobNumbers(data::Recordset rows);

    std::unique_ptr<PrintWindow> openWindow(int copyIndex = 0);

    darvolex::test::Office office;
    darvolex::test::ClerkSession clerk{office};
    data::Connection jobs;
    data::Connection master;
    QTemporaryDir folder;
    std::shared_ptr<FakeSpooler> spooler = std::make_shared<FakeSpooler>();
};

} // namespace darvolex::printing::test
