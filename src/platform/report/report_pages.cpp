/*
 * Paints laid-out pages by one route for screen, printer and PDF. paint() maps report dots onto a
 * target rectangle and lets an ItemPainter draw the page's items; print() calls it for each wanted
 * page of a paged device, and savePdf() runs print() on a PDF writer. The pages themselves do not
 * change while they are painted: what changes is kept in the painter and in helpers made anew for
 * each page.
 */
#include "platform/report/report_pages.h"

#include "platform/values/error.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace darvolex {

namespace {

/// The fonts as the device needs them: the painter's scale already enlarges text, so sizes are taken back by it.
std::vector<QFont> fontsFor(const std::vector<QFont>& fonts, const QPaintDevice& device)
{
    std::vector<QFont> scaled = fonts;
    // Qt turns points into units by the device's resolution, while a page counts 1200 units to the
    // inch. At 96 dpi the factor is 12.5: a 10 point font becomes 125 points, and 125 * 96 / 72
    // gives about 167 units, the same as 10 * 1200 / 72.
    const double factor = ReportPages::kDotsPerInch / device.logicalDpiY();
    for (QFont& font : scaled)
        font.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

/// Paints items, changing the painter's font and pen only when an item needs another: a PDF records each change.
class ItemPainter
{
public:
    ItemPainter(QPainter& painter, const std::vector<QFont>& fonts)
        : m_painter(painter)
        , m_fonts(fonts)
    {
    }

    void paint(const PageItem& item)
    {
        switch (item.kind) {
        case PageItem::Kind::Text:
            if (std::exchange(m_font, item.font) != item.font)
                m_painter.setFont(m_fonts[item.font]);
            pen(item.colour, 1, Qt::SquareCap);
            m_painter.drawText(item.rect.topLeft(), item.text);
            break;
        case PageItem::Kind::Line:
            pen(item.colour, item.pen, Qt::FlatCap);
            m_painter.drawLine(item.rect.topLeft(), item.rect.topRight());
            break;
        case PageItem::Kind::Fill:
            m_painter.fillRect(item.rect, QColor::fromRgba(item.colour));
            break;
        case PageItem::Kind::Frame:
            pen(item.colour, item.pen, Qt::SquareCap);
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(item.rect);
            break;
        case PageItem::Kind::Image:
            m_painter.drawImage(item.rect, *item.image);
            break;
        }
    }

private:
    /// A solid pen; one is made only when it differs from the last, which most texts share.
    void pen(QRgb colour, double width, Qt::PenCapStyle cap)
    {
        const Pen wanted{colour, width, cap};
        if (std::exchange(m_pen, wanted) != wanted)
            m_painter.setPen(QPen(QColor::fromRgba(colour), width, Qt::SolidLine, cap));
    }

    struct Pen {
        QRgb colour = 0;
        double width = -1; // no pen set yet
        Qt::PenCapStyle cap = Qt::SquareCap;
        bool operator==(const Pen&) const = default;
    };

    QPainter& m_painter;
    const std::vector<QFont>& m_fonts;
    int m_font = -1;
    Pen m_pen;
};

} // namespace

ReportPages::ReportPages(QString title, const QPageLayout& page, std::vector<QFont> fonts,
                         std::vector<std::vector<PageItem>> pages)
    : m_title(std::move(title))
    , m_page(page)
    , m_fonts(std::move(fonts))
    , m_pages(std::move(pages))
{
}

QSizeF ReportPages::paperSize() const
{
    const QSizeF inches = m_page.fullRect(QPageLayout::Inch).size();
    return inches * kDotsPerInch;
}

void ReportPages::paint(int page, QPainter& painter, const QRectF& target) const
{
    const QSizeF paper = paperSize();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / paper.width(), target.height() / paper.height());
    painter.fillRect(QRectF(QPointF(), paper), Qt::white);
    const std::vector<QFont> fonts = fontsFor(m_fonts, *painter.device());
    // Made for this page alone: restore() below takes back the font and pen that it remembers
    // having set.
    ItemPainter items(painter, fonts);
    for (const PageItem& item : this->items(page))
        items.paint(item);
    painter.restore();
}

void ReportPages::print(QPagedPaintDevice& device, int from, int to) const
{
    // With 5 pages, both -1 and 9 become 4.
    if (to < 0 || to >= count())
        to = count() - 1;
    // Has to come before the painter, which starts the first page with the layout it finds.
    device.setPageLayout(m_page);
    QPainter painter(&device);
    if (!painter.isActive())
        throw Error(QStringLiteral("The report \"%1\" cannot be printed: the printer does not start.").arg(m_title),
                    "Report");
    // Device dots for each report dot: 0.5 on a 600 dpi printer, 1 on the writer that savePdf()
    // sets up.
    const double scale = device.logicalDpiX() / kDotsPerInch;
    const QRectF target(QPointF(), paperSize() * scale);
    for (int page = from; page <= to; ++page) {
        // The painter opens on a page already, so a new one is started only between two pages and
        // no blank one follows the last.
        if (page > from)
            device.newPage();
        paint(page, painter, target);
    }
}

void ReportPages::savePdf(const QString& path) const
{
    // QSaveFile writes aside and replaces the target only in commit(): when print() throws, a file
    // already there keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("The PDF file %1 cannot be written: %2").arg(path, file.errorString()), "Report");
    {
        // The writer ends with this block, so that it is done with the file before the commit.
        QPdfWriter writer(&file);
        writer.setResolution(static_cast<int>(kDotsPerInch));
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Darvolex"));
        print(writer);
    }
    if (!file.commit())
        throw Error(QStringLiteral("The PDF file %1 cannot be written: %2").arg(path, file.errorString()), "Report");
}

} // namespace darvolex
