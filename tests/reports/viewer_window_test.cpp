/*
 * Checks how a report is handed to the viewer window and who keeps it. handOver() makes a report
 * the current one, and the default window instance shows its pages and title. The report is held
 * by shared pointer apart from the window, so the window can be deleted and opened again without
 * losing it.
 */
#include "platform/report/report.h"
#include "platform/report/report_pages.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/window_host.h"
#include "report_fixture.h"
#include "reports/viewer_window.h"

#include <QFile>
#include <QTemporaryDir>

namespace darvolex::test {
namespace {

using reports::ViewerWindow;

class ViewerWindowTest : public ReportTest
{
protected:
    // Writes the text to a numbered file, layout1.rpt, then layout2.rpt, so a second layout
    // doesn't overwrite the first. The file is closed before Report::open() because buffered text
    // might otherwise not be on disk yet.
    std::shared_ptr<Report> layout(const QString& text)
    {
        const QString path = folder.filePath(QString("layout%1.rpt").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        return Report::open(path);
    }

    // The directory and the layouts in it are removed when the fixture is destroyed.
    QTemporaryDir folder;

private:
    int m_files = 0;
};

TEST_P(ViewerWindowTest, OpensOnAnEmptyReportBeforeAnyHandOver)
{
    ViewerWindow& window = ui::openDefault<ViewerWindow>();
    EXPECT_TRUE(window.windowTitle().isEmpty());
    ASSERT_NE(ViewerWindow::Report(), nullptr);
    ASSERT_NE(window.viewer()->pages(), nullptr);
    // Even an empty report has one page.
    EXPECT_EQ(window.viewer()->pages()->count(), 1);
}

TEST_P(ViewerWindowTest, AHandOverToAnOpenViewerReplacesItsReportInTheSameWindow)
{
    reports::handOver(std::make_shared<Report>());
    ViewerWindow* first = ui::defaultInstance<ViewerWindow>();
    ASSERT_NE(first, nullptr);

    auto second = std::make_shared<Report>();
    reports::handOver(second);
    EXPECT_EQ(ui::defaultInstance<ViewerWindow>(), first);
    EXPECT_EQ(ViewerWindow::Report(), second);
    EXPECT_EQ(first->viewer()->pages(), second->pages());
}

TEST_P(ViewerWindowTest, TheReportOutlivesTheWindow)
{
    auto report = std::make_shared<Report>();
    reports::handOver(report);
    // Deleting the window must leave the current report in place, so that the next openDefault()
    // shows the same pages with no new hand-over.
    delete ui::defaultInstance<ViewerWindow>();
    EXPECT_EQ(ViewerWindow::Report(), report);
    ViewerWindow& again = ui::openDefault<ViewerWindow>();
    EXPECT_EQ(again.viewer()->pages(), report->pages());
}

// The viewer takes the title of the report that it shows, and the next report's in its place.
TEST_P(ViewerWindowTest, IsNamedForTheReportThatItShows)
{
    reports::handOver(layout("title \"Daily Job File\"\npage A4 portrait\n"));
    ViewerWindow* window = ui::defaultInstance<ViewerWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Daily Job File");
    reports::handOver(layout("title \"Cargo Manifest\"\npage A4 portrait\n"));
    EXPECT_EQ(window->windowTitle(), "Cargo Manifest");
}

DARVOLEX_ON_BOTH_ENGINES(ViewerWindowTest);

} // namespace
} // namespace darvolex::test
