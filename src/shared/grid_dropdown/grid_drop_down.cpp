/*
 * Serves as the item delegate of one grid column and gives its cells a drop-down list of codes.
 * Attach ties grid, rows and column together and builds the list view; createEditor records the
 * open editor and its cell, on which the list functions then work. The current row of m_rows is
 * the shared selection: typing, keys and clicks move it, and CommitListValue copies it into the
 * editor. A row's number in m_listModel must equal its position in m_rows. The grid's model
 * receives a value only through setModelData, when the editor is committed.
 */
#include "shared/grid_dropdown/grid_drop_down.h"

#include "platform/ui/colours.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/values/error.h"
#include "shared/grid_dropdown/list_placement.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>

namespace darvolex::grid_dropdown {

namespace {

// List widths and heights are given in twips: a column of 1300 becomes 86 pixels, the fraction
// dropped.
constexpr int kTwipsPerPixel = 15;

using Op = data::Condition::Op;

// The first row whose field passes the condition, as a bookmark of the whole list; none when no row does, or when
// the text cannot be compared with the field at all (letters for a numeric code).
std::optional<data::Bookmark> firstRow(const data::Recordset& rows, const QString& field, Op op, const QString& text)
{
    // The filter goes on a clone, so the caller's rows stay complete and keep their position.
    data::Recordset search = rows.clone();
    try {
        search.setFilter({{field, op, text}});
    } catch (const Error&) {
        return std::nullopt;
    }
    if (search.isEmpty())
        return std::nullopt;
    return search.bookmark();
}

} // namespace

GridDropDown::GridDropDown(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_listModel(new QStandardItemModel(this))
{
}

// Detach comes first so that the grid's view lets go of this delegate. The list is a child of the
// grid's window, not of this object, and has to be deleted here.
GridDropDown::~GridDropDown()
{
    Detach();
    delete m_list;
}

bool GridDropDown::Attach(ui::HierarchicalGrid* mainGrid, data::Recordset rows, const QString& column,
                          std::vector<ListColumn> listColumns)
{
    // An object already in use gives its old column back before the new arguments are tested, so a
    // refused Attach leaves it detached.
    if (attached())
        Detach();
    if (!mainGrid || column.isEmpty() || !mainGrid->recordset().hasColumn(column))
        return false;
    m_grid = mainGrid;
    m_rows = std::move(rows);
    m_column = column;
    m_listColumns = std::move(listColumns);
    // Without a column list, each field of the rows is shown under its own name.
    if (m_listColumns.empty())
        for (int index = 0; index < m_rows.columnCount(); ++index)
            m_listColumns.push_back({m_rows.columnName(index), m_rows.columnName(index)});
    QTreeView* view = mainGrid->view();
    // The view's general delegate is remembered because the column delegate takes its place;
    // painting, size hints and other mouse events are passed on to it, so the cells look and act
    // like their neighbours.
    m_base = view->itemDelegate();
    view->setItemDelegateForColumn(mainGrid->recordset().columnIndex(column), this);

    // The list is made anew each time, since another grid may sit in another window. As a child of
    // the window rather than of the grid it can reach beyond the grid's edges.
    delete m_list;
    m_list = new QTreeView(mainGrid->window());
    m_list->setObjectName(mainGrid->objectName() + "." + column + ".list");
    m_list->setModel(m_listModel);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui::styleCurrentRow(m_list);
    // The clerk keeps typing in the cell while the list is open: a click on the list must not take the keyboard.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->installEventFilter(this);
    m_listViewport = m_list->viewport();
    m_list->hide();
    // Arrow keys and typing use the model's rows even while the list is hidden, so it has to be
    // filled before the first DropDown.
    fillList();
    return true;
}

void GridDropDown::Detach()
{
    if (m_grid) {
        const int column = m_grid->recordset().columnIndex(m_column);
        // The column is cleared only if this delegate still holds it; one that was set afterwards
        // stays. With nullptr the column falls back to the view's general delegate.
        if (column >= 0 && m_grid->view()->itemDelegateForColumn(column) == this)
            m_grid->view()->setItemDelegateForColumn(column, nullptr);
    }
    m_grid = nullptr;
    m_rows = {};
}

void GridDropDown::CloseUp()
{
    HideDropDown();
}

void GridDropDown::setMaxDropDownItems(int items)
{
    if (items > 0)
        m_maxItems = items;
}

bool GridDropDown::isDroppedDown() const
{
    return m_list && m_list->isVisible();
}

bool GridDropDown::IsCellDropDown(const QModelIndex& cell) const
{
    // The model is compared first because kind and level are then asked about this cell, which
    // must belong to that model.
    if (!m_grid || !cell.isValid() || cell.model() != m_grid->model())
        return false;
    const ui::RecordsetModel& model = *m_grid->model();
    return model.kind(cell) == ui::RecordsetModel::Kind::Row && model.level(cell).isEmpty()
           && cell.column() == m_grid->recordset().columnIndex(m_column);
}

// With DataFieldToDisplay set, the cell shows one field and stores another; without it,
// DataFieldList serves as both. Searching and committing work on the shown one.
QString GridDropDown::searchField() const
{
    return DataFieldToDisplay.isEmpty() ? DataFieldList : DataFieldToDisplay;
}

// Display and write values are this one lookup run in opposite directions: with "Code" stored and
// "Name" shown, "US" could become "United States" and go back again. Without a display field the
// value passes through unchanged, whether the list has it or not. With one, a value that no row
// matches gives a default Value.
Value GridDropDown::mapValue(const Value& value, const QString& matchField, const QString& resultField) const
{
    if (DataFieldToDisplay.isEmpty() || value.isNull())
        return value;
    const auto row = firstRow(m_rows, matchField, Op::Equal, value.text());
    if (!row)
        return {};
    // Reading through a clone leaves the list's current row where the clerk put it.
    data::Recordset found = m_rows.clone();
    found.moveToBookmark(*row);
    return found.value(resultField);
}

Value GridDropDown::GetDisplayValue(const Value& stored) const
{
    return mapValue(stored, DataFieldList, DataFieldToDisplay);
}

Value GridDropDown::GetWriteValue(const Value& shown) const
{
    return mapValue(shown, DataFieldToDisplay, DataFieldList);
}

QAbstractItemDelegate* GridDropDown::base() const
{
    return m_base ? m_base.data() : nullptr;
}

void GridDropDown::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (base())
        base()->paint(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
    // A locked cell offers no list, so it shows no arrow.
    if (!IsCellDropDown(index) || !(index.flags() & Qt::ItemIsEditable))
        return;
    QStyleOptionButton arrow;
    arrow.rect = buttonRect(option.rect);
    arrow.state = QStyle::State_Enabled;
    arrow.palette = option.palette;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

QSize GridDropDown::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return base() ? base()->sizeHint(option, index) : QStyledItemDelegate::sizeHint(option, index);
}

// Painting and the click test share this rectangle, so the arrow reacts where it is drawn. In a
// cell 20 pixels high whose right edge is 99, it is 16 wide, starts at 83 and sits 2 below the
// top.
QRect GridDropDown::buttonRect(const QRect& cell) const
{
    const int side = std::min(cell.height(), 16);
    return {cell.right() - side, cell.top() + (cell.height() - side) / 2, side, side};
}

QWidget* GridDropDown::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(m_column);
    editor->setFrame(false);
    // Typing stops at the defined size of the grid's column; a size of 0 sets no limit.
    if (const int size = m_grid->recordset().definedSize(m_column); size > 0)
        editor->setMaxLength(size);
    QAction* button =
        editor->addAction(QApplication::style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    auto* self = const_cast<GridDropDown*>(this);
    connect(button, &QAction::triggered, self, &GridDropDown::toggle);
    // textEdited comes only from the clerk's own input, not from setText, so the text that
    // typedAhead completes does not call it again.
    connect(editor, &QLineEdit::textEdited, self, &GridDropDown::typedAhead);
    // The view can destroy the editor at any time, and the list must not stay open or keep a focus
    // proxy without it. Naming self as the context ends the connection together with the delegate.
    connect(editor, &QObject::destroyed, self, [self] {
        if (self->m_list) {
            self->m_list->hide();
            self->m_list->setFocusProxy(nullptr);
        }
    });
    m_editor = editor;
    m_editedCell = index;
    return editor;
}

void GridDropDown::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QLineEdit*>(editor)->setText(GetDisplayValue(index.data(Qt::EditRole).toString()).text());
}

void GridDropDown::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, GetWriteValue(static_cast<QLineEdit*>(editor)->text()).text(), Qt::EditRole);
}

