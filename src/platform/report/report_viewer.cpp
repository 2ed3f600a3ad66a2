/*
 * Shows one page of a finished report at a time in a scroll area, with a bar of buttons for
 * turning pages, zooming, printing and saving. The viewer holds the pages, the current page number
 * and the zoom; the canvas keeps no copy and asks the viewer for them whenever it sizes or paints
 * itself. Changes of report, page or zoom end in refresh(), which brings label, buttons and canvas
 * into line. A resized viewport only refits the canvas, and only for the two zooms that depend on
 * the room.
 */
#include "platform/report/report_viewer.h"

#include "platform/report/report.h"
#include "platform/report/report_pages.h"
#include "platform/ui/busy_pointer.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

namespace darvolex {

namespace {

constexpr auto kFitWidth = "Fit width";
constexpr auto kWholePage = "Whole page";
constexpr int kGap = 12; // pixels of grey round the sheet

/// The sheet: the current page painted at the viewer's scale.
class PageCanvas : public QWidget
{
public:
    explicit PageCanvas(ReportViewer& viewer)
        : m_viewer(viewer)
    {
        setObjectName(QStringLiteral("pageCanvas"));
        setFocusPolicy(Qt::NoFocus);
    }

    void fit()
    {
        const auto& pages = m_viewer.pages();
        // Without pages the size of an A4 sheet stands in, as it does in scale(). At 100% on a 96
        // dpi screen the scale is 0.08: 9924 dots give 794 pixels, and with the gap on both sides
        // the canvas is 818 wide.
        const QSizeF paper = pages ? pages->paperSize() : QSizeF(8.27 * 1200, 11.69 * 1200);
        setFixedSize((paper * m_viewer.scale()).toSize() + QSize(2 * kGap, 2 * kGap));
        // Turning to another page mostly leaves the size as it was, and then setFixedSize() alone
        // brings no repaint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x8a, 0x90, 0x99));
        const auto& pages = m_viewer.pages();
        // Taken back from the widget's size, so it matches what fit() worked out.
        const QRectF sheet(kGap, kGap, width() - 2 * kGap, height() - 2 * kGap);
        // A shadow: the sheet painted over it leaves only 3 pixels showing at the right and
        // bottom.
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        if (!pages || pages->count() == 0) {
            painter.fillRect(sheet, Qt::white);
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        pages->paint(m_viewer.currentPage(), painter, sheet);
    }

private:
    ReportViewer& m_viewer;
};

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

ReportViewer::ReportViewer(QWidget* parent)
    : QWidget(parent)
    , m_first(toolButton(this, "butFirst", QStringLiteral("|◀"), tr("First page (Home)")))
    , m_previous(toolButton(this, "butPrevious", QStringLiteral("◀"), tr("Previous page (Page Up)")))
    , m_next(toolButton(this, "butNext", QStringLiteral("▶"), tr("Next page (Page Down)")))
    , m_last(toolButton(this, "butLast", QStringLiteral("▶|"), tr("Last page (End)")))
    , m_pageLabel(new QLabel(this))
    , m_zoom(new QComboBox(this))
    , m_print(toolButton(this, "butPrint", tr("&Print..."), tr("Print the report (Ctrl+P)")))
    , m_save(toolButton(this, "butSavePdf", tr("Save as P&DF..."), tr("Save the report as a PDF file")))
    , m_scroll(new QScrollArea(this))
    , m_canvas(new PageCanvas(*this))
{
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    m_zoom->addItems({tr(kFitWidth), tr(kWholePage), "50%", "75%", "100%", "125%", "150%", "200%"});
    m_zoom->setToolTip(tr("Zoom"));
    m_scroll->setObjectName(QStringLiteral("scrollPages"));
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->viewport()->installEventFilter(this);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_pageLabel),
          static_cast<QWidget*>(m_next), static_cast<QWidget*>(m_last), static_cast<QWidget*>(m_zoom)})
        bar->addWidget(widget);
    bar->addStretch();
    bar->addWidget(m_print);
    bar->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    // Wraps a target page in a slot. The target is worked out at the click, from the page then
    // shown, and showPage() limits whatever comes out of range.
    const auto go = [this](auto target) { return [this, target] { showPage(target()); }; };
    connect(m_first, &QToolButton::clicked, this, go([] { return 0; }));
    connect(m_previous, &QToolButton::clicked, this, go([this] { return m_page - 1; }));
    connect(m_next, &QToolButton::clicked, this, go([this] { return m_page + 1; }));
    connect(m_last, &QToolButton::clicked, this, go([this] { return m_pages ? m_pages->count() - 1 : 0; }));
    connect(m_zoom, &QComboBox::currentTextChanged, this, [this] { refresh(); });
    // Printing and saving can throw, and an exception must not pass through Qt's signal delivery,
    // hence the guarded connections.
    ui::connectGuarded(m_print, &QToolButton::clicked, this, [this] { print(); });
    ui::connectGuarded(m_save, &QToolButton::clicked, this, [this] { savePdf(); });
    const auto shortcut = [this](const QKeySequence& keys, QToolButton* button) {
        // A key clicks the button instead of calling its action, so it does nothing while
        // refresh() has the button disabled.
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QToolButton::click);
    };
    shortcut(Qt::Key_Home, m_first);
    shortcut(Qt::Key_PageUp, m_previous);
    shortcut(Qt::Key_PageDown, m_next);
    shortcut(Qt::Key_End, m_last);
    shortcut(QKeySequence::Print, m_print);
    setZoom(tr(kFitWidth));
    // "Fit width" is the first entry and so already current: setZoom() signals no change here, and
    // label and buttons still need their first state.
    refresh();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::setReport(const std::shared_ptr<Report>& report)
{
    setPages(report ? report->pages() : nullptr);
}

