/*
 * Gathers pointers to the inquiry window's controls in one struct, so that the window can set,
 * read and connect them by name; the constructor fills them in.
 */
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace darvolex::ui {
class DatePicker;
class HierarchicalGrid;
class PictureButton;
} // namespace darvolex::ui

namespace darvolex::responses {

/// The controls of frmInqList, laid out on the window.
struct InquiryForm {
    QLabel* lblMainMode;
    QLabel* lblGUser;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    ui::DatePicker* DTPStartDate;
    ui::DatePicker* DTPEndDate;
    // Its index is read as a SendState.
    QComboBox* cboType;
    QCheckBox* chkShowAll;
    ui::PictureButton* butSearch;
    ui::PictureButton* butView;
    ui::PictureButton* butExit;
    ui::HierarchicalGrid* SSUltraGrid1;
    QLabel* lblRegNo;
    QLabel* lblImportDate;
    QLabel* lblLocalTrader;
    QLabel* lblOverseaTrader;
    // The two description lines of a job, Good_Desc1 in the first label and Good_Desc2 in the
    // second.
    std::array<QLabel*, 2> lblDescription;
    QLabel* lblTrptMode;
    QLabel* lblQuantity;
    QLabel* lblType;
    QLabel* lblWeight;
    QLabel* lblWT_Unit;
    QLabel* lblVolume;
    QLabel* lblVOL_Unit;

    explicit InquiryForm(QWidget* window);
};

} // namespace darvolex::responses