void GridDropDown::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool GridDropDown::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    // A press on the arrow opens the editor and the list in one go; any other event goes to the
    // view's own delegate.
    const bool onButton = event->type() == QEvent::MouseButtonPress && IsCellDropDown(index)
                          && buttonRect(option.rect).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!onButton)
        return base() ? base()->editorEvent(event, model, option, index) : false;
    m_grid->view()->setCurrentIndex(index);
    m_grid->view()->edit(index);
    // This form of edit returns nothing, so success shows in what createEditor recorded. Where the
    // view refuses to edit the cell, no list opens.
    if (m_editor && m_editedCell == index)
        DropDown();
    return true;
}

void GridDropDown::toggle()
{
    if (isDroppedDown())
        HideDropDown();
    else
        DropDown();
}

void GridDropDown::fillList()
{
    m_listModel->clear();
    QStringList captions;
    for (const ListColumn& column : m_listColumns)
        captions << column.caption;
    // clear also removes the header and the columns, which is why captions and widths are set
    // again at each fill.
    m_listModel->setHorizontalHeaderLabels(captions);
    // Walking a clone leaves the current row of m_rows alone, and adding the rows in order gives
    // each the same number as its position.
    data::Recordset reading = m_rows.clone();
    for (reading.moveFirst(); !reading.atEnd(); reading.moveNext()) {
        QList<QStandardItem*> cells;
        for (const ListColumn& column : m_listColumns)
            cells << new QStandardItem(reading.text(column.field));
        m_listModel->appendRow(cells);
    }
    for (std::size_t index = 0; index < m_listColumns.size(); ++index)
        m_list->setColumnWidth(int(index), m_listColumns[index].width / kTwipsPerPixel);
}

