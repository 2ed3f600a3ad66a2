#pragma once

#include <QWidget>

#include <memory>

namespace darvolex {
class Report;
class ReportViewer;
} // namespace darvolex

namespace darvolex::reports {

/// frmCrystalReport: the one window in which every report of the module is shown.
class ViewerWindow : public QWidget
{
    Q_OBJECT

public:
    /// Shows the report held in Report(), an empty one when none has been handed over yet.
    explicit ViewerWindow(QWidget* parent = nullptr);

    /// The report that the window shows; it outlives the window until a report form replaces it.
    static std::shared_ptr<darvolex::Report>& Report();

    /// Shows Report() again, as it stands now.
    void reload();

    ReportViewer* viewer() const { return m_viewer; }
    QSize sizeHint() const override { return {900, 680}; }

private:
    ReportViewer* m_viewer;
};

/// Hands a finished report to the viewer: lays it out first (a failure throws and changes nothing), then stores it
/// in Report() and opens the viewer, or shows it in the open one and brings that forward.
void handOver(std::shared_ptr<darvolex::Report> report);

} // namespace darvolex::reports
