#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/values/units.h"
#include "reports/selection_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace darvolex::reports {

namespace {

template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

ui::PictureButton* pictureButton(const char* name, const QString& picture, QWidget* parent)
{
    auto* button = named(new ui::PictureButton(picture, {}, parent), name);
    button->setIconSize({32, 32});
    button->setFixedSize(48, 44);
    return button;
}

} // namespace

void SelectionForm::buildControls()
{
    lblTitle = named(new QLabel(this), "lblTitle");
    lblTitle->setAutoFillBackground(true);
    lblTitle->setStyleSheet("background: #000080; color: white; font: bold 14pt 'Arial'; padding: 4px");
    lblUser = named(new QLabel(this), "lblUser");

    // Made in the order of the form, which is the order of the Tab key: filters, sort, list, then the buttons.
    auto* filters = new QHBoxLayout;
    filters->addWidget(buildFilters(), 1);
    filters->addWidget(buildOptions());
    SSUltraGrid1 = named(new ui::HierarchicalGrid(this), "SSUltraGrid1");
    SSUltraGrid1->setColours(0xE3DEC9, 0x000000);
    // Column headers, the captions of lower bands and the row selectors in the grid's darker teal.
    QPalette headers = SSUltraGrid1->view()->palette();
    headers.setColor(QPalette::Button, colourFromBgr(0xC9C38D));
    SSUltraGrid1->view()->setPalette(headers);
    SSUltraGrid1->view()->setStyleSheet(
        QStringLiteral(
            "QHeaderView::section { background-color: %1; color: black; padding: 2px; border: 1px solid %2; }")
            .arg(colourFromBgr(0xC9C38D).name(), colourFromBgr(0xE5E9D1).name()));
    // Rows and alternate rows in the two greens of every selection list.
    SSUltraGrid1->setRowTint([](const QString&, const data::Recordset& row) -> std::optional<int> {
        return row.position() % 2 == 0 ? 0xDAE0B8 : 0xE5E9D1;
    });
    auto* buttons = new QHBoxLayout;
    chkPrint = named(new QCheckBox("Select All", this), "chkPrint");
    buttons->addWidget(chkPrint);
    if (m_form == ReportForm::SortA) {
        chkExcel = named(new QCheckBox("Excel", this), "chkExcel");
        chkLetter = named(new QCheckBox("Letter Size", this), "chkLetter");
        chkBarCode = named(new QCheckBox("Bar Code", this), "chkBarCode");
        for (QCheckBox* box : {chkExcel, chkLetter, chkBarCode}) {
            box->hide();
            buttons->addWidget(box);
        }
    }
    buttons->addStretch(1);
    butOK = pictureButton("butOK", "Ok", this);
    butExit = pictureButton("butExit", "Exit", this);
    buttons->addWidget(butOK);
    buttons->addWidget(butExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    lblTitle->setVisible(m_form != ReportForm::Customize);
    layout->addWidget(lblUser, 0, Qt::AlignRight);
    layout->addLayout(filters);
    layout->addWidget(SSUltraGrid1, 1);
    layout->addLayout(buttons);
}

QWidget* SelectionForm::buildFilters()
{
    fDaily = named(new QGroupBox(this), m_form == ReportForm::SortB ? "fSearch" : "fDaily");
    auto* grid = new QGridLayout(fDaily);
    if (m_form == ReportForm::SortA) {
        cboRCategory = named(new QComboBox(fDaily), "cboRCategory");
        cboRCategory->addItems({"A - All Jobs", "R - Registered Jobs", "C - CUSERR Jobs"});
        grid->addWidget(named(new QLabel("Category", fDaily), "Label2"), 0, 0);
        grid->addWidget(cboRCategory, 0, 1, 1, 3);
    } else if (m_form == ReportForm::Customize) {
        txtLTrader = named(new QLineEdit(fDaily), "txtLTrader");
        ImgLTrader = named(new ui::PictureButton("Find", {}, fDaily), "ImgLTrader");
        ImgLTrader->setToolTip("Pick a local trader");
        grid->addWidget(named(new QLabel("Category", fDaily), "Label2"), 0, 0);
        grid->addWidget(txtLTrader, 0, 1, 1, 2);
        grid->addWidget(ImgLTrader, 0, 3, Qt::AlignLeft);
    } else {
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
    butSearch->setText("Search");
    grid->addWidget(named(new QLabel("From Date", fDaily), "Label4"), 1, 0);
    grid->addWidget(dtpDayFrom, 1, 1);
    grid->addWidget(named(new QLabel("To Date", fDaily), "Label3"), 1, 2);
    grid->addWidget(dtpDayTo, 1, 3);
    grid->addWidget(butSearch, 1, 4);
    grid->setColumnStretch(5, 1);
    return fDaily;
}

QWidget* SelectionForm::buildOptions()
{
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(named(new QLabel("Report Sort By", box), "Label1"));
    optJobNo = named(new QRadioButton("Job No", box), "optJobNo");
    optDate = named(new QRadioButton("Date", box), "optDate");
    layout->addWidget(optJobNo);
    layout->addWidget(optDate);
    return box;
}

} // namespace darvolex::reports
