/*
 * Adds or edits one supporting document of a job in a modal form. Changes of the code, station and
 * reference boxes go to Text_Change, whose rules may enable or disable other fields, and loading
 * and saving both respect that enabled state. Saving first validates against the document table,
 * which stays filtered to the entered code for the step after it. The pick lists write into the
 * same boxes, so a picked code passes through the same handler as a typed one.
 */
#include "declaration/lines/document_dialog.h"

#include "platform/ui/capitals.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/clock.h"
#include "platform/values/text.h"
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

using Op = data::Condition::Op;

// The fixed minimum width keeps room for a description while the label is still empty.
QLabel* description(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(220);
    return label;
}

} // namespace

// The order matters: layOut creates the boxes, the trader's documents are queried, and only then
// are the boxes connected, so that Text_Change finds all of it in place. Loading the line comes
// after the connections, because the stored code has to set off the rules.
DocumentDialog::DocumentDialog(EditorContext& context, LineStore& lines, LineOpening line, const QString& trader,
                               QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_lines(lines)
    , m_line(std::move(line))
    , lblLineNo(new QLabel(this))
    , Label9(description("Label(9)", this))
    , Label10(description("Label(10)", this))
    , Combo2(new QComboBox(this))
    , dtDate(new ui::DatePicker(this))
{
    setObjectName("frmDoc");
    setWindowTitle(QString("Document") + (m_line.add ? "<ADD>" : "<EDIT>"));
    layOut();

    data::Recordset& dateTypes = m_context.lookups[EditorLookup::SysparaTbDT];
    dateTypes.clearFilter();
    FillComboCodeDescBlank(*Combo2, dateTypes, "Code", "Descr");
    // Holds the standing documents of this trader in the session's branch, read once for the life
    // of the dialog.
    T_DOCUMETb = m_context.master.query("SELECT * FROM T_DOCUME WHERE BRANCH = ? AND TRADER = ?",
                                        {m_context.session.Branch, trim(trader)});
    lblLineNo->setText(trim(m_line.lineNo));
    for (const Box which : {CodeBox, StationBox, ReferenceBox})
        ui::connectGuarded(&box(which), &QLineEdit::textChanged, this, [this, which] { Text_Change(which); });
    if (m_line.add)
        ClearDocument();
    else
        ShowDocument();
    box(CodeBox).setFocus();
}

// Creates the three text boxes, so box() must not be used before this has run; until then the
// array holds null pointers.
void DocumentDialog::layOut()
{
    lblLineNo->setObjectName("lblLineNo");
    for (const Box which : {CodeBox, StationBox, ReferenceBox}) {
        // The enum values start at 4 while the array starts at 0: CodeBox (4) lands in slot 0 and
        // ReferenceBox (6) in slot 2.
        Text[which - CodeBox] = new QLineEdit(this);
        box(which).setObjectName(QString("Text(%1)").arg(which));
    }
    const data::Recordset& rows = m_lines.rows();
    // Limits typing to what each column can store. A column that is absent or reports no size
    // leaves its box at the default limit.
    for (const auto& [which, column] : {std::pair{CodeBox, "CODE"}, {StationBox, "STATION"}, {ReferenceBox, "REF_NO"}})
        if (rows.hasColumn(column) && rows.definedSize(column) > 0)
            box(which).setMaxLength(rows.definedSize(column));
    ui::typeInCapitals(&box(CodeBox));
    ui::typeInCapitals(&box(StationBox));
    Combo2->setObjectName("Combo2");
    dtDate->setObjectName("dtDate");
    // A document may be stored without a date, and ShowDocument must be able to show that as an
    // empty picker.
    dtDate->setAllowEmpty(true);
    auto* imgDocumentCode = new ui::PickPicture(&box(CodeBox), this);
    imgDocumentCode->setObjectName("imgDocumentCode");
    // F4 in the code box opens the document table's list; the trader's documents have their own picture.
    auto* imgTDocumentCode = new ui::PictureButton("Document", "DocumentX", this);
    imgTDocumentCode->setObjectName("imgTDocumentCode");
    imgTDocumentCode->setFocusPolicy(Qt::NoFocus);
    imgTDocumentCode->setFlat(true);
    imgTDocumentCode->setFixedSize(imgDocumentCode->size());
    imgTDocumentCode->setToolTip("Pick from the trader's documents");
    imgStation = new ui::PickPicture(&box(StationBox), this);
    imgStation->setObjectName("imgStation");

    // Alt+S and Alt+C belong to Save and Cancel.
    auto* fields = new QGridLayout;
    fields->addWidget(fieldCaption("Line No", "Label(0)", nullptr, this), 0, 0);
    fields->addWidget(lblLineNo, 0, 1, 1, 4);
    fields->addWidget(fieldCaption("C&ode", "Label(4)", &box(CodeBox), this), 1, 0);
    fields->addWidget(&box(CodeBox), 1, 1);
    fields->addWidget(imgDocumentCode, 1, 2);
    fields->addWidget(imgTDocumentCode, 1, 3);
    fields->addWidget(Label10, 1, 4);
    fields->addWidget(fieldCaption("Custom Statio&n", "Label(5)", &box(StationBox), this), 2, 0);
    fields->addWidget(&box(StationBox), 2, 1);
    fields->addWidget(imgStation, 2, 2);
    fields->addWidget(Label9, 2, 3, 1, 2);
    fields->addWidget(fieldCaption("&Reference No", "Label(6)", &box(ReferenceBox), this), 3, 0);
    fields->addWidget(&box(ReferenceBox), 3, 1, 1, 4);
    fields->addWidget(fieldCaption("Date &Type", "Label(7)", Combo2, this), 4, 0);
    fields->addWidget(Combo2, 4, 1, 1, 4);
    fields->addWidget(fieldCaption("&Date", "Label(8)", dtDate, this), 5, 0);
    fields->addWidget(dtDate, 5, 1, 1, 4, Qt::AlignLeft);
    fields->setColumnStretch(4, 1);
    box(CodeBox).setMaximumWidth(60);
    box(StationBox).setMaximumWidth(60);
    auto* buttons = new QHBoxLayout;
    auto* butSave = addDialogButtons(*this, *buttons, "butSave", "&Save", "butCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(&box(CodeBox), &box(StationBox));
    setTabOrder(&box(StationBox), &box(ReferenceBox));
    setTabOrder(&box(ReferenceBox), Combo2);
    setTabOrder(Combo2, dtDate);
    setTabOrder(dtDate, butSave);

    // The dialog closes only after a successful save; otherwise it stays open with the entries as
    // typed.
    ui::connectGuarded(butSave, &ui::PictureButton::triggered, this, [this] {
        if (SaveDocument())
            accept();
    });
    ui::connectGuarded(imgDocumentCode, &ui::PictureButton::triggered, this, [this] { imgDocumentCode_Click(); });
    ui::connectGuarded(imgTDocumentCode, &ui::PictureButton::triggered, this, [this] { imgTDocumentCode_Click(); });
    ui::connectGuarded(imgStation, &ui::PictureButton::triggered, this, [this] { imgStation_Click(); });
}

// The trader flag is dropped before the boxes are cleared, because clearing a filled box already
// sets off Text_Change.
void DocumentDialog::ClearDocument()
{
    bTraderDoc = false;
    for (const Box which : {CodeBox, StationBox, ReferenceBox})
        box(which).clear();
    Combo2->setCurrentIndex(0);
    dtDate->setDate(Clock::today());
}

// Starts from the cleared form, so a line that is no longer found shows the defaults for a new
// document.
void DocumentDialog::ShowDocument()
{
    ClearDocument();
    if (!m_lines.find(m_line.jobNo, m_line.lineNo))
        return;
    const data::Recordset& row = m_lines.rows();
    // All values are copied out before a box is filled. The row is a reference into the live set,
    // and filling a box runs handlers, so later reads would depend on the set staying where it is.
    const QString code = row.text("CODE"), station = row.text("STATION"), reference = row.text("REF_NO");
    const QString dateType = row.text("DATE_TYPE");
    const Value date = row.value("DATE");
    // The code's rules run first; the stored values then replace what they filled in.
    box(CodeBox).setText(code);
    // A station box that the code's rules have disabled keeps what they left in it; the stored
    // station is not forced in.
    if (box(StationBox).isEnabled())
        box(StationBox).setText(station);
    box(ReferenceBox).setText(reference);
    SelectStoredCode(*Combo2, dateType, dateType, 1);
    // A stored null becomes an empty moment, which replaces the date of today that ClearDocument
    // has set. With the date type disabled the picker is left alone.
    if (Combo2->isEnabled())
        dtDate->setMoment(date.isNull() ? Moment{} : date.moment());
}

// Checks the entries against the rules of the code. The station is required when the code's
// STATION flag is set, and the reference unless its TYPE is "G": a code with the flag and type "G"
// needs a station but no reference. The filter set here stays on DocumentTb, and SaveDocument
// relies on it.
bool DocumentDialog::ValidateDocument()
{
    if (!requireText(box(CodeBox), "Supporting Code is mandatory...", "Invalid Entry"))
        return false;
    data::Recordset& documents = m_context.lookups[EditorLookup::DocumentTb];
    documents.setFilter({{"CODE", Op::Equal, trim(box(CodeBox).text())}});
    if (documents.isEmpty())
        return true; // a code that the table does not know asks for nothing more
    const bool needsStation = documents.value("STATION").flag();
    const bool general = trim(documents.text("TYPE")) == "G";
    if (needsStation && !requireText(box(StationBox), "Station is required...", "Invalid Entry"))
        return false;
    return general || requireText(box(ReferenceBox), "Reference No is mandatory...", "Invalid Entry");
}

// Validates, refuses a repeated reference, then writes the row together with its activity entry.
// Returns true only when the write has succeeded.
bool DocumentDialog::SaveDocument()
{
    if (!ValidateDocument())
        return false;
    const QString code = trim(box(CodeBox).text());
    const QString reference = trim(box(ReferenceBox).text());
    data::Recordset& documents = m_context.lookups[EditorLookup::DocumentTb];
    // Reads the row that ValidateDocument's filter has left current, so nothing may change that
    // filter in between. A code unknown to the table counts as not general, and its reference is
    // therefore still checked for a duplicate.
    const bool general = !documents.isEmpty() && trim(documents.text("TYPE")) == "G";
    // Duplicates are judged by the reference number, not the code, so one job can hold the same
    // code several times under different references. An empty reference is never compared.
    if (m_line.add && !general && !reference.isEmpty() && m_lines.holds(m_line.jobNo, "REF_NO", reference)) {
        ui::inform("Document already exist...", "Darvolex");
        box(CodeBox).setFocus();
        return false;
    }
    const std::optional<QString> oldCode = storedValue(m_lines, m_line, "CODE", "document");
    if (!oldCode)
        return false;
    // The enabled state of the date type decides whether the document carries a date at all. When
    // it is disabled, DATE_TYPE is saved empty and DATE as null, whatever the picker still shows.
    const bool dated = Combo2->isEnabled();
    const Moment date = dtDate->moment();
    // Job, line number, branch and user are set only for a new row. For an edit the find puts the
    // set back on the line, and a line that has gone raises an error before any value is changed.
    const auto change = [&](data::Recordset& row) {
        if (m_line.add) {
            row.addNew();
            row.setValue("JOB_NO", trim(m_line.jobNo));
            row.setValue("LINE_NO", trim(m_line.lineNo));
            row.setValue("BRANCH", m_context.session.Branch);
            row.setValue("BY_USER", m_context.session.User);
        } else if (!m_lines.find(m_line.jobNo, m_line.lineNo)) {
            throw Error("The document is no longer on the job.");
        }
        row.setValue("CODE", code);
        row.setValue("STATION", trim(box(StationBox).text()));
        row.setValue("REF_NO", reference);
        row.setValue("DATE_TYPE", dated ? trim(Combo2->currentText()).left(1) : QString());
        // An emptied picker gives an invalid date, which is stored as null even if a date type is
        // chosen.
        row.setValue("DATE", dated && date.date.isValid() ? Value(date) : Value());
        row.update();
    };
    if (!m_lines.write(change, lineActivity(m_line.jobNo, "Document Code",
                                            m_line.add ? LineAction::Created : LineAction::Modified, code, *oldCode)))
        return false;
    // From here on the line exists, so another save would modify it rather than add it again.
    m_line.add = false;
    return true;
}

// Clearing the filter matters most for DocumentTb: after a validation it is narrowed to one code,
// and the list would offer only that one. The requery brings in codes added since the table was
// last read.
void DocumentDialog::pickCode(EditorLookup table, const QString& title, Box into)
{
    data::Recordset& codes = m_context.lookups[table];
    codes.requery();
    codes.clearFilter();
    Lookup(PickList::Code, {codes, {{"Code", "Code"}, {"DESC1", "Description"}}, title, &box(into)});
}

void DocumentDialog::imgDocumentCode_Click()
{
    pickCode(EditorLookup::DocumentTb, "Lookup Table - Document", CodeBox);
    bTraderDoc = false;
}

void DocumentDialog::imgStation_Click()
{
    pickCode(EditorLookup::StationTb, "Lookup Table - Custom Station", StationBox);
}

// The flag is raised before the list opens, so it is already set when the chosen DOC_ID reaches
// the code box and Text_Change runs.
void DocumentDialog::imgTDocumentCode_Click()
{
    bTraderDoc = true;
    Lookup(PickList::Code, {T_DOCUMETb,
                            {{"DOC_ID", "Code"}, {"REF_NO", "Reference No"}},
                            "Lookup Table - Trader Document",
                            &box(CodeBox)});
}

} // namespace darvolex::declaration