void GridDropDown::DropDown()
{
    if (!m_list || !m_editor)
        return;
    // The list is filled before it is placed, because its natural height depends on the number of
    // rows.
    fillList();
    PositionDropDown();
    // A click walks up from the list to the first parent that takes the focus, the form's frame in the work area,
    // and the cell would leave edit mode before the release picks the row. With the editor as the list's focus
    // proxy the walk finds the focus already there and stops.
    m_list->setFocusProxy(m_editor);
    // FindListRow returns false when there are no rows, and the list then stays hidden.
    m_list->setVisible(FindListRow(false));
}

void GridDropDown::HideDropDown()
{
    if (!isDroppedDown())
        return;
    // The keyboard goes back to the cell before the list disappears; with no editor left, the
    // grid's view takes it.
    if (m_editor)
        m_editor->setFocus();
    else
        m_grid->view()->setFocus();
    m_list->hide();
}

// Columns of 1300 and 3500 twips make 86 + 233 = 319 pixels, plus the frame, plus a scroll bar if
// there are more rows than m_maxItems. An empty list still gets the height of one row.
QSize GridDropDown::naturalSize() const
{
    m_list->ensurePolished();
    // The frame, and a pixel each side for the row borders that the style draws.
    const int frame = 2 * m_list->frameWidth() + 2;
    const int count = m_listModel->rowCount();
    const int shown = std::min(count, m_maxItems);
    int width = frame;
    for (const ListColumn& column : m_listColumns)
        width += column.width / kTwipsPerPixel;
    if (count > m_maxItems)
        width += m_list->verticalScrollBar()->sizeHint().width();
    const int row = std::max(count > 0 ? m_list->sizeHintForRow(0) : 0, m_list->fontMetrics().height() + 4);
    return {width, frame + m_list->header()->sizeHint().height() + std::max(shown, 1) * row};
}

