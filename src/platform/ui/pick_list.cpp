/*
 * Copies a recordset into an in-memory model, shows it through a filtering proxy and hands back
 * the row that was picked. lookup() drives it all: fill() stores each row twice, as text for the
 * view and as typed values in m_values, refilter() settles the current row, and choose() maps that
 * row back through the proxy to its values. Both stores are read by the same row number, so they
 * have to be filled and cleared together. Columns and table are to be set before lookup(), which
 * reads the table anew each time it is called.
 */
#include "platform/ui/pick_list.h"

#include "platform/ui/colours.h"
#include "platform/ui/messages.h"
#include "platform/ui/recordset_position.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace darvolex::ui {

namespace {

// A column as wide as its field's size would run off the screen for a long text; a list must stay readable.
constexpr int kNarrowest = 40;
constexpr int kWidest = 500;

} // namespace

/// The rows that the search text and the narrowing controls keep.
class PickList::Rows : public QSortFilterProxyModel
{
public:
    Rows(const PickList& list, QObject* parent)
        : QSortFilterProxyModel(parent)
        , m_list(list)
    {
    }

    // Blanks around the text don't count: " ham " searches for "ham", and a text of blanks alone
    // keeps every row.
    void setText(const QString& text)
    {
        m_text = text.trimmed();
        invalidateFilter();
    }
    // The narrowing controls stand outside the proxy, which cannot see them change and has to be
    // told.
    void again() { invalidateFilter(); }

protected:
    // A row must pass the narrowing first and then have the text in at least one column. With
    // "ham" typed, a row "DEHAM", "Hamburg" stays by its first column already.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QAbstractItemModel* rows = sourceModel();
        if (!m_list.keepsCode(rows->index(row, 0, parent).data().toString()))
            return false;
        if (m_text.isEmpty())
            return true;
        for (int column = 0; column < rows->columnCount(); ++column) {
            if (rows->index(row, column, parent).data().toString().contains(m_text, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

private:
    // The list is asked anew for each row, so a derived list's keepsCode() takes part. The model
    // is still empty when the constructor connects it, so no row is asked about before the derived
    // part exists.
    const PickList& m_list;
    QString m_text;
};

PickList::PickList(QWidget* parent)
    : QDialog(parent)
    , m_search(new QLineEdit(this))
    , m_find(new QLabel(tr("&Find:"), this))
    , m_filters(new QGridLayout)
    , m_list(new QTreeView(this))
    , m_rows(new QStandardItemModel(this))
    , m_filtered(new Rows(*this, this))
{
    setModal(true);
    m_search->setObjectName(QStringLiteral("txtFind"));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    m_find->setBuddy(m_search);
    m_filters->addWidget(m_find, 0, 0);
    m_filters->addWidget(m_search, 0, 1);
    m_filters->setColumnStretch(1, 1);

    m_filtered->setSourceModel(m_rows);
    m_list->setObjectName(QStringLiteral("lstRows"));
    m_list->setModel(m_filtered);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    styleCurrentRow(m_list);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_filters);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_filtered->setText(text);
        refilter();
    });
    connect(m_list, &QTreeView::activated, this, &PickList::choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &PickList::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PickList::~PickList() = default;

void PickList::setColumns(std::vector<PickColumn> columns)
{
    m_columns = std::move(columns);
}

void PickList::setTable(data::Recordset table)
{
    m_table = std::move(table);
}

// The search line sits in the last grid row and moves down by one for each control. The first call
// finds one grid row, puts the control in row 0 and the search in row 1; the second puts its
// control in row 1 and the search in row 2.
void PickList::addNarrowing(const QString& label, QWidget* control)
{
    // Narrowing controls stand above the search line, which stays last.
    const int row = m_filters->rowCount() - 1;
    m_filters->removeWidget(m_find);
    m_filters->removeWidget(m_search);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(control);
    m_filters->addWidget(caption, row, 0);
    m_filters->addWidget(control, row, 1);
    m_filters->addWidget(m_find, row + 1, 0);
    m_filters->addWidget(m_search, row + 1, 1);
    // The narrowing comes first in the tab order, the search line next, then the list.
    setTabOrder(control, m_search);
}

bool PickList::keepsCode(const QString&) const
{
    return true;
}

// Filtering may have removed the current row. The first one left then takes its place, so that
// Enter has a row to choose; with no rows left the index is invalid and choose() does nothing.
void PickList::refilter()
{
    m_filtered->again();
    if (!m_list->currentIndex().isValid() || !m_list->selectionModel()->hasSelection())
        m_list->setCurrentIndex(m_filtered->index(0, 0));
}

void PickList::fill()
{
    // clear() drops the header captions along with the rows, so they are set again below.
    m_rows->clear();
    m_values.clear();
    QStringList captions;
    for (const PickColumn& column : m_columns)
        captions << column.caption;
    m_rows->setHorizontalHeaderLabels(captions);
    KeepPosition keep(m_table);
    for (m_table.moveFirst(); !m_table.atEnd(); m_table.moveNext()) {
        QList<QStandardItem*> items;
        std::vector<Value>& values = m_values.emplace_back();
        for (const PickColumn& column : m_columns) {
            values.push_back(m_table.value(column.field));
            items << new QStandardItem(values.back().text());
            items.back()->setToolTip(items.back()->text()); // a clamped column may cut a long description
        }
        m_rows->appendRow(items);
    }
    // A width is first held between the two limits and then raised to the caption: 600 becomes
    // 500, and 50 under a caption that needs 72 becomes 72.
    int width = 0;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        // A narrow column still shows its whole caption: "Spec.Duty" over a 50-pixel column.
        const int caption = m_list->header()->sectionSizeHint(column);
        m_list->setColumnWidth(column,
                               std::max(std::clamp(m_columns[size_t(column)].width, kNarrowest, kWidest), caption));
        width += m_list->columnWidth(column);
    }
    // Columns of 400 pixels give a window 460 wide. The height is 480 unless the screen has less
    // than 560 to offer.
    const QRect screen = this->screen()->availableGeometry();
    resize(std::min(width + 60, screen.width() - 40), std::min(480, screen.height() - 80));
    // Over the window that asked, so that the clerk's eyes need not travel.
    if (const QWidget* asking = parentWidget() ? parentWidget()->window() : QApplication::activeWindow())
        move(asking->frameGeometry().center() - rect().center());
}

// The old choice is dropped first, so that leaving the list cannot return the row of an earlier
// lookup. A scripted pick answers without showing the window, and a negative one means no choice.
bool PickList::lookup()
{
    m_chosen = false;
    m_row.clear();
    fill();
    if (const std::optional<int> scripted = scriptedPick(windowTitle())) {
        if (*scripted >= 0 && *scripted < m_rows->rowCount())
            m_list->setCurrentIndex(m_filtered->mapFromSource(m_rows->index(*scripted, 0)));
        if (*scripted >= 0)
            choose();
        return m_chosen;
    }
    // Clearing a search line that is already empty sends no signal, so refilter() is called in any
    // case. It also makes the first row current.
    m_search->clear();
    refilter();
    m_search->setFocus();
    exec();
    return m_chosen;
}

void PickList::choose()
{
    const QModelIndex current = m_filtered->mapToSource(m_list->currentIndex());
    if (!current.isValid())
        return;
    m_row = m_values.at(size_t(current.row()));
    m_chosen = true;
    accept();
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves while the clerk keeps typing.
            QApplication::sendEvent(m_list, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Returning true afterwards keeps the key from the dialog's own handling of Enter.
            choose();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace darvolex::ui
