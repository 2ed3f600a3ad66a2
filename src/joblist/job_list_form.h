/*
 * Holds plain pointers to one window's controls; the struct deletes nothing, as the widgets belong
 * to the window through Qt's parent tree.
 */
#pragma once

// Pointers need only these declarations; code that calls a control's methods must include its
// header.
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace darvolex::ui {
class ColumnList;
class DatePicker;
class PictureButton;
class StatusPanels;
} // namespace darvolex::ui

namespace darvolex::joblist {

/// The controls of frmJobLst, laid out on the window.
struct JobListForm {
    // The constructor initialises the members in this order.
    QLabel* lblMainMode;
    QLabel* lblGUser;
    ui::DatePicker* DTPStartDate;
    ui::DatePicker* DTPEndDate;
    QComboBox* cboType;
    QTabWidget* SSTab1;
    ui::ColumnList* ctList1;
    QPlainTextEdit* txtSummary;
    QLineEdit* txtSearch;
    QComboBox* cboSearch;
    QPushButton* cmdSearch;
    ui::PictureButton* butSearch;
    ui::PictureButton* butAdd;
    ui::PictureButton* butEdit;
    ui::PictureButton* butDelete;
    ui::PictureButton* butDuplicate;
    ui::PictureButton* butExcel;
    ui::PictureButton* butExit;
    ui::StatusPanels* StatusBar1;

    explicit JobListForm(QWidget* window);
};

} // namespace darvolex::joblist
