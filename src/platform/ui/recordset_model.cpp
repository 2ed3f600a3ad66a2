/*
 * Offers a recordset and its chapters to a Qt tree view as alternating levels: rows, under each
 * row one band per chapter, and under each band that chapter's rows. An index carries a pointer to
 * the node that contains it, and childNode() makes the nodes as they are asked for and keeps them
 * until the next reset. Reading moves a node's set to the wanted row and puts it back afterwards;
 * setData() and moveTo() leave it there. Captions, formats, colours and the right to edit come
 * from the layout.
 */
#include "platform/ui/recordset_model.h"

#include "platform/ui/colours.h"
#include "platform/ui/guard.h"
#include "platform/ui/recordset_position.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/units.h"

#include <QColor>
#include <QRegularExpression>

namespace darvolex::ui {

/// What stands under a parent index: a level's rows (the set), or one row's bands (the set and that row).
struct RecordsetModel::Node {
    // Tells what the children are: Row for the rows of a set, Band for the chapters of one row.
    Kind holds;
    data::Recordset set;
    QString level;
    // Only for bands: the row of the set that owns them.
    int row = -1;
    Node* parent = nullptr;
    // The place, within the parent node, of the item under which this node hangs.
    int rowInParent = -1;
    // Holds only the rows and bands asked for so far. Indexes keep raw pointers to these nodes, so
    // a node must neither move nor go before a model reset.
    std::map<int, std::unique_ptr<Node>> children;
};

namespace {

using data::Recordset;

QStringList fieldsOf(const Recordset& set)
{
    QStringList names;
    for (int column = 0; column < set.columnCount(); ++column)
        names << set.columnName(column);
    return names;
}

// Null and columns without a format show their plain text.
QString formatted(const Value& value, const QString& format)
{
    if (format.isEmpty() || value.isNull())
        return value.text();
    if (value.isDate())
        return formatDate(value, format);
    return formatNumber(value, format.toStdString());
}

/// What the clerk typed, as a value of the column's type; blank is Null.
Value typed(data::ColumnType type, const QString& text)
{
    // In a text or memo column a blank entry is kept as typed instead of becoming Null.
    if (text.trimmed().isEmpty() && type != data::ColumnType::Text && type != data::ColumnType::Memo)
        return {};
    switch (type) {
    case data::ColumnType::Number:
    case data::ColumnType::Integer:
        return toNumber(text);
    case data::ColumnType::Date:
        if (const std::optional<Moment> moment = parseMoment(text))
            return *moment;
        // Thrown before anything is written; setData() then cancels the update.
        throw ConversionError(QStringLiteral("\"%1\" is not a date.").arg(text), "Grid");
    default:
        return text;
    }
}

// Keeps a grid row one line high: a text "Broken", line break, "seal" shows as "Broken ...".
QString firstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end) + QStringLiteral(" ...");
}

} // namespace

RecordsetModel::RecordsetModel(const GridLayout& layout, QObject* parent)
    : QAbstractItemModel(parent)
    , m_layout(layout)
{
    // Even without data there has to be a top node, since index() and rowCount() use it unchecked.
    setRecordset({});
}

RecordsetModel::~RecordsetModel() = default;

void RecordsetModel::setRecordset(data::Recordset recordset)
{
    // Replacing the top node frees the whole tree of nodes to which the views' indexes point, so
    // it must happen inside the reset.
    beginResetModel();
    m_root = std::move(recordset);
    m_top = std::make_unique<Node>(Node{Kind::Row, m_root, QString()});
    // Another set may have as many columns under other names, which the size test in topColumn()
    // would not notice. This makes it rebuild.
    m_topRevision = -1;
    endResetModel();
}

void RecordsetModel::setRowTint(RowTint tint)
{
    m_tint = std::move(tint);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// Drops every node, so that changed rows and chapters are read anew. Views lose their open
// branches and selection with the reset.
void RecordsetModel::refresh()
{
    setRecordset(m_root);
}

// Gives the node that contains the index, not the one below it; that one comes from childNode().
// Null for an invalid index.
RecordsetModel::Node* RecordsetModel::nodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

// Finds or makes the node below one item: a row leads to its bands, a band to the rows of its
// chapter. If making it throws, the empty entry stays in the map and the next call tries again.
RecordsetModel::Node* RecordsetModel::childNode(Node* node, int row) const
{
    auto& child = node->children[row];
    if (!child) {
        if (node->holds == Kind::Row) {
            child = std::make_unique<Node>(Node{Kind::Band, node->set, node->level, row, node, row});
        } else {
            KeepPosition keep(node->set);
            // A chapter belongs to the row on which its set stands, so the set must stand on the
            // owner before the chapter is opened.
            node->set.moveTo(node->row);
            const QString chapter = node->set.chapterNames().value(row);
            child = std::make_unique<Node>(Node{Kind::Row, node->set.chapter(chapter), chapter, -1, node, row});
        }
    }
    return child.get();
}

RecordsetModel::Kind RecordsetModel::kind(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    return node ? node->holds : Kind::Row;
}

// A row answers with the name of its own level, empty at the top; a band with the chapter it
// introduces.
QString RecordsetModel::level(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    if (!node)
        return {};
    return node->holds == Kind::Row ? node->level : node->set.chapterNames().value(index.row());
}

QModelIndex RecordsetModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0)
        return {};
    Node* container = parent.isValid() ? childNode(nodeOf(parent), parent.row()) : m_top.get();
    return createIndex(row, column, container);
}