void ReportViewer::setPages(std::shared_ptr<const ReportPages> pages)
{
    m_pages = std::move(pages);
    // The old page number may lie beyond the end of the new pages.
    m_page = 0;
    refresh();
}

void ReportViewer::showPage(int page)
{
    const int count = m_pages ? m_pages->count() : 0;
    // With 3 pages, -1 becomes 0 and 3 becomes 2. The inner max keeps the upper bound from falling
    // below the lower one when there are no pages, which std::clamp does not allow.
    m_page = std::clamp(page, 0, std::max(count - 1, 0));
    refresh();
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportViewer::setZoom(const QString& zoom)
{
    // The list is not editable, so a text that it lacks changes nothing; a new choice reaches
    // refresh() through the combo box's signal.
    m_zoom->setCurrentText(zoom);
}

double ReportViewer::scale() const
{
    const QSizeF paper = m_pages ? m_pages->paperSize() : QSizeF(8.27 * 1200, 11.69 * 1200);
    // What the sheet may fill: the viewport less the gaps and 2 spare pixels. A viewport 1000 wide
    // leaves 974; less a 16 pixel scroll bar that is 958, so an A4 sheet of 9924 dots gets a scale
    // of about 0.097.
    const QSize room = m_scroll->viewport()->size() - QSize(2 * kGap + 2, 2 * kGap + 2);
    const QString zoom = m_zoom->currentText();
    if (zoom == tr(kFitWidth)) // leaves room for the scroll bar that a tall sheet brings
        return std::max(room.width() - m_scroll->verticalScrollBar()->sizeHint().width(), 100) / paper.width();
    // The smaller ratio makes both sides fit; the floor keeps the scale above zero while the
    // viewport has hardly any size.
    if (zoom == tr(kWholePage))
        return std::max(std::min(room.width() / paper.width(), room.height() / paper.height()), 0.01);
    // "150%" on a 96 dpi screen gives 1.5 * 96 / 1200 = 0.12.
    const double percent = QString(zoom).remove(u'%').toDouble();
    return percent / 100 * logicalDpiX() / ReportPages::kDotsPerInch;
}

void ReportViewer::print()
{
    if (!m_pages || m_pages->count() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true); // the report keeps its own margins
    printer.setDocName(m_pages->title());
    // Set before the dialog opens, so that it starts from the report's own paper.
    printer.setPageLayout(m_pages->pageLayout());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_pages->count());
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

void ReportViewer::printTo(QPrinter& printer)
{
    const ui::BusyPointer busy(Qt::BusyCursor);
    const bool range = printer.printRange() == QPrinter::PageRange;
    // The printer counts pages from 1 and print() from 0: a range of 2 to 4 becomes 1 to 3.
    // Without a range, -1 runs to the last page. Pages must be set before this is called.
    m_pages->print(printer, range ? printer.fromPage() - 1 : 0, range ? printer.toPage() - 1 : -1);
}

void ReportViewer::savePdf()
{
    if (!m_pages)
        return;
    // simplified() turns line breaks and runs of spaces in the title into single spaces.
    const QString suggested = m_pages->title().simplified() + QStringLiteral(".pdf");
    const QString path = ui::saveFileName(tr("Save the report as PDF"), suggested, tr("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return;
    const ui::BusyPointer busy(Qt::BusyCursor);
    m_pages->savePdf(path);
    ui::tellDone(tr("Saved %1").arg(path));
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event)
{
    // The scroll area gets its size only once the frame round the viewer is laid out, and again whenever the
    // clerk resizes it: a sheet fitted to the room follows it there.
    const QString zoom = m_zoom->currentText();
    // A percentage does not depend on the room, so its sheet keeps its size.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize
        && (zoom == tr(kFitWidth) || zoom == tr(kWholePage)))
        static_cast<PageCanvas*>(m_canvas)->fit();
    return QWidget::eventFilter(watched, event);
}

void ReportViewer::refresh()
{
    const int count = m_pages ? m_pages->count() : 0;
    // Without pages this reads "Page 0 of 0".
    m_pageLabel->setText(tr("Page %1 of %2").arg(count ? m_page + 1 : 0).arg(count));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    // On the last of 5 pages m_page is 4, and 5 < 5 turns both buttons off.
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    m_print->setEnabled(count > 0);
    m_save->setEnabled(count > 0);
    static_cast<PageCanvas*>(m_canvas)->fit();
}

} // namespace darvolex
