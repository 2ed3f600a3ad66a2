/*
 * Works a ReportViewer the way a clerk does, with clicks, keys, zoom choices and saving, and
 * checks the page shown and the files written. The fixture renders a report of 150 jobs and shows
 * the viewer before each test. Saved and printed files are read back as text with pdftotext, and a
 * ui::Script answers the save dialogs and records the messages. Widgets are found by their object
 * names, so those names are part of what the tests rely on.
 */
#include "layout_fixture.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/messages.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace darvolex::test {
namespace {

class Viewer : public LayoutTest
{
public:
    void SetUp() override
    {
        LayoutTest::SetUp();
        std::vector<std::vector<Value>> rows;
        // Numbers are padded to four digits so that no job is part of another: J0001 occurs in no
        // other number, whereas J1 would be found in J10.
        for (int at = 1; at <= 150; ++at)
            rows.push_back({QStringLiteral("J%1").arg(at, 4, 10, QChar(u'0'))});
        inputs.rows = table({"Job_No"}, std::move(rows));
        viewer.setPages(render("title \"Jobs\"\ninclude \"Heading.inc\"\ntable\n  column \"Job\" \"{Job_No}\"\n"));
        viewer.resize(900, 700);
        viewer.show();
    }

    QString pageText() const { return viewer.findChild<QLabel*>("lblPage")->text(); }
    void click(const char* name) { QTest::mouseClick(viewer.findChild<QToolButton*>(name), Qt::LeftButton); }

    // The last argument, "-", makes pdftotext write to its standard output. If the program cannot
    // run, the text is empty and the searches for expected words fail.
    static QString pdfText(const QString& path)
    {
        QProcess process;
        process.start("pdftotext", {"-layout", path, "-"});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    ReportViewer viewer;
};

TEST_F(Viewer, PagesThroughTheReport)
{
    const int count = viewer.pages()->count();
    // With three pages or more, butLast still has somewhere to go after butNext has reached page
    // two.
    ASSERT_GE(count, 3);
    EXPECT_EQ(pageText(), QStringLiteral("Page 1 of %1").arg(count));
    EXPECT_FALSE(viewer.findChild<QToolButton*>("butPrevious")->isEnabled());
    click("butNext");
    EXPECT_EQ(pageText(), QStringLiteral("Page 2 of %1").arg(count));
    click("butLast");
    // currentPage counts from zero while the label counts from one.
    EXPECT_EQ(viewer.currentPage(), count - 1);
    EXPECT_FALSE(viewer.findChild<QToolButton*>("butNext")->isEnabled());
    // The window has to be active before the key is sent, since Qt ties keyboard focus and
    // shortcuts to the active window.
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(&viewer, Qt::Key_Home);
    EXPECT_EQ(viewer.currentPage(), 0);
}

TEST_F(Viewer, ZoomsTheSheet)
{
    viewer.setZoom("100%");
    // Only the ratio is checked, so the test does not depend on what 100% comes to on a given
    // screen.
    const double actual = viewer.scale();
    viewer.setZoom("200%");
    EXPECT_DOUBLE_EQ(viewer.scale(), 2 * actual);
    viewer.setZoom("Whole page");
    const QSize sheet = viewer.findChild<QWidget*>("pageCanvas")->size();
    EXPECT_LE(sheet.height(), viewer.findChild<QWidget*>("scrollPages")->height());
}

TEST_F(Viewer, FitsTheSheetToTheRoomAsTheFrameResizes)
{
    // Inside a frame, the scroll area is sized only after the viewer is shown and laid out.
    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    // Declared after the frame, so it is destroyed first and leaves its parent; otherwise the
    // frame would delete an object on the stack.
    ReportViewer inner;
    layout->addWidget(&inner);
    inner.setPages(viewer.pages());
    const auto sheet = [&] { return inner.findChild<QWidget*>("pageCanvas")->width(); };
    const auto room = [&] { return inner.findChild<QScrollArea*>("scrollPages")->viewport()->width(); };
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // Lets the pending resize and layout events run before the widths are measured.
    QTest::qWait(0);
    // No zoom was chosen, so the sheet has to follow the room: with 800 pixels it must be wider
    // than 600 and at most 800.
    EXPECT_GT(sheet(), room() * 3 / 4);
    EXPECT_LE(sheet(), room());
    frame.resize(500, 700);
    QTest::qWait(0);
    EXPECT_GT(sheet(), room() * 3 / 4);
    EXPECT_LE(sheet(), room());
    inner.setZoom("100%");
    const int actual = sheet();
    frame.resize(1200, 700);
    QTest::qWait(0);
    EXPECT_EQ(sheet(), actual); // a chosen percentage keeps its size
}

TEST_F(Viewer, SavesAsPdfWhereTheClerkSays)
{
    ui::Script script;
    // Only one path is given, so the second click on butSavePdf finds no answer and counts as
    // cancelled. J0150 is the last row, which shows that the file holds the report to its end.
    script.savePath(m_folder.filePath("jobs.pdf"));
    click("butSavePdf");
    EXPECT_TRUE(pdfText(m_folder.filePath("jobs.pdf")).contains("J0150"));
    click("butSavePdf"); // cancelled: nothing is written, nothing is said
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(script.doneLines(), QStringList{"Saved " + m_folder.filePath("jobs.pdf")});
    // The second dialog opens where the first saved, offering the report's title as the name.
    ASSERT_EQ(script.saveStarts().size(), 2);
    EXPECT_EQ(script.saveStarts().at(1), m_folder.filePath("Jobs.pdf"));
}

TEST_F(Viewer, SaysWhenThePdfCannotBeWritten)
{
    ui::Script script;
    script.savePath("/nonexistent/folder/jobs.pdf");
    click("butSavePdf");
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts().front().contains("/nonexistent/folder/jobs.pdf"))
        << script.texts().front().toStdString();
    EXPECT_EQ(script.doneLines(), QStringList());
}

TEST_F(Viewer, PrintsTheChosenPages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath("printed.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    // Qt counts print pages from one, so this is the second page alone. J0001 is on the first page
    // and must be missing, yet the page still names the full page count.
    printer.setFromTo(2, 2);
    viewer.printTo(printer);
    const QString text = pdfText(m_folder.filePath("printed.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of %1").arg(viewer.pages()->count())));
    EXPECT_FALSE(text.contains("J0001"));
    // pdftotext ends each page with a form feed, so one means a single page was printed.
    EXPECT_EQ(text.count(u'\f'), 1);
}

} // namespace
} // namespace darvolex::test
