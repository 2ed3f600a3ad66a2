/*
 * Builds the office in which the print window is tested and records what the window sends to a
 * printer. The constructor fills the database with a branch, its staff, a station and a tariff
 * code; tests then store jobs, open a window, search and tick rows through the grid's model. The
 * outcome is read from the spooler's documents, the stored print count and the files left in the
 * report folder. Jobs must be stored before openWithSelected, which searches once and takes its
 * row numbers from that listing.
 */
#include "print_window_office.h"

#include "db/schema.h"
#include "platform/system/component_folder.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "shared/list_window/list_frame.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace darvolex::printing::test {

void FakeSpooler::sendFile(const QString& printer, const QString& documentName, const QString& path)
{
    // The place is used up even when the send fails: with failing = {1} the first send is kept,
    // the second throws and the third, at place 2, is kept again.
    const int place = sends++;
    if (std::ranges::find(failing, place) != failing.end())
        throw Error(QStringLiteral("The printer is out of paper"), "Spooler");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("No print file ") + path, "Spooler");
    // Keeping the bytes instead of the path lets a test compare a document after its print file is
    // gone.
    documents.push_back({printer, documentName, file.readAll()});
}

PrintWindowOffice::PrintWindowOffice(darvolex::test::Engine engine)
    : office(engine)
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
    system::setComponentFolder(folder.path());
    db::addBranch(master, "KL");
    master.execute("UPDATE SMKPARA SET SHOW_TODAY_JOBS = 0 WHERE BRANCH = 'KL'");
    master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL, NRIC) VALUES ('D1', 'AMINAH', 'L2', '8001')");
    master.execute("INSERT INTO STAFF (CODE, NAME, LEVEL, NRIC) VALUES ('D2', 'LIM', 'L1', '7901')");
    master.execute("INSERT INTO STATION (CODE, DESC1, K2_LINE1) VALUES ('W01', 'PORT KLANG', 'KASTAM')");
    master.execute("INSERT INTO TARIFF (TC_CODE) VALUES ('0101.10 100')");
}

PrintWindowOffice::~PrintWindowOffice()
{
    // This runs before the members are destroyed, so the setting no longer names the temporary
    // folder when that folder is deleted.
    system::setComponentFolder({});
}

void PrintWindowOffice::store(const QString& jobNo, const QString& declarant, const QString& station, int items,
                              const QString& branch)
{
    // The invoice total agrees with the lines written below: two items at 100 each make 200.
    office::JobRows job = darvolex::test::job(jobNo, branch).invoice("MYR", 100.0 * items, 1);
    for (int i = 1; i <= items; ++i)
        job.item({.description = QStringLiteral("GOODS %1").arg(i), .tariffCode = "0101.10 100", .amount = 100});
    job.write(jobs);
    // The rows must exist before they can be updated, so this follows write(). An empty declarant
    // is stored as Null, not as empty text.
    jobs.execute("UPDATE C2DTLS SET DECLARANT = ?, SEND_STATION = ?, REC_AMT = 0, WEIGHT = 1, VOLUME = 1 WHERE "
                 "JOB_NO = ? AND BRANCH = ?",
                 {declarant.isEmpty() ? Value() : Value(declarant), station, jobNo, branch});
    jobs.execute("UPDATE C2ITEM SET DUTY_EXP = 0, SPEC_EXP = 0, METHOD = 'E' WHERE JOB_NO = ? AND BRANCH = ?",
                 {jobNo, branch});
}

int PrintWindowOffice::storedCount(const QString& jobNo) const
{
    const Value count = jobs.scalar("SELECT NOOFCOPIES FROM JOBFILE WHERE JOB_NO = ? AND BRANCH = 'KL'", {jobNo});
    return count.isNull() ? -1 : count.integer();
}

void PrintWindowOffice::tick(PrintWindow& window, int row, bool ticked) const
{
    ui::RecordsetModel* model = window.form().SSUltraGrid1->model();
    const QModelIndex cell = model->index(row, window.jobListing().columnIndex("Print"));
    // A refused tick ends just this helper, as a fatal assertion does; the calling test runs on.
    ASSERT_TRUE(model->setData(cell, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

QStringList PrintWindowOffice::jobNumbers(data::Recordset rows)
{
    // The walk moves the cursor, so it runs on a clone and not on the list handed in.
    data::Recordset ordered = rows.clone();
    QStringList numbers;
    for (ordered.moveFirst(); ordered.hasCurrent(); ordered.moveNext())
        numbers << ordered.text("Job_No");
    return numbers;
}

std::unique_ptr<PrintWindow> PrintWindowOffice::openWindow(int copyIndex)
{
    auto window = std::make_unique<PrintWindow>();
    window->setSpooler(spooler);
    window->setPrinterChooser([copyIndex] { return PrinterChoice{"Counter1", copyIndex}; });
    return window;
}

std::unique_ptr<PrintWindow> PrintWindowOffice::openWithSelected(const QStringList& jobNos, int copyIndex)
{
    auto window = openWindow(copyIndex);
    QTest::mouseClick(window->form().butSearch, Qt::LeftButton);
    const QStringList listed = jobNumbers(window->jobListing());
    for (const QString& jobNo : jobNos)
        tick(*window, static_cast<int>(listed.indexOf(jobNo)));
    // A job can be ticked without being selected, for example one without a declarant; the count
    // catches that before the test goes on.
    EXPECT_EQ(window->selectedJobs().count(), jobNos.size());
    return window;
}

std::string shown(const ui::Script& script)
{
    return script.texts().join(" | ").toStdString();
}

QStringList PrintWindowOffice::printFiles() const
{
    // A Report folder that was never created lists as empty too, just like one whose files were
    // removed.
    return QDir(folder.filePath("Report")).entryList(QDir::Files, QDir::Name);
}

} // namespace darvolex::printing::test
