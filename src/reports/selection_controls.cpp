/*
 * Builds the one window that all three selection forms share, with the differences decided by
 * m_form. buildControls creates the title, the filters, the sort buttons, the grid and the bottom
 * row, and keeps them in members for the rest of the form to fill and connect. Some controls are
 * made for one form only: the category box and three option boxes on the first, Combo1 on the
 * second, the trader box on the customised one. Code that uses those has to know which form it is
 * on.
 */
#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_body.h"
#include "reports/selection_form.h"
#include "reports/selection_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace darvolex::reports {

namespace {

// Returns the pointer with its own type, so that a control can be created, named and stored in its
// member in one expression.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

void SelectionForm::buildControls()
{
    lblTitle = named(new QLabel(this), "lblTitle");
    ui::styleBanner(*lblTitle, 14);
    lblUser = named(new QLabel(this), "lblUser");

    // Made in the order of the form, which is the order of the Tab key: filters, sort, list, then the buttons.
    auto* filters = new QHBoxLayout;
    filters->addWidget(buildFilters(), 1);
    filters->addWidget(buildOptions());
    SSUltraGrid1 = named(new ui::HierarchicalGrid(this), "SSUltraGrid1");
    styleSelectionGrid(*SSUltraGrid1);
    auto* buttons = new QHBoxLayout;
    chkPrint = named(new QCheckBox(selectAllCaption(false), this), "chkPrint");
    buttons->addWidget(chkPrint);
    if (m_form == ReportForm::SortA) {
        chkExcel = named(new QCheckBox("&Excel", this), "chkExcel");
        chkLetter = named(new QCheckBox("&Letter Size", this), "chkLetter");
        chkBarCode = named(new QCheckBox("Bar C&ode", this), "chkBarCode");
        // Hidden at first; OpenReportSources shows those that the report type offers.
        for (QCheckBox* box : {chkExcel, chkLetter, chkBarCode}) {
            box->hide();
            buttons->addWidget(box);
        }
    }
    // Pushes Ok and Exit to the right, away from the tick boxes.
    buttons->addStretch(1);
    butOK = pictureButton("butOK", "Ok", this);
    butExit = pictureButton("butExit", "Exit", this);
    buttons->addWidget(butOK);
    buttons->addWidget(butExit);

    QVBoxLayout* layout = ui::scrollingBody(*this, lblTitle);
    lblTitle->setVisible(m_form != ReportForm::Customize);
    layout->addWidget(lblUser, 0, Qt::AlignRight);
    layout->addLayout(filters);
    layout->addWidget(SSUltraGrid1, 1);
    layout->addLayout(buttons);
}

// Row 0 holds the filter particular to the form, and row 1 the date range and Search, which all
// forms share. The fields are children of fDaily, so the group box owns and deletes them.
QWidget* SelectionForm::buildFilters()
{
    fDaily = named(new QGroupBox(this), m_form == ReportForm::SortB ? "fSearch" : "fDaily");
    auto* grid = new QGridLayout(fDaily);
    if (m_form == ReportForm::SortA) {
        cboRCategory = named(new QComboBox(fDaily), "cboRCategory");
        cboRCategory->addItems({"A - All Jobs", "R - Registered Jobs", "C - CUSERR Jobs"});
        grid->addWidget(buddyLabel("&Category", cboRCategory, "Label2"), 0, 0);
        grid->addWidget(cboRCategory, 0, 1, 1, 3);
    } else if (m_form == ReportForm::Customize) {
        txtLTrader = named(new QLineEdit(fDaily), "txtLTrader");
        ImgLTrader = named(new ui::PictureButton("Find", {}, fDaily), "ImgLTrader");
        ImgLTrader->setToolTip("Pick a local trader");
        grid->addWidget(buddyLabel("&Category", txtLTrader, "Label2"), 0, 0);
        grid->addWidget(txtLTrader, 0, 1, 1, 2);
        grid->addWidget(ImgLTrader, 0, 3, Qt::AlignLeft);
    } else {
        // Left empty here, with a provisional label; openSecondFormSources sets the label and the
        // items for the report type.
        Combo1 = named(new QComboBox(fDaily), "Combo1");
        lblCombo1 = named(new QLabel("Type", fDaily), "lblCombo1");
        grid->addWidget(lblCombo1, 0, 0);
        grid->addWidget(Combo1, 0, 1, 1, 3);
    }
    dtpDayFrom = named(new ui::DatePicker(fDaily), "dtpDayFrom");
    dtpDayTo = named(new ui::DatePicker(fDaily), "dtpDayTo");
    // The customised form's dates may be cleared, to list a trader's jobs of every day.
    if (m_form == ReportForm::Customize)
        for (ui::DatePicker* picker : {dtpDayFrom, dtpDayTo})
            picker->setAllowEmpty(true);
    butSearch = named(new ui::PictureButton("Find", {}, fDaily), "butSearch");
    butSearch->setText("&Search");
    grid->addWidget(buddyLabel("&From Date", dtpDayFrom, "Label4"), 1, 0);
    grid->addWidget(dtpDayFrom, 1, 1);
    grid->addWidget(buddyLabel("&To Date", dtpDayTo, "Label3"), 1, 2);
    grid->addWidget(dtpDayTo, 1, 3);
    grid->addWidget(butSearch, 1, 4);
    // An empty column takes the spare width, so the fields stay together at the left.
    grid->setColumnStretch(5, 1);
    return fDaily;
}

// Qt keeps radio buttons with the same parent exclusive, so checking one clears the other and
// sortByJobNo needs to read only optJobNo. Neither is checked here; the constructor does that.
QWidget* SelectionForm::buildOptions()
{
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(named(new QLabel("Report Sort By", box), "Label1"));
    optJobNo = named(new QRadioButton("&Job No", box), "optJobNo");
    optDate = named(new QRadioButton("&Date", box), "optDate");
    layout->addWidget(optJobNo);
    layout->addWidget(optDate);
    return box;
}

} // namespace darvolex::reports
