#pragma once

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace darvolex {

/// One thing painted on a page. Lengths are dots of 1/1200 inch from the paper's top left corner; a text is placed at
/// its base line.
struct PageItem {
    enum class Kind { Text, Line, Fill, Frame, Image };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    int font = -1;
    QRgb colour = 0xff000000;
    double pen = 0;
    /// An image's pixels; shared, so that the many items without one stay small and cheap to move.
    std::shared_ptr<const QImage> image;
    /// A frame that a row stretches to the height of its tallest block.
    bool stretch = false;
};

/// A report laid out into pages; each page is painted on demand, the same way on screen, printer and PDF.
class ReportPages
{
public:
    static constexpr double kDotsPerInch = 1200;
    static constexpr double dotsFromMm(double mm) { return mm * kDotsPerInch / 25.4; }

    ReportPages(QString title, const QPageLayout& page, std::vector<QFont> fonts,
                std::vector<std::vector<PageItem>> pages);

    const QString& title() const { return m_title; }
    int count() const { return static_cast<int>(m_pages.size()); }
    /// The paper, without margins: the report keeps its own.
    const QPageLayout& pageLayout() const { return m_page; }
    /// The paper's size in dots.
    QSizeF paperSize() const;
    const std::vector<PageItem>& items(int page) const { return m_pages.at(page); }

    /// Paints the page into `target`, in the painter's coordinates, scaled to fit it.
    void paint(int page, QPainter& painter, const QRectF& target) const;
    /// Prints pages `from` to `to` (counted from 0, -1 for the last) on a printer or PDF writer.
    void print(QPagedPaintDevice& device, int from = 0, int to = -1) const;
    /// Writes the whole report as a PDF file; throws darvolex::Error naming the file when it cannot be written.
    void savePdf(const QString& path) const;

private:
    QString m_title;
    QPageLayout m_page;
    std::vector<QFont> m_fonts;
    std::vector<std::vector<PageItem>> m_pages;
};

} // namespace darvolex
