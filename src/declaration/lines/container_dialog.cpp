/*
 * Adds a container line to a job or edits an existing one in a modal form that works on the
 * caller's LineStore. The constructor builds the form, fills the two code lists and then loads
 * either defaults or the stored line, depending on m_line.add. OK runs a number check that the
 * clerk may override, then SaveContainer, and the dialog is accepted only when the write succeeds.
 * Lookup sets are shared through the EditorContext, so their filters are cleared before use.
 */
#include "declaration/lines/container_dialog.h"

#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/text.h"
#include "shared/code_checks.h"
#include "shared/code_lookups.h"
#include "shared/combo_filling.h"
#include "shared/pick_lists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

namespace {

/// The code that an entry "code - description" stands for: its first character.
QString entryCode(const QComboBox& combo)
{
    return trim(combo.currentText()).left(1);
}

// A line stored without a code shows none, and a save writes the stored value back until the clerk picks one.
void selectCode(QComboBox& combo, const QString& code)
{
    if (trim(code).isEmpty())
        combo.setCurrentIndex(-1);
    else
        SelectStoredCode(combo, code, code, 1);
}

// On an edit with nothing selected the column is left untouched, so the stored value survives the
// save. An added row gets the column in any case, with an empty code if nothing is selected. An
// entry "4 - Text" is written as "4".
void writeCode(data::Recordset& row, const char* column, const QComboBox& combo, bool add)
{
    if (add || combo.currentIndex() >= 0)
        row.setValue(column, entryCode(combo));
}

} // namespace

