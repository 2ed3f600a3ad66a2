#pragma once

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace darvolex::ui {
class ColumnList;
class HierarchicalGrid;
class PictureButton;
} // namespace darvolex::ui

namespace darvolex::declaration {

/// The controls of the "Item Entrie&s" page, laid out on it: the inner tabs SSTab2 with the item grid and its totals,
/// the unit price, duty, payable and description lists with theirs, and the item buttons.
struct ItemPageForm {
    QTabWidget* SSTab2;

    ui::HierarchicalGrid* SSUltraGrid1;
    QLabel* lblItemCount;
    QLabel* lblTotalAmount;
    QLabel* lblTotalWeight;
    QLabel* lblInvoiceValue;
    QLineEdit* txtItemDesc1;
    QLineEdit* txtItemDesc2;
    QLabel* hscode;
    QLineEdit* txthscode;
    QLabel* ahtncode;
    QLineEdit* lblahtncode;
    QLineEdit* txtHsType;
    QCheckBox* chkSelectAll;
    /// Add (0) and delete (1).
    std::array<ui::PictureButton*, 2> cmdbtnitem;

    ui::ColumnList* ctList4;
    QLabel* lblTotAmount;
    QLabel* lblTotAUnitprice;
    QLabel* lblTotGUnitprice;
    QLabel* lblTotValue;

    ui::ColumnList* ctList5;
    QLabel* lblGTotalValue;
    QLabel* lblTotalDutyAmt;
    QLabel* lblTotOtherpayable;

    ui::ColumnList* ctList6;
    QLabel* lblDutyAmt;
    QLabel* lblDutyExp;
    QLabel* lblDutyBalance;
    QLabel* lblTotalAmountPayable;

    ui::ColumnList* ctList7;

    explicit ItemPageForm(QWidget* page);

    /// The four summary lists, in the order in which they follow one another's row.
    std::array<ui::ColumnList*, 4> summaryLists() const { return {ctList4, ctList5, ctList6, ctList7}; }
};

} // namespace darvolex::declaration
