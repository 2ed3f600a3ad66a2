#include "platform/ui/hierarchical_grid.h"

#include "platform/ui/band_delegate.h"
#include "platform/ui/colours.h"
#include "platform/ui/column_widths.h"
#include "platform/values/units.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace darvolex::ui {

namespace {

/// The room that a cell keeps around its text.
constexpr int kCellMargins = 8;

/// Draws the rows of lower levels across the whole width, each level in its own columns.
class GridView : public QTreeView
{
public:
    explicit GridView(QWidget* parent)
        : QTreeView(parent)
    {
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }

    BandDelegate* bands = nullptr;
    /// The strip left of the rows, where a row's branch mark stands; invalid leaves it in the rows' colours.
    QColor selectorColour;

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        if (selectorColour.isValid())
            painter->fillRect(QRect(rect.left(), rect.top(), indentation(), rect.height()), selectorColour);
        QTreeView::drawBranches(painter, rect, index);
    }

    // A lower level's columns may reach beyond the top level's: the view scrolls far enough to show them.
    void updateGeometries() override
    {
        QTreeView::updateGeometries();
        const int content = std::max(header()->length(), m_widestLower);
        horizontalScrollBar()->setRange(0, std::max(0, content - viewport()->width()));
    }

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!bands || !bands->isLower(index)) {
            QTreeView::drawRow(painter, option, index);
            return;
        }
        int depth = 1;
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            ++depth;
        const int left = option.rect.left() - header()->offset();
        drawBranches(painter, QRect(left, option.rect.top(), depth * indentation(), option.rect.height()), index);
        // A band's rows line up under its captions, which start one step further out.
        const bool bandRow = index.parent().isValid() && bands->isBand(index.parent());
        QStyleOptionViewItem row = option;
        row.rect.setLeft(left + (bandRow ? depth - 1 : depth) * indentation());
        if (selectionModel()->isSelected(index))
            row.state |= QStyle::State_Selected;
        else
            row.state &= ~QStyle::State_Selected;
        const int right = bands->paintLower(painter, row, index) + header()->offset();
        if (right > m_widestLower) {
            m_widestLower = right;
            QMetaObject::invokeMethod(const_cast<GridView*>(this), &GridView::updateGeometries, Qt::QueuedConnection);
        }
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeView::focusInEvent(event);
        // Taking the keyboard stands the grid on its first row; it shows that row highlighted, as it shows the
        // row that an arrow key moves to. A click selects the row clicked itself, and a window coming back to the
        // front leaves its rows as they were.
        const bool moved = event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ActiveWindowFocusReason
                           && event->reason() != Qt::PopupFocusReason;
        const QModelIndex current = currentIndex();
        if (moved && current.isValid() && !selectionModel()->isSelected(current))
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

private:
    /// Where the widest lower row painted so far ends, in pixels from the left of the content.
    mutable int m_widestLower = 0;
};

} // namespace

HierarchicalGrid::HierarchicalGrid(QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_view(new GridView(this))
    , m_model(new RecordsetModel(m_layout, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_view, 1);
    m_caption->hide();
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAutoFillBackground(true);

    m_view->setModel(m_model);
    auto* bands = new BandDelegate(m_layout, *m_model, m_view);
    static_cast<GridView*>(m_view)->bands = bands;
    m_view->setItemDelegate(bands);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAllColumnsShowFocus(true);
    styleCurrentRow(m_view);
    m_view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionsMovable(false);
    setFocusProxy(m_view);

    connect(m_view, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        // A row opens onto its bands' rows at once.
        if (m_model->kind(index) == RecordsetModel::Kind::Row)
            for (int band = 0; band < m_model->rowCount(index); ++band)
                m_view->expand(m_model->index(band, 0, index));
    });
    connect(m_view, &QTreeView::activated, this, &HierarchicalGrid::rowOpened);
    connect(m_model, &QAbstractItemModel::modelReset, this, &HierarchicalGrid::applyTopLayout);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_model->moveTo(current))
                    emit activeRowChanged();
            });
}

void HierarchicalGrid::setRecordset(data::Recordset recordset)
{
    m_model->setRecordset(std::move(recordset));
}

const data::Recordset& HierarchicalGrid::recordset() const
{
    return m_model->recordset();
}

void HierarchicalGrid::refresh()
{
    const int active = activeRow();
    m_model->refresh();
    if (active >= 0 && active < m_model->rowCount())
        setActiveRow(active);
}