// Row 2 in band 1 of top row 5 lies in a node with rowInParent 1, so its parent is item 1 of the
// band node. That node has rowInParent 5, which leads to top row 5, and the top node has no
// parent.
QModelIndex RecordsetModel::parent(const QModelIndex& child) const
{
    const Node* node = nodeOf(child);
    if (!node || !node->parent)
        return {};
    return createIndex(node->rowInParent, 0, node->parent);
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's custom only the first column has children.
    if (parent.column() > 0)
        return 0;
    try {
        const Node* container = parent.isValid() ? childNode(nodeOf(parent), parent.row()) : m_top.get();
        return container->holds == Kind::Row ? container->set.count() : container->set.chapterCount();
    } catch (const std::exception&) {
        // A set that can no longer be read counts as having no rows, since an exception must not
        // pass through the view.
        return 0;
    }
}

bool RecordsetModel::hasChildren(const QModelIndex& parent) const
{
    // A row has one band for each chapter of its level: the view asks of every row, and asking makes no node for it.
    const Node* node = nodeOf(parent);
    // The root and the bands take the usual way through rowCount(), which opens a band's chapter.
    if (!node || node->holds != Kind::Row || parent.column() > 0)
        return QAbstractItemModel::hasChildren(parent);
    return node->set.chapterCount() > 0 && columnCount() > 0;
}

int RecordsetModel::columnCount(const QModelIndex&) const
{
    // The same for all levels: a lower row puts its whole text into the first column.
    return m_root.columnCount();
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= m_root.columnCount())
        return {};
    const QString field = m_root.columnName(section);
    if (role == Qt::DisplayRole) {
        const QString caption = m_layout.column({}, field).caption;
        return caption.isEmpty() ? field : caption;
    }
    return {};
}

// For a row the fields of its own set, for a band those of the chapter below it, which this opens.
// The index has to be valid.
QStringList RecordsetModel::fields(const QModelIndex& index) const
{
    Node* node = nodeOf(index);
    return node && node->holds == Kind::Row ? fieldsOf(node->set) : fieldsOf(childNode(node, index.row())->set);
}

int RecordsetModel::column(const QString& field) const
{
    return m_root.columnIndex(field);
}

bool RecordsetModel::isTick(const Recordset& set, const QString& field)
{
    return set.columnType(field) == data::ColumnType::Boolean;
}

// The format is applied before the cut to one line.
QString RecordsetModel::cellText(const QString& level, const Recordset& set, const QString& field) const
{
    return firstLine(formatted(set.value(field), m_layout.column(level, field).format));
}

// Keeps the layout of the top columns, because flags() needs it for cell after cell. It is rebuilt
// when the layout's revision or the number of columns changes, and the returned reference holds
// until then.
const GridColumn& RecordsetModel::topColumn(int column) const
{
    if (m_topRevision != m_layout.revision() || int(m_topColumns.size()) != m_root.columnCount()) {
        m_topColumns.clear();
        for (int each = 0; each < m_root.columnCount(); ++each)
            m_topColumns.push_back(m_layout.column({}, m_root.columnName(each)));
        m_topRevision = m_layout.revision();
    }
    return m_topColumns[size_t(column)];
}

// After a failure the list ends with the cells read so far, so it may be shorter than fields();
// lowerRowTip() checks both lengths for that reason.
QStringList RecordsetModel::cells(const QModelIndex& index) const
{
    Node* node = nodeOf(index);
    if (!node || node->holds != Kind::Row)
        return {};
    QStringList texts;
    try {
        KeepPosition keep(node->set);
        node->set.moveTo(index.row());
        for (const QString& field : fieldsOf(node->set))
            texts << cellText(node->level, node->set, field);
    } catch (const std::exception&) {
    }
    return texts;
}

QString RecordsetModel::lowerRowTip(const QModelIndex& index) const
{
    // A lower row is drawn in fixed widths that may cut a long error text; its tip shows every shown cell whole.
    const QString level = this->level(index);
    const QStringList names = fields(index);
    const QStringList texts = cells(index);
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < texts.size(); ++i) {
        const GridColumn column = m_layout.column(level, names[i]);
        if (!column.hidden && !texts[i].trimmed().isEmpty())
            lines << (column.caption.isEmpty() ? names[i] : column.caption) + QStringLiteral(": ") + texts[i];
    }
    return lines.join(QLatin1Char('\n'));
}

