#include "responses/inquiry_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::responses {

namespace {

template <typename Control, typename... Arguments>
Control* named(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QLatin1String(name));
    return control;
}

ui::PictureButton* button(const char* name, const QString& caption, const QString& picture, const QString& greyed)
{
    auto* control = named<ui::PictureButton>(name, picture, greyed);
    control->setText(caption);
    control->setToolTip(caption.isEmpty() ? QStringLiteral("Refresh") : QString(caption).remove('&'));
    return control;
}

QLabel* caption(const char* name, const QString& text, QWidget* buddy = nullptr)
{
    auto* label = named<QLabel>(name, text);
    label->setBuddy(buddy);
    return label;
}

/// A value label that the clerk can select and copy, and that shows a long text whole in its tip.
QLabel* value(const char* name)
{
    auto* label = named<QLabel>(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(80);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QGroupBox* frame(const char* name, const QString& title = {})
{
    return named<QGroupBox>(name, title);
}

} // namespace

InquiryForm::InquiryForm(QWidget* window)
    : lblMainMode(named<QLabel>("lblMainMode", "     K2 - Inquiry List"))
    , lblGUser(named<QLabel>("lblGUser"))
    , txtSearch(named<QLineEdit>("txtSearch"))
    , cmdSearch(named<QPushButton>("cmdSearch", "Search"))
    , DTPStartDate(named<ui::DatePicker>("DTPStartDate"))
    , DTPEndDate(named<ui::DatePicker>("DTPEndDate"))
    , cboType(named<QComboBox>("cboType"))
    , chkShowAll(named<QCheckBox>("chkShowAll", "&Show All"))
    , butSearch(button("butSearch", {}, "Filter", {}))
    , butView(button("butView", "&View", "View", "ViewX"))
    , butExit(button("butExit", "Exit", "Exit", {}))
    , SSUltraGrid1(named<ui::HierarchicalGrid>("SSUltraGrid1"))
    , lblRegNo(value("lblRegNo"))
    , lblImportDate(value("lblImportDate"))
    , lblLocalTrader(value("lblLocalTrader"))
    , lblOverseaTrader(value("lblOverseaTrader"))
    , lblDescription{value("lblDescription(0)"), value("lblDescription(1)")}
    , lblTrptMode(value("lblTrptMode"))
    , lblQuantity(value("lblQuantity"))
    , lblType(value("lblType"))
    , lblWeight(value("lblWeight"))
    , lblWT_Unit(value("lblWT_Unit"))
    , lblVolume(value("lblVolume"))
    , lblVOL_Unit(value("lblVOL_Unit"))
{
    window->setObjectName("frmInqList");
    window->setWindowTitle("Inquiry: K2 Declarations");
    lblMainMode->setAutoFillBackground(true);
    lblMainMode->setStyleSheet("QLabel { background: #1f4e79; color: white; font-weight: bold; padding: 4px; }");
    cboType->addItems({"A - All Jobs", "S - Sent Jobs", "U - Unsent Jobs"});

    auto* filters = frame("Frame1");
    auto* filterRow = new QHBoxLayout(filters);
    filterRow->addWidget(caption("lblDate(0)", "Job No", txtSearch));
    filterRow->addWidget(txtSearch);
    filterRow->addWidget(cmdSearch);
    filterRow->addSpacing(16);
    filterRow->addWidget(caption("lblDate(1)", "Start Date", DTPStartDate));
    filterRow->addWidget(DTPStartDate);
    filterRow->addWidget(caption("lblDate(2)", "End Date", DTPEndDate));
    filterRow->addWidget(DTPEndDate);
    filterRow->addWidget(cboType);
    filterRow->addWidget(chkShowAll);
    filterRow->addWidget(butSearch);
    filterRow->addStretch();

    auto* commands = frame("Frame2");
    auto* commandColumn = new QVBoxLayout(commands);
    commandColumn->addWidget(butView);
    commandColumn->addWidget(butExit);
    commandColumn->addStretch();

    auto* packaging = frame("Frame4", "Packaging && Measurement");
    auto* packagingGrid = new QGridLayout(packaging);
    const std::array<std::array<QWidget*, 3>, 3> measures{{
        {caption("Label1(5)", "Quantity"), lblQuantity, lblType},
        {caption("Label1(6)", "Weight"), lblWeight, lblWT_Unit},
        {caption("Label1(7)", "Volume"), lblVolume, lblVOL_Unit},
    }};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            packagingGrid->addWidget(measures[row][column], row, column);

    auto* details = frame("Frame3", "Details Information");
    auto* detailGrid = new QGridLayout(details);
    const std::array<std::pair<QLabel*, QWidget*>, 6> lines{{
        {caption("Label2", "Registration No"), lblRegNo},
        {caption("Label1(0)", "Export Date"), lblImportDate},
        {caption("Label1(1)", "Local Trader"), lblLocalTrader},
        {caption("Label1(2)", "Oversea Trader"), lblOverseaTrader},
        {caption("Label1(3)", "Description"), lblDescription[0]},
        {caption("Label1(4)", "Trpt Mode"), lblTrptMode},
    }};
    for (int row = 0; row < 3; ++row) {
        detailGrid->addWidget(lines[row].first, row, 0);
        detailGrid->addWidget(lines[row].second, row, 1);
        detailGrid->addWidget(lines[row + 3].first, row, 2);
        detailGrid->addWidget(lines[row + 3].second, row, 3);
    }
    detailGrid->addWidget(lblDescription[1], 3, 3);
    detailGrid->setColumnStretch(1, 1);
    detailGrid->setColumnStretch(3, 1);
    detailGrid->addWidget(packaging, 0, 4, 4, 1);

    auto* body = new QGridLayout;
    body->setContentsMargins(8, 4, 8, 8);
    body->addWidget(filters, 0, 0);
    body->addWidget(SSUltraGrid1, 1, 0);
    body->addWidget(details, 2, 0);
    body->addWidget(commands, 0, 1, 3, 1);
    body->setRowStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(lblMainMode, 1);
    top->addWidget(lblGUser);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    for (auto [from, to] : std::array<std::pair<QWidget*, QWidget*>, 9>{{{txtSearch, cmdSearch},
                                                                         {cmdSearch, DTPStartDate},
                                                                         {DTPStartDate, DTPEndDate},
                                                                         {DTPEndDate, cboType},
                                                                         {cboType, chkShowAll},
                                                                         {chkShowAll, butSearch},
                                                                         {butSearch, SSUltraGrid1},
                                                                         {SSUltraGrid1, butView},
                                                                         {butView, butExit}}})
        QWidget::setTabOrder(from, to);
}

} // namespace darvolex::responses
