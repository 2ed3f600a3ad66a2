// Page 6 "C&ontainers": the job's containers in ctList1, with the count, and the buttons that add, delete and
// duplicate them.
#include "declaration/lines/container_dialog.h"
#include "declaration/lines/duplicate_dialog.h"
#include "declaration/lines/line_pages.h"
#include "declaration/lines/line_store_page.h"
#include "platform/ui/column_list.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/text.h"
#include "shared/code_checks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace darvolex::declaration {

namespace {

/// The list's column of the container number.
constexpr int kNumberColumn = 1;

// The list is a view of the job's stored lines: each action works on the LineStore and refillList
// then rebuilds the rows and the count. Rows are turned into a LineOpening, which names the job
// and line, before anything is opened or copied.
class ContainerPage : public LineStorePage
{
public:
    ContainerPage(EditorContext& context, LineHost& host, QWidget* parent);

private:
    void refillList() override;
    void comContainer_Click(int index);
    void ctList1_DblClick(int row);
    void open(const LineOpening& line);
    void duplicateSelected();
    bool CopyContainerRow(const LineOpening& source, const QString& number, const QString& activity);

    QLabel* lblTotalContainer;
};

// The captions "No", "Container No" and so on must stay in the order in which refillList supplies
// its texts. Moving the container number also means changing kNumberColumn, which deleteSelected
// is given.
ContainerPage::ContainerPage(EditorContext& context, LineHost& host, QWidget* parent)
    : LineStorePage(context, host, kContainerLines, "Frame12", "ctList1", parent)
    , lblTotalContainer(new QLabel("0", &frame()))
{
    setObjectName("ContainerPage");
    lblTotalContainer->setObjectName("lblTotalContainer");
    lblTotalContainer->setMinimumWidth(40);
    auto* count = new QLabel("No of Container", &frame());
    count->setObjectName("Label25");
    buttons().addWidget(count);
    buttons().addWidget(lblTotalContainer);
    buttons().addStretch();
    // Alt+U is the window's Update.
    addButtons("comContainer", {{"&New", "New"}, {"&Delete", "Delete"}, {"Dupl&icate", "Duplicate"}},
               [this](int index) { comContainer_Click(index); });
    addColumns({{"No", 30}, {"Container No", 150}, {"Type", 100}, {"Size", 100}, {"Status", 100}});
    ui::connectGuarded(&list(), &ui::ColumnList::rowDoubleClicked, this, [this](int row) { ctList1_DblClick(row); });
}

// Shows the type and status by their descriptions, found through the codes stored in SMK_TYPE and
// SMK_STATUS. The total is the number of lines that showLines reports, so it always matches the
// refill just made.
void ContainerPage::refillList()
{
    data::Recordset& types = context().lookups[EditorLookup::SysparaTb4];
    data::Recordset& statuses = context().lookups[EditorLookup::SysparaTb3];
    const int count = showLines([&](const data::Recordset& line) {
        return QStringList{line.text("LINE_NO"), line.text("CT_NO"),
                           codeText(types, "ConTypeNo", line.value("SMK_TYPE"), "ConType"), line.text("SIZE"),
                           codeText(statuses, "Code", line.value("SMK_STATUS"), "Descr")};
    });
    lblTotalContainer->setText(QString::number(count));
}

// The index follows the order of the captions given to addButtons: 0 is New, 1 is Delete and 2 is
// Duplicate. Reordering the captions without these cases would attach the wrong action to a
// button.
void ContainerPage::comContainer_Click(int index)
{
    switch (index) {
    case 0:
        // No dialog opens when newLine gives no line.
        if (const std::optional<LineOpening> line = newLine())
            open(*line);
        break;
    case 1:
        deleteSelected("Are you sure you want to delete this container?", kNumberColumn, "Container No");
        break;
    case 2:
        duplicateSelected();
        break;
    default:
        break;
    }
}

void ContainerPage::ctList1_DblClick(int row)
{
    if (const std::optional<LineOpening> line = storedLine(row))
        open(*line);
}

// Serves both new and stored lines; the add flag inside the line tells the dialog which it is. The
// list is refilled whatever the dialog's result, so it also shows the stored state after a cancel.
void ContainerPage::open(const LineOpening& line)
{
    ContainerDialog dialog(context(), lines(), line, this);
    dialog.exec();
    refillList();
}

// Copies the selected container once for each number typed in the dialog. The source is fixed as
// job and line before the dialog opens, and the list is refilled once at the end, so the selection
// plays no further part while copies are added.
void ContainerPage::duplicateSelected()
{
    const int selected = list().currentRow();
    const std::optional<LineOpening> source = storedLine(selected);
    if (!source)
        return;
    DuplicateDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        for (const QString& typed : dialog.numbers()) {
            const QString number = trim(typed);
            if (number.isEmpty())
                continue;
            // Checked inside the loop, after the earlier copies have been written, so a number
            // typed twice is caught as well. With A, blank, A typed, the first A is copied, the
            // blank is skipped and the second A is reported.
            if (lines().holds(source->jobNo, "CT_NO", number)) {
                ui::inform("Container No already exist.", "Message");
                continue;
            }
            // Starts as true so that declining an invalid number skips just that one and goes on
            // to the next; only a failed copy ends the loop.
            bool copied = true;
            if (IsValidContainerNo(number))
                copied = CopyContainerRow(*source, number, {});
            else if (ui::confirm("Invalid container no " + number + ". Continue?", "Message", ui::Icon::None))
                copied = CopyContainerRow(*source, number,
                                          lineActivity(source->jobNo, "Container No", LineAction::Created, number));
            if (!copied)
                break; // the clerk has been told; the numbers after it wait for another try
        }
    }
    refillList();
}

// Adds a row with all the source's values except the number and the line number. Returns false
// when the source has gone or the write fails, which makes the caller stop.
bool ContainerPage::CopyContainerRow(const LineOpening& source, const QString& number, const QString& activity)
{
    const QString lineNo = lines().nextLineNo(source.jobNo);
    // The find comes directly before the reading of the values, because they are taken from the
    // row on which the set then stands.
    if (!lines().find(source.jobNo, source.lineNo)) {
        ui::inform("The container to copy is no longer on the job; nothing has been added.", "Message");
        return false;
    }
    data::Recordset& set = lines().rows();
    // The values are held in a separate vector because addNew makes the new row the current one,
    // after which the source can no longer be read from the set. They are matched by position, so
    // the set must keep the same column order until the write.
    std::vector<Value> fields;
    for (int column = 0; column < set.columnCount(); ++column)
        fields.push_back(set.value(column));
    return lines().write(
        [&](data::Recordset& rows) {
            rows.addNew();
            for (int column = 0; column < rows.columnCount(); ++column)
                rows.setValue(rows.columnName(column), fields[column]);
            // These two must follow the loop, which has just filled both columns with the source's
            // own values.
            rows.setValue("CT_NO", number);
            rows.setValue("LINE_NO", lineNo);
            rows.update();
        },
        activity);
}

} // namespace

// The page class is local to this file, so other code creates it here and handles it as an
// EditorPage.
EditorPage* makeContainerPage(EditorContext& context, LineHost& host, QWidget* parent)
{
    return new ContainerPage(context, host, parent);
}

} // namespace darvolex::declaration
