/*
 * Keeps one shared report and shows it in a child window whose viewer fills the whole area.
 * handOver() stores a new report and then either reloads the open window or opens one, whose
 * constructor does the loading; both ways end in reload(), which reads the shared pointer.
 */
#include "reports/viewer_window.h"

#include "platform/report/report.h"
#include "platform/report/report_pages.h"
#include "platform/report/report_viewer.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/window_host.h"
#include "reports/selection_frame.h"

#include <QVBoxLayout>

namespace darvolex::reports {

ViewerWindow::ViewerWindow(QWidget* parent)
    : QWidget(parent)
    , m_viewer(new ReportViewer(this))
{
    setObjectName("frmCrystalReport");
    m_viewer->setObjectName("CRViewer1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewer);
    reload();
    useReportKeys(*this, [this] { ui::closeChild(this); });
}

std::shared_ptr<Report>& ViewerWindow::Report()
{
    static std::shared_ptr<darvolex::Report> report;
    return report;
}

void ViewerWindow::reload()
{
    ui::BusyPointer busy;
    // An empty pointer is replaced by a new report, so that setReport() and the title below have
    // an object to work on.
    if (!Report())
        Report() = std::make_shared<darvolex::Report>();
    m_viewer->setReport(Report());
    // The window is named for the report that it shows, so that the office's Window menu tells it apart.
    setWindowTitle(Report()->pages()->title().trimmed());
}

void handOver(std::shared_ptr<Report> report)
{
    {
        ui::BusyPointer busy;
        report->pages();
    }
    ViewerWindow::Report() = std::move(report);
    if (ViewerWindow* open = ui::defaultInstance<ViewerWindow>()) {
        open->reload();
        ui::focusWindow(open);
        return;
    }
    ui::openDefault<ViewerWindow>();
}

} // namespace darvolex::reports
