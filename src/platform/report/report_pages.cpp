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
    const double factor = ReportPages::kDotsPerInch / device.logicalDpiY();
    for (QFont& font : scaled)
        font.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

void paintItem(QPainter& painter, const PageItem& item, const std::vector<QFont>& fonts)
{
    switch (item.kind) {
    case PageItem::Kind::Text:
        painter.setFont(fonts[item.font]);
        painter.setPen(QColor::fromRgba(item.colour));
        painter.drawText(item.rect.topLeft(), item.text);
        break;
    case PageItem::Kind::Line:
        painter.setPen(QPen(QColor::fromRgba(item.colour), item.pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(item.rect.topLeft(), item.rect.topRight());
        break;
    case PageItem::Kind::Fill:
        painter.fillRect(item.rect, QColor::fromRgba(item.colour));
        break;
    case PageItem::Kind::Frame:
        painter.setPen(QPen(QColor::fromRgba(item.colour), item.pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
        break;
    case PageItem::Kind::Image:
        painter.drawImage(item.rect, item.image);
        break;
    }
}

} // namespace

ReportPages::ReportPages(QString title, QPageLayout page, std::vector<QFont> fonts,
                         std::vector<std::vector<PageItem>> pages)
    : m_title(std::move(title))
    , m_page(std::move(page))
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
    for (const PageItem& item : items(page))
        paintItem(painter, item, fonts);
    painter.restore();
}

void ReportPages::print(QPagedPaintDevice& device, int from, int to) const
{
    if (to < 0 || to >= count())
        to = count() - 1;
    device.setPageLayout(m_page);
    QPainter painter(&device);
    if (!painter.isActive())
        throw Error(QStringLiteral("The report \"%1\" cannot be printed: the printer does not start.").arg(m_title),
                    "Report");
    const double scale = device.logicalDpiX() / kDotsPerInch;
    const QRectF target(QPointF(), paperSize() * scale);
    for (int page = from; page <= to; ++page) {
        if (page > from)
            device.newPage();
        paint(page, painter, target);
    }
}

void ReportPages::savePdf(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("The PDF file %1 cannot be written: %2").arg(path, file.errorString()), "Report");
    {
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
