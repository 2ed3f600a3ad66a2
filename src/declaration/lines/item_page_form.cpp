/*
 * Builds the controls of the item page and arranges them; it loads no data and connects no
 * signals, so the figures start at zero and the lists have columns but no rows. The constructor
 * works in two steps: its initializer list makes the controls through the small factories above
 * it, without a parent, and its body places them in layouts, which hand them to the page's widget
 * tree. From then on the struct is a set of plain pointers into that tree.
 */
#include "declaration/lines/item_page_form.h"

#include "platform/ui/column_list.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace darvolex::declaration {

namespace {

// The object name comes first, and what follows goes unchanged to the control's constructor. The
// calls here pass no parent, so a control belongs to nobody until a layout takes it in.
template <typename Control, typename... Arguments>
Control* named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

// A figure shown in a sunken box, right-aligned as amounts are.
QLabel* figure(const char* name)
{
    auto* label = named<QLabel>(QLatin1String(name), QStringLiteral("0.00"));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    return label;
}

// Read-only rather than disabled, so the clerk can still tab into the box and copy its text.
QLineEdit* shownBox(const char* name)
{
    auto* box = named<QLineEdit>(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

// The window's tabs, header boxes and buttons hold the other Alt letters.
ui::PictureButton* itemButton(int index, const QString& caption, const QString& picture)
{
    auto* button = named<ui::PictureButton>(QStringLiteral("cmdbtnitem(%1)").arg(index), picture, picture + u'X');
    button->setText(caption);
    // Works on a copy, since remove changes the string in place: "Delete Pic&ked" gives the tip
    // "Delete Picked".
    button->setToolTip(QString(caption).remove(u'&'));
    return button;
}

struct ListColumn {
    const char* caption;
    int width;
};

ui::ColumnList* summaryList(const char* name, std::initializer_list<ListColumn> columns)
{
    auto* list = named<ui::ColumnList>(QLatin1String(name));
    for (const ListColumn& column : columns)
        list->addColumn(QLatin1String(column.caption), column.width);
    list->setAlternatingRowColors(true);
    list->setUniformRowHeights(true);
    // Rows stay in the order in which they were filled, so one row number can stand for the same
    // item in several lists.
    list->setSortingEnabled(false);
    return list;
}

struct GridField {
    const char* field;
    const char* caption;
    int width;
    const char* format = "";
};

// The item grid shows its first seven fields; the others feed the boxes under it. The rates of both parts of a duty
// fit in the "Export Duty" column.
constexpr std::array kGridFields{
    GridField{"Pick", "Pick", 800},
    GridField{"No", "No", 500},
    GridField{"Product_Code", "Product Code", 1500},
    GridField{"S_No", "S#", 300},
    GridField{"Import_Duty", "Export Duty", 2100},
    GridField{"Decl_Qty", "Decl Qty/Unit", 1300},
    GridField{"Amount", "Amount", 1500, "0.00"},
};
constexpr std::array kHiddenFields{"ItemDesc1", "ItemDesc2", "Item_Count", "Line_No", "HS_Code", "AHTN_Code"};

void layOutGrid(ui::HierarchicalGrid& grid)
{
    for (const GridField& field : kGridFields) {
        ui::GridColumn column;
        column.caption = QLatin1String(field.caption);
        column.width = field.width;
        column.format = QLatin1String(field.format);
        // Compares the characters; a plain == between two const char* would compare addresses,
        // which need not match for equal literals. "Pick" is the one column that comes out
        // editable.
        column.editable = field.field == std::string_view("Pick");
        grid.setColumn({}, QLatin1String(field.field), column);
    }
    for (const char* field : kHiddenFields)
        grid.setColumn({}, QLatin1String(field), {.hidden = true});
    grid.setColours(0xFFFFFF, 0);
}

// A tab of a list with its totals in a row beneath it, each after its caption.
QWidget* listTab(ui::ColumnList* list, std::initializer_list<std::pair<const char*, QLabel*>> totals)
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(list, 1);
    if (totals.size() == 0)
        return tab;
    auto* row = new QHBoxLayout;
    // The stretch comes first, so it takes the spare width and pushes the totals to the right
    // edge.
    row->addStretch(1);
    for (const auto& [caption, label] : totals) {
        auto* title = new QLabel(QLatin1String(caption));
        title->setBuddy(label);
        row->addWidget(title);
        row->addWidget(label);
        row->addSpacing(12);
    }
    layout->addLayout(row);
    return tab;
}

void addTotal(QGridLayout* layout, int row, const char* caption, QLabel* label)
{
    layout->addWidget(new QLabel(QLatin1String(caption)), row, 0);
    layout->addWidget(label, row, 1);
}

} // namespace

// Members are initialized in the order in which the struct declares them, whatever the order
// written here, so keep the two alike when adding a control. A new control must also be placed in
// a layout in the body, or nothing shows or owns it.
ItemPageForm::ItemPageForm(QWidget* page)
    : SSTab2(named<QTabWidget>("SSTab2"))
    , SSUltraGrid1(named<ui::HierarchicalGrid>("SSUltraGrid1"))
    , lblItemCount(figure("lblItemCount"))
    , lblTotalAmount(figure("lblTotalAmount"))
    , lblTotalWeight(figure("lblTotalWeight"))
    , lblInvoiceValue(figure("lblInvoiceValue"))
    , txtItemDesc1(shownBox("txtItemDesc1"))
    , txtItemDesc2(shownBox("txtItemDesc2"))
    , hscode(named<QLabel>("hscode", "HS Code"))
    , txthscode(shownBox("txthscode"))
    , ahtncode(named<QLabel>("ahtncode", "AHTN Code"))
    , lblahtncode(shownBox("lblahtncode"))
    , txtHsType(shownBox("txtHsType"))
    , chkSelectAll(named<QCheckBox>("chkSelectAll", "Select All"))
    , cmdbtnitem{itemButton(0, "&New Item", "New"), itemButton(1, "Delete Pic&ked", "Delete")}
    , ctList4(summaryList("ctList4", {{"No", 30},
                                      {"Product Code", 80},
                                      {"Decl Qty/Unit", 100},
                                      {"Amount", 80},
                                      {"<Act>U.Price", 80},
                                      {"<Gzt>U.Price", 80},
                                      {"Total Value", 80}}))
    , lblTotAmount(figure("lblTotAmount"))
    , lblTotAUnitprice(figure("lblTotAUnitprice"))
    , lblTotGUnitprice(figure("lblTotGUnitprice"))
    , lblTotValue(figure("lblTotValue"))
    , ctList5(summaryList("ctList5", {{"No", 30},
                                      {"Product Code", 80},
                                      {"Decl Qty/Unit", 100},
                                      {"Total Value", 80},
                                      {"Duty Amt", 80},
                                      {"Other Payable", 80}}))
    , lblGTotalValue(figure("lblGTotalValue"))
    , lblTotalDutyAmt(figure("lblTotalDutyAmt"))
    , lblTotOtherpayable(figure("lblTotOtherpayable"))
    , ctList6(summaryList("ctList6",
                          {{"No", 30}, {"Product Code", 80}, {"Duty Amt", 80}, {"Duty Exp", 80}, {"Balance", 80}}))
    , lblDutyAmt(figure("lblDutyAmt"))
    , lblDutyExp(figure("lblDutyExp"))
    , lblDutyBalance(figure("lblDutyBalance"))
    , lblTotalAmountPayable(figure("lblTotalAmountPayable"))
    , ctList7(summaryList("ctList7", {{"No", 30}, {"Description 1", 250}, {"Description 2", 250}}))
{
    // The count is a whole number, so this replaces the "0.00" that figure() puts in.
    lblItemCount->setText(QStringLiteral("0"));
    layOutGrid(*SSUltraGrid1);
    txtHsType->setMaximumWidth(40);
    // An explicit hide stays in force when the page is shown, so the AHTN code and its caption
    // stay out of sight until something shows them. The HS code beside them starts visible.
    lblahtncode->hide();
    ahtncode->hide();

    auto* itemTab = new QWidget;
    auto* itemLayout = new QGridLayout(itemTab);
    // The grid takes columns 0 to 3 of row 0. The totals box goes into column 4 over rows 0 to 2,
    // so it stands beside both the grid and the two description rows.
    itemLayout->addWidget(SSUltraGrid1, 0, 0, 1, 4);

    // The boxes below the list show its line, so the keyboard reaches them before the totals beside it.
    auto* description = new QLabel(QStringLiteral("Description"));
    description->setBuddy(txtItemDesc1);
    itemLayout->addWidget(description, 1, 0);
    itemLayout->addWidget(txtItemDesc1, 1, 1);
    itemLayout->addWidget(txtItemDesc2, 2, 1);
    auto* code = new QHBoxLayout;
    code->addWidget(hscode);
    code->addWidget(txthscode);
    code->addWidget(ahtncode);
    code->addWidget(lblahtncode);
    code->addWidget(txtHsType);
    itemLayout->addLayout(code, 1, 2, 1, 2);
    auto* totals = new QGroupBox(QStringLiteral("Items"));
    auto* totalsLayout = new QGridLayout(totals);
    addTotal(totalsLayout, 0, "Item Count", lblItemCount);
    addTotal(totalsLayout, 1, "Total Amount", lblTotalAmount);
    addTotal(totalsLayout, 2, "Total Weight", lblTotalWeight);
    addTotal(totalsLayout, 3, "Invoice Value", lblInvoiceValue);
    totalsLayout->addWidget(chkSelectAll, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdbtnitem[0]);
    buttons->addWidget(cmdbtnitem[1]);
    totalsLayout->addLayout(buttons, 5, 0, 1, 2);
    // Row 6 is empty and takes the spare height, which keeps the rows above it together at the
    // top.
    totalsLayout->setRowStretch(6, 1);
    itemLayout->addWidget(totals, 0, 4, 3, 1);

    // Columns 1 and 2 share the spare width 3 to 1, and the spare height goes to the grid's row.
    itemLayout->setColumnStretch(1, 3);
    itemLayout->setColumnStretch(2, 1);
    itemLayout->setRowStretch(0, 1);

    // Tab indexes follow the order of these calls, from 0 for the item lines to 4 for the
    // descriptions; a tab put in between shifts those after it.
    SSTab2->addTab(itemTab, QStringLiteral("&Item Line"));
    SSTab2->addTab(listTab(ctList4, {{"Total Amount", lblTotAmount},
                                     {"<Act>U.Price", lblTotAUnitprice},
                                     {"<Gzt>U.Price", lblTotGUnitprice},
                                     {"Total Value", lblTotValue}}),
                   QStringLiteral("&Unit Price"));
    SSTab2->addTab(listTab(ctList5, {{"Total Value (RM)", lblGTotalValue},
                                     {"Duty Amt (RM)", lblTotalDutyAmt},
                                     {"Other Payable (RM)", lblTotOtherpayable}}),
                   QStringLiteral("&Duty/STax"));
    SSTab2->addTab(listTab(ctList6, {{"Duty Amt (RM)", lblDutyAmt},
                                     {"Duty Exp (RM)", lblDutyExp},
                                     {"Balance (RM)", lblDutyBalance},
                                     {"Amount Payable (RM)", lblTotalAmountPayable}}),
                   QStringLiteral("Pa&yable"));
    SSTab2->addTab(listTab(ctList7, {}), QStringLiteral("D&escription"));
    SSTab2->setCurrentIndex(0);

    // Makes this the page's own layout, so SSTab2 and what it holds are deleted with the page. The
    // struct's pointers are valid only that long.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(SSTab2);
}

} // namespace darvolex::declaration