void GridDropDown::PositionDropDown()
{
    QTreeView* view = m_grid->view();
    const QModelIndex cell = m_editedCell;
    if (!cell.isValid())
        return;
    // Scrolling comes first, since the cell's rectangle is read afterwards and moves with it.
    view->scrollTo(cell);
    QWidget* window = m_list->parentWidget();
    const QSize natural = naturalSize();
    // A positive Width or Height overrides the natural size, each independently of the other.
    const QSize wanted(Width > 0 ? int(Width / kTwipsPerPixel) : natural.width(),
                       Height > 0 ? int(Height / kTwipsPerPixel) : natural.height());
    const QRect grid(view->viewport()->mapTo(window, QPoint(0, 0)), view->viewport()->size());
    m_list->setGeometry(placeList(grid, view->visualRect(cell), wanted, window->size()));
    m_list->raise();
}

// Tells whether there is a list to stand in, not whether the text was found: without a match the
// first row becomes current and the result is still true. A whole match is tried before a
// beginning, so typing "A" finds "A" even if "AB" is listed earlier.
bool GridDropDown::FindListRow(bool partial)
{
    if (!m_editor || !IsCellDropDown(m_editedCell) || m_rows.isEmpty())
        return false;
    const QString text = m_editor->text();
    auto row = firstRow(m_rows, searchField(), Op::Equal, text);
    if (!row && partial)
        row = firstRow(m_rows, searchField(), Op::StartsWith, text);
    if (row)
        m_rows.moveToBookmark(*row);
    else
        m_rows.moveFirst();
    const QModelIndex current = m_listModel->index(m_rows.position(), 0);
    m_list->setCurrentIndex(current);
    m_list->scrollTo(current);
    return true;
}

// Changes the editor's text only; the grid keeps its old value until the view commits the editor.
void GridDropDown::CommitListValue()
{
    if (!m_editor || !m_rows.hasCurrent())
        return;
    m_editor->setText(m_rows.text(searchField()));
    m_editor->selectAll();
}

void GridDropDown::step(int rows)
{
    if (m_rows.isEmpty())
        return;
    // A step past either end stops at the last or first row: from position 3 of 5 rows, a page of
    // 7 ends at 4.
    m_rows.moveTo(std::clamp(m_rows.position() + rows, 0, m_rows.count() - 1));
    const QModelIndex current = m_listModel->index(m_rows.position(), 0);
    m_list->setCurrentIndex(current);
    m_list->scrollTo(current);
}

void GridDropDown::typedAhead()
{
    // After Backspace or Delete nothing is completed, or the character just erased would come
    // straight back.
    if (!FindListRow(true) || !autoEdit || m_erasing)
        return;
    // Read before the commit, because setText moves the caret to the end.
    const int caret = m_editor->cursorPosition();
    CommitListValue();
    // What the clerk typed stays; the completed rest is selected, so that the next key replaces it.
    const int typed = int(m_editor->text().size());
    // The length is negative, so the selection runs backwards and the caret stays behind the typed
    // part: "US" completed to "USD" gives a start of 3 and a length of -1, which selects "D".
    m_editor->setSelection(typed, caret - typed);
}

