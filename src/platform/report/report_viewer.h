#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace darvolex {

class Report;
class ReportPages;

/// Shows a report page by page, zoomed as the clerk likes, and prints it or saves it as PDF.
class ReportViewer : public QWidget
{
    Q_OBJECT

public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    /// Lays the report out (a failure throws, and the viewer keeps what it showed) and shows its first page.
    void setReport(const std::shared_ptr<Report>& report);
    void setPages(std::shared_ptr<const ReportPages> pages);
    const std::shared_ptr<const ReportPages>& pages() const { return m_pages; }

    int currentPage() const { return m_page; }
    void showPage(int page);
    /// A zoom of the list: "Fit width", "Whole page" or a percentage such as "100%".
    void setZoom(const QString& zoom);
    /// Screen pixels for each dot of the page at the current zoom.
    double scale() const;

    /// Asks for a printer and prints the pages chosen there.
    void print();
    void printTo(QPrinter& printer);
    /// Asks for a file name and saves the report there as PDF.
    void savePdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    std::shared_ptr<const ReportPages> m_pages;
    int m_page = 0;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QLabel* m_pageLabel;
    QComboBox* m_zoom;
    QToolButton* m_print;
    QToolButton* m_save;
    QScrollArea* m_scroll;
    QWidget* m_canvas;
};

} // namespace darvolex