// The size box is connected before the line is loaded, so that setting its text in ShowContainer
// also fills the description beside it. The line is moved into m_line, and everything in the body
// has to read m_line rather than the parameter.
ContainerDialog::ContainerDialog(EditorContext& context, LineStore& lines, LineOpening line, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_lines(lines)
    , m_line(std::move(line))
    , lblLineNo(new QLabel(this))
    , txtContainer(new QLineEdit(this))
    , cboCType(new QComboBox(this))
    , txtCSize(new QLineEdit(this))
    , lblCSize(new QLabel(this))
    , cboCStatus(new QComboBox(this))
{
    setObjectName("frmContainer");
    setWindowTitle(QString("Container") + (m_line.add ? "<ADD>" : "<EDIT>"));
    lblLineNo->setObjectName("lblLineNo");
    txtContainer->setObjectName("txtContainer");
    txtContainer->setMaxLength(17);
    cboCType->setObjectName("cboCType");
    txtCSize->setObjectName("txtCSize");
    txtCSize->setMaxLength(4);
    lblCSize->setObjectName("lblCSize");
    lblCSize->setMinimumWidth(180);
    cboCStatus->setObjectName("cboCStatus");
    auto* imgCSize = new ui::PickPicture(txtCSize, this);
    imgCSize->setObjectName("imgCSize");

    auto* fields = new QGridLayout;
    fields->addWidget(fieldCaption("Line No", "Label1", nullptr, this), 0, 0);
    fields->addWidget(lblLineNo, 0, 1, 1, 3);
    fields->addWidget(fieldCaption("Container &No", "Label2", txtContainer, this), 1, 0);
    fields->addWidget(txtContainer, 1, 1, 1, 3);
    fields->addWidget(fieldCaption("&Type", "Label3", cboCType, this), 2, 0);
    fields->addWidget(cboCType, 2, 1, 1, 3);
    fields->addWidget(fieldCaption("Si&ze", "Label4", txtCSize, this), 3, 0);
    fields->addWidget(txtCSize, 3, 1);
    fields->addWidget(imgCSize, 3, 2);
    fields->addWidget(lblCSize, 3, 3);
    fields->addWidget(fieldCaption("&Status", "Label5", cboCStatus, this), 4, 0);
    fields->addWidget(cboCStatus, 4, 1, 1, 3);
    fields->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    auto* cmdOK = addDialogButtons(*this, *buttons, "cmdOK", "&OK", "cmdCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(txtContainer, cboCType);
    setTabOrder(cboCType, txtCSize);
    setTabOrder(txtCSize, cboCStatus);
    setTabOrder(cboCStatus, cmdOK);

    ui::connectGuarded(cmdOK, &ui::PictureButton::triggered, this, [this] { cmdOK_Click(); });
    ui::connectGuarded(imgCSize, &ui::PictureButton::triggered, this, [this] { imgCSize_Click(); });
    ui::connectGuarded(txtCSize, &QLineEdit::textChanged, this, [this] { txtCSize_Change(); });

    EditorLookups& lookups = m_context.lookups;
    data::Recordset& types = lookups[EditorLookup::SysparaTb4];
    data::Recordset& statuses = lookups[EditorLookup::SysparaTb3];
    // The lookup sets belong to the context and may still carry a filter from another user of
    // them; a leftover filter would shorten the lists.
    types.clearFilter();
    statuses.clearFilter();
    FillComboCodeDesc(*cboCType, types, "ConTypeNo", "ConType");
    FillComboCodeDesc(*cboCStatus, statuses, "Code", "Descr");
    lblLineNo->setText(m_lines.lineText(lineNumber(m_line.lineNo)));
    if (m_line.add)
        ClearContainer();
    else
        ShowContainer();
    txtContainer->setFocus();
}

void ContainerDialog::ClearContainer()
{
    txtContainer->clear();
    txtCSize->clear();
    cboCType->setCurrentIndex(0);
    cboCStatus->setCurrentIndex(0);
}

// Fills the form from the stored line. The defaults are set first, so a line that can't be found
// leaves a blank form instead of half-filled boxes.
void ContainerDialog::ShowContainer()
{
    ClearContainer();
    if (!m_lines.find(m_line.jobNo, m_line.lineNo))
        return;
    // A successful find has placed the set on the line, and these reads take their values from
    // that current row.
    const data::Recordset& row = m_lines.rows();
    txtContainer->setText(row.text("CT_NO"));
    txtCSize->setText(row.text("SIZE"));
    selectCode(*cboCType, row.text("SMK_TYPE"));
    selectCode(*cboCStatus, row.text("SMK_STATUS"));
}

// Declining the question returns to the number box with nothing saved. A refused or failed save
// also leaves the dialog open with the entries intact.
void ContainerDialog::cmdOK_Click()
{
    // The number is checked as it will be saved: without the blanks around it.
    if (!IsValidContainerNo(trim(txtContainer->text()))
        && !ui::confirm("Invalid container no. Continue?", "Message", ui::Icon::None)) {
        txtContainer->setFocus();
        return;
    }
    if (SaveContainer())
        accept();
}

// Returns true only after the row has been written. Each earlier check that fails returns false
// without touching the set, so the clerk can correct the entry and press OK again.
bool ContainerDialog::SaveContainer()
{
    if (!requireText(*txtContainer, "Container No is mandatory ..", "Invalid Entry!"))
        return false;
    const QString number = trim(txtContainer->text());
    // The search for an equal number on the job is made only for a new line; on an edit, the
    // line's own unchanged number would otherwise count as a duplicate.
    if (m_line.add && m_lines.holds(m_line.jobNo, "CT_NO", number)) {
        ui::inform("Container No already exist...", "Darvolex");
        txtContainer->setFocus();
        return false;
    }
    // The number held before the change is needed for the activity entry below, so it has to be
    // read before the write replaces it. An empty result ends the save.
    const std::optional<QString> oldNumber = storedValue(m_lines, m_line, "CT_NO", "container");
    if (!oldNumber)
        return false;
    // Handed to LineStore::write, which gets the row changes and the activity entry together. The
    // job, branch, user and TRX_TYPE are set only on a new row, so an edit keeps the ones it was
    // created with.
    const auto change = [&](data::Recordset& row) {
        if (m_line.add) {
            row.addNew();
            row.setValue("JOB_NO", trim(m_line.jobNo));
            row.setValue("BRANCH", m_context.session.Branch);
            row.setValue("BY_USER", m_context.session.User);
            row.setValue("TRX_TYPE", "K2");
        } else if (!m_lines.find(m_line.jobNo, m_line.lineNo)) {
            // Throwing here leaves the change before any value is set; without it the values below
            // would go into whatever row the set stands on.
            throw Error("The container is no longer on the job.");
        }
        row.setValue("LINE_NO", m_lines.lineText(lineNumber(m_line.lineNo)));
        row.setValue("CT_NO", number);
        writeCode(row, "SMK_TYPE", *cboCType, m_line.add);
        row.setValue("SIZE", trim(txtCSize->text()));
        writeCode(row, "SMK_STATUS", *cboCStatus, m_line.add);
        row.update();
    };
    if (!m_lines.write(change,
                       lineActivity(m_line.jobNo, "Container No",
                                    m_line.add ? LineAction::Created : LineAction::Modified, number, *oldNumber)))
        return false;
    // The line now exists, so a further save from this dialog would edit it instead of adding a
    // second one.
    m_line.add = false;
    return true;
}

// Runs on each change of the size text, whether typed, picked or set by ShowContainer. The table
// is read again and its filter dropped first, so the description is looked up among all current
// sizes.
void ContainerDialog::txtCSize_Change()
{
    data::Recordset& sizes = m_context.lookups[EditorLookup::ConSizeTb];
    sizes.requery();
    sizes.clearFilter();
    ShowCodeDescription(sizes, *txtCSize, *lblCSize, "DESC1");
}

// The chosen code goes into txtCSize, and that change of text brings the description up to date
// through txtCSize_Change.
void ContainerDialog::imgCSize_Click()
{
    Lookup(PickList::Code, {m_context.lookups[EditorLookup::ConSizeTb],
                            {{"Code", "Code"}, {"DESC1", "Container Size"}},
                            "Lookup Table - Container Size",
                            txtCSize});
}

} // namespace darvolex::declaration
