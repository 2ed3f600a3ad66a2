/*
 * Builds the job list's controls and arranges them from top to bottom: banner, filters, tabs,
 * search row, buttons and status bar. The constructor creates the widgets first, then fills and
 * styles them, places them in layouts and finally sets the keyboard order. No signals are
 * connected and no jobs are read here; JobListWindow does both through the pointers. It also
 * relies on the order in which list types, columns and tabs are added.
 */
#include "joblist/job_list_form.h"

#include "joblist/job_listing.h"
#include "joblist/job_status.h"
#include "platform/ui/capitals.h"
#include "platform/ui/column_list.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/named.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/status_panels.h"
#include "platform/ui/window_body.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace darvolex::joblist {

namespace {

using ui::named;

// The caption serves as the tooltip too. The name of the greyed picture may be empty, as for
// butExcel and butExit.
ui::PictureButton* button(const char* name, const QString& caption, const QString& picture, const QString& greyed)
{
    auto* control = named<ui::PictureButton>(name, picture, greyed);
    control->setText(caption);
    control->setToolTip(caption);
    return control;
}

// The buddy is the control that gets the focus when a label's mnemonic is pressed; the two
// captions made here have no mnemonic.
QLabel* captionFor(const char* name, const QString& text, QWidget* buddy)
{
    auto* label = named<QLabel>(name, text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The controls are created without a parent here. Adding them to the layouts below puts them under
// the window, which then deletes them.
JobListForm::JobListForm(QWidget* window)
    : lblMainMode(named<QLabel>("lblMainMode", "     K2 - Job List"))
    , lblGUser(named<QLabel>("lblGUser"))
    , DTPStartDate(named<ui::DatePicker>("DTPStartDate"))
    , DTPEndDate(named<ui::DatePicker>("DTPEndDate"))
    , cboType(named<QComboBox>("cboType"))
    , SSTab1(named<QTabWidget>("SSTab1"))
    , ctList1(named<ui::ColumnList>("ctList1"))
    , txtSummary(named<QPlainTextEdit>("txtSummary"))
    , txtSearch(named<QLineEdit>("txtSearch"))
    , cboSearch(named<QComboBox>("cboSearch"))
    , cmdSearch(named<QPushButton>("cmdSearch", "&Search"))
    , butSearch(button("butSearch", "&Refresh", "Find", "FindX"))
    , butAdd(button("butAdd", "&Add", "New", "NewX"))
    , butEdit(button("butEdit", "&Edit", "Edit", "EditX"))
    , butDelete(button("butDelete", "&Delete", "Delete", "DeleteX"))
    , butDuplicate(button("butDuplicate", "D&uplicate", "Duplicate", "DuplicateX"))
    , butExcel(button("butExcel", "Exce&l", "Report", {}))
    , butExit(button("butExit", "E&xit", "Exit", {}))
    , StatusBar1(named<ui::StatusPanels>("StatusBar1", 3))
{
    window->setObjectName("frmJobLst");
    window->setWindowTitle("Data Entry: K2 Declarations");
    ui::styleBanner(*lblMainMode);
    // The entries follow kListTypes one for one, because SetList uses the combo's index as an
    // index into that array. Sorting the combo or adding an entry of its own would select the
    // wrong kind.
    for (const ListType& type : kListTypes)
        cboType->addItem(QLatin1String(type.caption));
    // Column numbers must match ListCell: StatusCell is 4, so the status has to be the fifth
    // column added.
    for (const ListColumn& column : kListColumns)
        ctList1->addColumn(QLatin1String(column.caption), column.width);
    ctList1->setAlternatingRowColors(true);
    // Every row is one line of text: the list is laid out without measuring each of a day's thousands of rows.
    ctList1->setUniformRowHeights(true);
    // The last column, Status, takes whatever width is left, so its 80 in kListColumns does not
    // fix its final width.
    ctList1->header()->setStretchLastSection(true);
    ctList1->setAlternateColour(0xE8E0D0);
    ctList1->setBackColour(0xCEBEA0);
    txtSummary->setReadOnly(true);
    // Read-only, yet the clerk pages through a long summary and copies from it with the keyboard.
    txtSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The summary lines up label and value as a printed page does.
    txtSummary->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtSummary->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui::typeInCapitals(txtSearch);
    // The order gives the tabs their numbers: the listing is 0 and the summary 1, and tabChanged
    // loads the summary on 1.
    SSTab1->addTab(ctList1, "Job Listing");
    SSTab1->addTab(txtSummary, "Summary");

    auto* filters = new QHBoxLayout;
    filters->addWidget(captionFor("lblDate(0)", "Start Date", DTPStartDate));
    filters->addWidget(DTPStartDate);
    filters->addWidget(captionFor("lblDate(1)", "End Date", DTPEndDate));
    filters->addWidget(DTPEndDate);
    filters->addWidget(cboType);
    filters->addWidget(butSearch);
    filters->addStretch();
    filters->addWidget(lblGUser);

    // The text box and the closing stretch both have factor 1, so they share the room left by the
    // combo and the button about equally.
    auto* search = new QHBoxLayout;
    search->addWidget(txtSearch, 1);
    search->addWidget(cboSearch);
    search->addWidget(cmdSearch);
    search->addStretch(1);

    auto* buttons = new QHBoxLayout;
    for (QWidget* control : {butAdd, butEdit, butDelete, butDuplicate, butExcel})
        buttons->addWidget(control);
    buttons->addStretch();
    buttons->addWidget(butExit);

    // Of the parts added to the body, only the tabs have a stretch factor, so they take the spare
    // height.
    QVBoxLayout* body = ui::scrollingBody(*window, lblMainMode);
    body->setContentsMargins(8, 4, 8, 4);
    body->addLayout(filters);
    body->addWidget(SSTab1, 1);
    body->addLayout(search);
    body->addLayout(buttons);
    // The status bar stays at the foot of the window while the body scrolls.
    window->layout()->addWidget(StatusBar1);

    // Qt orders only widgets of the same window, so this must follow the layouts. The calls form a
    // chain: a new control between two others needs the call joining them split in two.
    QWidget::setTabOrder(DTPStartDate, DTPEndDate);
    QWidget::setTabOrder(DTPEndDate, cboType);
    QWidget::setTabOrder(cboType, butSearch);
    QWidget::setTabOrder(butSearch, SSTab1);
    QWidget::setTabOrder(SSTab1, ctList1);
    QWidget::setTabOrder(ctList1, txtSearch);
    QWidget::setTabOrder(txtSearch, cboSearch);
    QWidget::setTabOrder(cboSearch, cmdSearch);
    QWidget::setTabOrder(cmdSearch, butAdd);
    QWidget::setTabOrder(butAdd, butEdit);
    QWidget::setTabOrder(butEdit, butDelete);
    QWidget::setTabOrder(butDelete, butDuplicate);
    QWidget::setTabOrder(butDuplicate, butExcel);
    QWidget::setTabOrder(butExcel, butExit);
}

} // namespace darvolex::joblist
