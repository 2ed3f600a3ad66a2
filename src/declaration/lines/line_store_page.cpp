/*
 * Holds what the pages for stored lines and their dialogs share: the framed list with its buttons,
 * the steps for adding, opening and deleting a line, and helpers for messages and required fields.
 * A LineOpening carries the job number, the line number and whether the line is new from the page
 * to whatever edits it. The list is a copy of the record set made by showLines(), so it has to be
 * filled again after a change. Column 0 of each row must hold the line number, because
 * storedLine() reads it from there.
 */
#include "declaration/lines/line_store_page.h"

#include "platform/ui/colours.h"
#include "platform/ui/column_list.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/text.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

// Gives "code - description", or an empty text for an unknown code. The filter stays on the lookup
// set, so pass one whose position nobody else relies on.
QString codeText(data::Recordset& lookup, const QString& keyColumn, const Value& code, const QString& descriptionColumn)
{
    lookup.setFilter({{keyColumn, data::Condition::Op::Equal, code}});
    if (lookup.isEmpty())
        return {};
    return lookup.text(keyColumn) + " - " + lookup.text(descriptionColumn);
}

QString lineActivity(const QString& jobNo, const QString& key, LineAction action, const QString& value,
                     const QString& oldValue)
{
    const QString job = "Job No : " + trim(jobNo);
    switch (action) {
    case LineAction::Created:
        return job + " - " + key + " : " + value + " is successfully created.";
    case LineAction::Modified:
        // The old value is named only when the key itself changed: from "A" to "B" the text reads
        // "New key : B, Old key : A", with the caption in place of "key".
        if (oldValue != value)
            return job + " - New " + key + " : " + value + ", Old " + key + " : " + oldValue
                   + " is successfully modified.";
        return job + " - " + key + " : " + value + " is successfully modified.";
    case LineAction::Deleted:
        break;
    }
    return job + " - " + key + " : " + value + " is successfully deleted.";
}

// Three results: an empty text for a new line, the trimmed stored value for an existing one, and
// nullopt, after a message, when the line has gone. On success an existing line is the set's
// current row.
std::optional<QString> storedValue(LineStore& lines, const LineOpening& line, const QString& column,
                                   const QString& noun)
{
    if (line.add)
        return QString();
    if (!lines.find(line.jobNo, line.lineNo)) {
        ui::inform("This " + noun + " is no longer on the job; nothing has been stored.", "Message");
        return std::nullopt;
    }
    return trim(lines.rows().text(column));
}

// Blanks alone count as empty. The error colour stays on the box until a later call finds text in
// it.
bool requireText(QLineEdit& box, const QString& message, const QString& title)
{
    if (!trim(box.text()).isEmpty()) {
        ui::setBackColour(&box, ui::colour::Normal);
        return true;
    }
    ui::inform(message, title, ui::Icon::Information);
    ui::setBackColour(&box, ui::colour::Error);
    box.setFocus();
    return false;
}

// The buddy link makes an Alt letter in the caption move the focus to the field.
QLabel* fieldCaption(const QString& text, const QString& name, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setBuddy(field);
    return label;
}

// Only Cancel is connected here. The caller connects the returned button, so it can check the
// input before it closes the dialog.
ui::PictureButton* addDialogButtons(QDialog& dialog, QHBoxLayout& row, const QString& okName, const QString& okCaption,
                                    const QString& cancelName)
{
    auto* ok = new ui::PictureButton("Save", "SaveX", &dialog);
    ok->setObjectName(okName);
    ok->setText(okCaption);
    ok->setDefault(true);
    auto* cancel = new ui::PictureButton("Cancel", "CancelX", &dialog);
    cancel->setObjectName(cancelName);
    cancel->setText("&Cancel");
    QObject::connect(cancel, &ui::PictureButton::triggered, &dialog, &QDialog::reject);
    row.addStretch();
    row.addWidget(ok);
    row.addWidget(cancel);
    return ok;
}

LineStorePage::LineStorePage(EditorContext& context, LineHost& host, const LineKind& kind, const QString& frameName,
                             const QString& listName, QWidget* parent)
    : EditorPage(context, parent)
    , m_host(host)
    , m_lines(context, kind)
    , m_frame(new QGroupBox(this))
    , m_list(new ui::ColumnList(m_frame))
    , m_buttons(new QHBoxLayout)
{
    m_frame->setObjectName(frameName);
    m_list->setObjectName(listName);
    auto* inside = new QVBoxLayout(m_frame);
    inside->addWidget(m_list, 1);
    inside->addLayout(m_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    // Enter opens the chosen line as a double-click does, so the clerk reaches it from the keyboard.
    ui::connectGuarded(m_list, &ui::ColumnList::keyPressed, this, [this](int key) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentRow() >= 0)
            emit m_list->rowDoubleClicked(m_list->currentRow());
    });
}