void HierarchicalGrid::setColumn(const QString& level, const QString& field, GridColumn column)
{
    m_layout.set(level, field, std::move(column));
    // Only the column laid out changes: a grid laid out field by field measures each caption once.
    if (const int shown = m_model->column(field); level.isEmpty() && shown >= 0) {
        applyTopColumn(shown, m_view->fontMetrics().horizontalAdvance(QLatin1Char('0')));
        emit m_model->headerDataChanged(Qt::Horizontal, shown, shown);
        updateGeometry();
    }
    m_view->viewport()->update();
}

void HierarchicalGrid::setBandCaption(const QString& level, const QString& caption)
{
    m_layout.setBandCaption(level, caption);
    m_view->viewport()->update();
}

void HierarchicalGrid::setRowTint(RowTint tint)
{
    m_model->setRowTint(std::move(tint));
}

void HierarchicalGrid::applyTopLayout()
{
    const data::Recordset& set = m_model->recordset();
    const int digitWidth = m_view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < set.columnCount(); ++column)
        applyTopColumn(column, digitWidth);
    emit m_model->headerDataChanged(Qt::Horizontal, 0, std::max(0, set.columnCount() - 1));
    updateGeometry();
}

void HierarchicalGrid::applyTopColumn(int column, int digitWidth)
{
    const GridColumn layout = m_layout.column({}, m_model->recordset().columnName(column));
    m_view->setColumnHidden(column, layout.hidden);
    if (layout.width <= 0)
        return;
    // A caption is never cut; a cell's text may be, and shows whole as its tip. A whole number is never cut either:
    // a running number or a count cut to "..." tells nothing.
    const QString caption = m_model->headerData(column, Qt::Horizontal).toString();
    const int captionWidth = m_view->header()->fontMetrics().horizontalAdvance(caption) + 16;
    int width = std::max(columnPixels(layout.width, digitWidth), widestWholeNumber(column) + kCellMargins);
    // The first column gives the rows' branch marks their room out of its own width.
    if (column == m_view->treePosition() || (m_view->treePosition() < 0 && column == 0))
        width += m_view->rootIsDecorated() ? m_view->indentation() : 0;
    m_view->setColumnWidth(column, std::max(width, captionWidth));
}

int HierarchicalGrid::widestWholeNumber(int column) const
{
    const data::Recordset& set = m_model->recordset();
    if (set.columnType(set.columnName(column)) != data::ColumnType::Integer)
        return 0;
    data::Recordset rows = set.clone();
    qsizetype widest = 0;
    QString text;
    for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
        if (const QString value = rows.value(column).text(); value.size() > widest) {
            widest = value.size();
            text = value;
        }
    return m_view->fontMetrics().horizontalAdvance(text);
}

QSize HierarchicalGrid::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    const int columns =
        m_view->header()->length() + 2 * m_view->frameWidth() + m_view->verticalScrollBar()->sizeHint().width();
    return {std::max(hint.width(), columns), hint.height()};
}

void HierarchicalGrid::setColours(int back, int text)
{
    QPalette colours = m_view->palette();
    colours.setColor(QPalette::Base, colourFromBgr(back));
    colours.setColor(QPalette::Text, colourFromBgr(text));
    m_view->setPalette(colours);
}

void HierarchicalGrid::setRowSelectorColour(int back)
{
    static_cast<GridView*>(m_view)->selectorColour = colourFromBgr(back);
    m_view->viewport()->update();
}

void HierarchicalGrid::setCaption(const QString& caption, int back, int text, int pointSize)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
    QPalette colours = m_caption->palette();
    colours.setColor(QPalette::Window, colourFromBgr(back));
    colours.setColor(QPalette::WindowText, colourFromBgr(text));
    m_caption->setPalette(colours);
    QFont font = m_caption->font();
    font.setPointSize(pointSize);
    m_caption->setFont(font);
}

void HierarchicalGrid::expandAll()
{
    m_view->expandAll();
}

void HierarchicalGrid::collapseAll()
{
    m_view->collapseAll();
}

int HierarchicalGrid::activeRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() && !current.parent().isValid() ? current.row() : -1;
}

void HierarchicalGrid::setActiveRow(int row)
{
    // The view stands on a cell that it shows: on a hidden one, the next arrow key would select the top row.
    int shown = 0;
    while (shown + 1 < m_model->columnCount() && m_view->isColumnHidden(shown))
        ++shown;
    const QModelIndex index = m_model->index(row, shown);
    if (row < 0 || row >= m_model->rowCount()) {
        m_view->selectionModel()->clear();
        return;
    }
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

QString HierarchicalGrid::activeLevel() const
{
    return m_model->level(m_view->currentIndex());
}

} // namespace darvolex::ui