// Returns true when the key has been dealt with here; on false the base class moves on to the
// neighbouring cell.
bool GridDropDown::leaveGrid(bool forward)
{
    // Between rows Tab goes to the same cell of the next one; past the last row (or before the first) it takes the
    // value and goes on to the window's next control, so that the keyboard never gets stuck in the grid.
    QTreeView* view = m_grid->view();
    const QModelIndex beyond = forward ? view->indexBelow(m_editedCell) : view->indexAbove(m_editedCell);
    if (beyond.isValid())
        return false;
    QWidget* next = forward ? view->nextInFocusChain() : view->previousInFocusChain();
    auto reachable = [&](const QWidget* widget) {
        return widget != m_grid && !m_grid->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus)
               && widget->isEnabled() && widget->isVisible();
    };
    // The focus chain is a ring, so coming back to the view means that no other control can take
    // the focus.
    while (next != view && !reachable(next))
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    if (next == view)
        return false;
    QLineEdit* editor = m_editor;
    // Committing comes before closing, while the editor still holds its text. The focus is set
    // last, because closing an editor can hand it back to the view.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// True swallows the key, false leaves it to the base class. Enter is taken only while the list is
// open; otherwise it finishes the edit as in any other cell.
bool GridDropDown::cellKey(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!isDroppedDown())
            return false;
        CommitListValue();
        HideDropDown();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        HideDropDown();
        return leaveGrid(key->key() == Qt::Key_Tab);
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    // Lines the current row up with the text in the cell, so that a step starts from the code
    // shown there and not from an older selection.
    FindListRow(false);
    if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
        if (!isDroppedDown())
            return false;
        HideDropDown();
        CommitListValue();
        return true;
    }
    // A page is one row less than the list shows, so one row stays in sight as a guide; it is
    // never less than 1, so the key still moves with a limit of 1.
    const int page = std::max(m_maxItems - 1, 1);
    QScrollBar* across = m_list->horizontalScrollBar();
    switch (key->key()) {
    case Qt::Key_Down:
        step(1);
        break;
    case Qt::Key_Up:
        step(-1);
        break;
    case Qt::Key_PageDown:
        step(page);
        break;
    case Qt::Key_PageUp:
        step(-page);
        break;
    case Qt::Key_Right:
        across->setValue(across->value() + across->singleStep());
        break;
    default:
        across->setValue(across->value() - across->singleStep());
        break;
    }
    // Moves take effect in the cell at once, even with the list closed, so the clerk can go
    // through the codes without opening it.
    CommitListValue();
    return true;
}

bool GridDropDown::eventFilter(QObject* watched, QEvent* event)
{
    // The list's viewport is known by its address alone: its events also arrive while the list is being destroyed,
    // and only a press or a release, which never come then, looks at the list.
    if (watched == m_listViewport) {
        const bool press = event->type() == QEvent::MouseButtonPress;
        if ((!press && event->type() != QEvent::MouseButtonRelease) || !m_list)
            return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (press) {
            // A pick takes both a press and a release over a row; dragging in from the header or
            // from empty space chooses nothing.
            m_pressedOverRow = m_list->indexAt(at).isValid();
            return true;
        }
        const QModelIndex row = m_list->indexAt(at);
        if (m_pressedOverRow && row.isValid() && !m_rows.isEmpty()) {
            // The list's row number is used directly as a position in m_rows, which holds because
            // fillList adds the rows in their order.
            m_rows.moveTo(row.row());
            CommitListValue();
            HideDropDown();
        }
        return true;
    }
    // The view installs the delegate as event filter on its editors, which is how the keys typed
    // in the cell arrive here.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        m_erasing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        if (cellKey(key))
            return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

// The set needs at least two columns, the second being the description, whose field name is taken
// from the set. The object has no QObject parent, so the returned pointer is its sole owner and
// must be kept for as long as the grid should offer the list.
std::unique_ptr<GridDropDown> codeDropDown(ui::HierarchicalGrid* grid, const data::Recordset& codes,
                                           const QString& column, const QString& listName, const QString& secondCaption)
{
    auto dropDown = std::make_unique<GridDropDown>();
    dropDown->Attach(grid, codes, column, {{"CODE", "Code", 1300}, {codes.columnName(1), secondCaption, 3500}});
    dropDown->DataFieldList = "Code";
    // Attach names the list after the grid and the column, so the caller's name can only be set
    // afterwards.
    dropDown->list()->setObjectName(listName);
    return dropDown;
}

} // namespace darvolex::grid_dropdown