void LineStorePage::addButtons(const QString& arrayName,
                               std::initializer_list<std::pair<const char*, const char*>> buttons,
                               const std::function<void(int)>& click)
{
    int index = 0;
    for (const auto& [caption, picture] : buttons) {
        auto* button = new ui::PictureButton(picture, QString(picture) + "X", m_frame);
        button->setObjectName(QString("%1(%2)").arg(arrayName).arg(index));
        button->setText(caption);
        m_buttons->addWidget(button);
        // The lambda holds its own copies of click and index: the parameter may be gone when the
        // button is pressed, and index goes on counting in this loop.
        ui::connectGuarded(button, &ui::PictureButton::triggered, this, [click, index] { click(index); });
        ++index;
    }
}

void LineStorePage::addColumns(std::initializer_list<std::pair<const char*, int>> columns)
{
    // The last column takes what room is left.
    for (const auto& [caption, width] : columns)
        m_list->addColumn(caption, width);
    m_list->header()->setStretchLastSection(true);
}

void LineStorePage::setViewOnly(bool viewOnly)
{
    // Disabling the frame also disables the list and the buttons inside it.
    m_frame->setEnabled(!viewOnly);
}

// Either source is enough to lock the page. newLine() and storedLine() both ask here, so adding,
// opening and deleting do not depend on the frame being disabled.
bool LineStorePage::locked() const
{
    return m_host.isViewOnly() || context().viewOnly();
}

std::optional<LineOpening> LineStorePage::newLine()
{
    if (locked())
        return std::nullopt;
    // A next number of 1 means that the job has no numbered line yet, which the host is told
    // before it stores the job.
    const bool firstLine = lineNumber(m_lines.nextLineNo(m_host.storedJobNo())) == 1;
    const bool stored = m_host.storeBeforeAddingLine(firstLine);
    // The silent save may have stored the job under a new number and replaced the window's sets.
    const QString jobNo = trim(m_host.storedJobNo());
    if (!stored || jobNo.isEmpty()) {
        if (auto* number = window()->findChild<QWidget*>("txtJobNo"))
            number->setFocus();
        return std::nullopt;
    }
    // The line number is worked out again for the job number as it is after the save; the one
    // above served only to detect a first line.
    return LineOpening{true, jobNo, m_lines.nextLineNo(jobNo)};
}

// Gives nullopt for a locked page or a row outside the list, including the -1 of a list without a
// selection.
std::optional<LineOpening> LineStorePage::storedLine(int row) const
{
    if (locked() || row < 0 || row >= m_list->rowCount())
        return std::nullopt;
    return LineOpening{false, trim(m_host.storedJobNo()), m_list->cell(row, 0)};
}

void LineStorePage::deleteSelected(const QString& question, int keyColumn, const QString& keyCaption)
{
    const std::optional<LineOpening> line = storedLine(m_list->currentRow());
    if (!line || !ui::confirm(question, "Delete", ui::Icon::None))
        return;
    // Built before the delete, while the list still shows the line.
    const QString activity =
        lineActivity(line->jobNo, keyCaption, LineAction::Deleted, trim(m_list->cell(m_list->currentRow(), keyColumn)));
    const bool deleted = m_lines.remove(line->jobNo, line->lineNo, activity);
    // Refilled after a failure too, since remove() may have read the set again or found the line
    // gone.
    refillList();
    if (deleted)
        ui::inform("Record Deleted...", "Delete", ui::Icon::Information);
}

int LineStorePage::showLines(const std::function<QStringList(const data::Recordset&)>& cells)
{
    data::Recordset& set = m_lines.rows();
    std::vector<QStringList> rows;
    if (set.columnCount() > 0) {
        // Drops the job filter that a search may have left on the set.
        set.clearFilter();
        set.setSort({"LINE_NO NUMERIC"});
        for (set.moveFirst(); !set.atEnd(); set.moveNext())
            rows.push_back(cells(set));
    }
    // Taken before setRows replaces the rows. If the last of five rows (index 4) was selected and
    // four remain, the selection moves to index 3; with no earlier selection the first row is
    // chosen.
    const int selected = m_list->currentRow();
    m_list->setRows(rows);
    const int count = static_cast<int>(rows.size());
    if (count > 0)
        m_list->setCurrentRow(selected < 0 ? 0 : std::min(selected, count - 1));
    return count;
}

} // namespace darvolex::declaration