// The tint function reads the set where it stands, so the set is moved to the row first. No value
// leaves the colour to the column.
std::optional<int> RecordsetModel::tintOf(Node* node, int row) const
{
    if (!m_tint)
        return std::nullopt;
    KeepPosition keep(node->set);
    node->set.moveTo(row);
    return m_tint(node->level, node->set);
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    Node* node = nodeOf(index);
    if (!node)
        return {};
    try {
        if (node->holds == Kind::Band)
            return role == Qt::DisplayRole && index.column() == 0 ? m_layout.bandCaption(level(index)) : QVariant();
        return rowData(node, index.row(), index.column(), role);
    } catch (const std::exception&) {
        return {}; // a row deleted behind the grid's back shows empty until the next refresh
    }
}

QVariant RecordsetModel::rowData(Node* node, int row, int column, int role) const
{
    Recordset& set = node->set;
    // A lower row is drawn across every column, so any of them shows its tip.
    if (!node->level.isEmpty() && role == Qt::ToolTipRole)
        return lowerRowTip(createIndex(row, 0, node));
    // Top rows have data in each column of the set, lower rows only in column 0.
    if (node->level.isEmpty() ? column >= set.columnCount() : column > 0)
        return {};
    KeepPosition keep(set);
    set.moveTo(row);
    const QString field = set.columnName(column);
    const GridColumn layout = m_layout.column(node->level, field);
    switch (role) {
    case Qt::DisplayRole:
        if (!node->level.isEmpty())
            return cells(createIndex(row, 0, node)).join(QStringLiteral("  "));
        // A yes/no column shows its check box alone, without text beside it.
        return isTick(set, field) ? QVariant() : QVariant(cellText(node->level, set, field));
    case Qt::EditRole:
    case Qt::ToolTipRole:
        // The full, unformatted text, so that an editor never starts from a rounded or shortened
        // value.
        return set.text(field);
    case Qt::CheckStateRole:
        if (node->level.isEmpty() && isTick(set, field))
            return set.value(field).flag() ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // A tint for the row goes before the column's own colour. The text colour follows from the
        // same choice, black on light and white on dark.
        std::optional<int> back = tintOf(node, row);
        if (!back)
            back = layout.backColour;
        if (!back)
            return {};
        if (role == Qt::BackgroundRole)
            return colourFromBgr(*back);
        return isLightColour(*back) ? QColor(Qt::black) : QColor(Qt::white);
    }
    case Qt::TextAlignmentRole:
        return set.columnType(field) == data::ColumnType::Number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                 : QVariant();
    default:
        return {};
    }
}

// Entry is possible only in top rows, in columns the layout marks as editable. Such a cell takes
// either a tick or typed text, never both.
Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const
{
    Node* node = nodeOf(index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (node->holds != Kind::Row || !node->level.isEmpty() || index.column() >= m_root.columnCount())
        return flags;
    const GridColumn& column = topColumn(index.column());
    if (!column.editable)
        return flags;
    // A locked cell takes no entry, but stays part of its row: a click on it makes the row current, and it shows
    // in the current row's colour with the rest of the row.
    if (column.lockedRow && column.lockedRow(index.row()))
        return flags;
    return flags | (isTick(m_root, m_root.columnName(index.column())) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// Writes one cell and stores the row at once. The set stays on the edited row.
bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const QString field = m_root.columnName(index.column());
    const bool tick = role == Qt::CheckStateRole;
    if (!tick && role != Qt::EditRole)
        return false;
    const bool written = guarded([&] {
        m_root.moveTo(index.row());
        try {
            m_root.setValue(field, tick ? Value(value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0)
                                        : typed(m_root.columnType(field), value.toString()));
            m_root.update();
        } catch (...) {
            // Takes back the half-made change before the error goes on to guarded(), so that it
            // cannot slip into the next update.
            m_root.cancelUpdate();
            throw;
        }
    });
    // The whole row is announced, since its tint may depend on the value just written.
    if (written)
        emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return written;
}

// Brings the sets onto the row of this index. For row 2 in a band of top row 5, the loop moves the
// top set to 5 and ends, and then the chapter's set moves to 2. A band is no row and gives false.
bool RecordsetModel::moveTo(const QModelIndex& index)
{
    Node* node = nodeOf(index);
    if (!node || node->holds != Kind::Row)
        return false;
    return guarded([&] {
        // Each level above stands on the row that owns the chapter below it.
        for (Node* band = node->parent; band; band = band->parent->parent)
            band->set.moveTo(band->row);
        node->set.moveTo(index.row());
    });
}

} // namespace darvolex::ui
