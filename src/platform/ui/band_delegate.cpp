/*
 * Paints the lower levels of a grid as small tables of their own: a band row serves as the header
 * and the rows under it as its body. paintLower() picks the painter for either kind. Both start
 * their columns at bandIndent() and take each width from widthOf(), and both skip hidden columns,
 * which is what keeps cells under their captions. A change to the steps in one has to be made in
 * the other.
 */
#include "platform/ui/band_delegate.h"
#include "platform/ui/column_widths.h"

#include "platform/ui/recordset_model.h"

#include <QFontMetrics>
#include <QPainter>

namespace darvolex::ui {

namespace {

constexpr int kDefaultWidthTwips = 1200;
constexpr int kPadding = 4;

/// Where a band's columns begin: after its caption.
int bandIndent(const QStyleOptionViewItem& option, const QString& caption)
{
    // The caption is measured in bold because paintBand() draws it so. The padding is one part
    // before the caption and two after it: a caption of 50 pixels puts the first column at 62.
    QFont bold = option.font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 3 * kPadding;
}

} // namespace

// Layout and model are kept by reference, so both must outlive the delegate.
BandDelegate::BandDelegate(const GridLayout& layout, const RecordsetModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_layout(layout)
    , m_model(model)
{
}

int BandDelegate::widthOf(const QString& level, const QString& field, const QFontMetrics& metrics) const
{
    const GridColumn column = m_layout.column(level, field);
    // A width of zero or less counts as not set.
    const int twips = column.width > 0 ? column.width : kDefaultWidthTwips;
    // A caption is never cut.
    const int caption = metrics.horizontalAdvance(column.caption.isEmpty() ? field : column.caption);
    // The wider of the two wins: a caption of 60 pixels makes the column 68 wide even where the
    // layout's width comes to 50.
    return std::max(columnPixels(twips, metrics.horizontalAdvance(QLatin1Char('0'))), caption + 2 * kPadding);
}

bool BandDelegate::isLower(const QModelIndex& index) const
{
    // Rows of the top level are those with an empty level name; a band counts as lower whatever
    // its level.
    return isBand(index) || !m_model.level(index).isEmpty();
}

bool BandDelegate::isBand(const QModelIndex& index) const
{
    return m_model.kind(index) == RecordsetModel::Kind::Band;
}

int BandDelegate::paintLower(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The painters below change pen and font, which the caller gets back as they were.
    painter->save();
    const int right = isBand(index) ? paintBand(painter, option, index) : paintRow(painter, option, index);
    painter->restore();
    return right;
}

int BandDelegate::paintBand(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette& palette = option.palette;
    // The band's caption, then its column captions, as a header of its own.
    const QModelIndex firstRow = m_model.index(0, 0, index);
    const QString level = m_model.level(index);
    QRect cell = option.rect;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->fillRect(option.rect, palette.button());
    painter->setPen(palette.buttonText().color());
    const QString caption = m_model.data(index).toString();
    painter->drawText(cell.adjusted(kPadding, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    cell.setLeft(cell.left() + bandIndent(option, caption));
    painter->setFont(option.font);
    // The columns come from the first row under the band, or from the band itself when it has no
    // rows.
    const QStringList fields = firstRow.isValid() ? m_model.fields(firstRow) : m_model.fields(index);
    for (const QString& field : fields) {
        const GridColumn column = m_layout.column(level, field);
        if (column.hidden)
            continue;
        cell.setWidth(widthOf(level, field, option.fontMetrics));
        painter->setPen(palette.mid().color());
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
        painter->setPen(palette.buttonText().color());
        painter->drawText(cell.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          column.caption.isEmpty() ? field : column.caption);
        // right() is the last pixel inside the cell, so the next one begins a pixel further: left
        // 100 and width 68 lead to 168. After the last column this is the end that the method
        // returns.
        cell.moveLeft(cell.right() + 1);
    }
    return cell.left();
}

int BandDelegate::paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString level = m_model.level(index);
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant back = m_model.data(index, Qt::BackgroundRole);
    // Selection goes before the model's own colours, here and for the pen below, so that text and
    // background stay a matching pair.
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else if (back.isValid())
        painter->fillRect(option.rect, back.value<QColor>());
    const QVariant fore = m_model.data(index, Qt::ForegroundRole);
    painter->setPen(selected         ? option.palette.highlightedText().color()
                    : fore.isValid() ? fore.value<QColor>()
                                     : option.palette.text().color());
    const QStringList fields = m_model.fields(index);
    const QStringList texts = m_model.cells(index);
    QRect cell = option.rect;
    // Lower rows line up under their band's column captions.
    cell.setLeft(cell.left() + bandIndent(option, m_model.data(index.parent()).toString()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const GridColumn column = m_layout.column(level, fields[i]);
        if (column.hidden)
            continue;
        cell.setWidth(widthOf(level, fields[i], option.fontMetrics));
        // value() yields an empty text when a row has fewer cells than fields. The padding taken
        // off here is what the drawing rectangle loses on both sides.
        const QString text = option.fontMetrics.elidedText(texts.value(i), Qt::ElideRight, cell.width() - 2 * kPadding);
        painter->drawText(cell.adjusted(kPadding, 0, -kPadding, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        cell.moveLeft(cell.right() + 1);
    }
    return cell.left();
}

QSize BandDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Keeps a row at least as high as a line of the font plus the padding.
    return {size.width(), std::max(size.height(), option.fontMetrics.height() + kPadding)};
}

} // namespace darvolex::ui
