#pragma once

#include "platform/data/recordset.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace darvolex::ui {
class DatePicker;
class HierarchicalGrid;
class PictureButton;
} // namespace darvolex::ui

namespace darvolex::list_window {

/// A button of the window's button bar, left to right; Exit is always the last and is made by the frame.
struct ButtonRow {
    const char* name;
    const char* caption;
    const char* picture;
    const char* greyedPicture; // "" greys the picture itself
};

/// One line of the details panel: a caption and the value labels beside it (a value with its unit, say).
struct DetailRow {
    const char* caption;
    std::vector<const char*> values;
    /// Lines of the inner "Packaging && Measurement" box stand apart from the others.
    bool inner = false;
};

/// A value label of the details panel and the job field that it shows, with its number pattern ("" shows the
/// trimmed text).
struct DetailField {
    const char* label;
    const char* field;
    const char* pattern;
};

/// What sets one list window apart from the others.
struct ListFrameLayout {
    const char* windowName;
    const char* windowTitle;
    const char* title;
    std::vector<ButtonRow> buttons;
    std::vector<DetailRow> details;
    /// The "By User" choice between All and the host's user.
    bool userChoice = true;
    /// Without, every picture button shows its picture alone; its caption is its tip, its Alt letter stays.
    bool captionedButtons = true;
};

/// The controls that the send list, the reset list, the inquiry and the print window share: a title, the user,
/// the opening-date range with the user choice and Show All, Expand All and Select All, the job-number search, the
/// job grid, the details of the active job and a bar of picture buttons. The window connects them.
struct ListFrame {
    QLabel* lblMainMode;
    QLabel* lblGUser;
    ui::DatePicker* DTPStartDate;
    ui::DatePicker* DTPEndDate;
    QComboBox* CboUser; // null without the user choice
    QCheckBox* chkShowAll;
    QCheckBox* chkExpandAllRows;
    QCheckBox* chkSelectAll;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    ui::PictureButton* butSearch;
    ui::HierarchicalGrid* SSUltraGrid1;
    QGroupBox* Frame3;
    std::vector<ui::PictureButton*> buttons; // in the order of the layout's rows
    ui::PictureButton* butExit;

    ListFrame(QWidget* window, const ListFrameLayout& layout);

    /// A button of the bar by its name; throws for an unknown one.
    ui::PictureButton* button(const QString& name) const;
    /// A value label of the details panel by its name ("lblDescription(1)"); throws for an unknown one.
    QLabel* detail(const QString& name) const;
    /// Empties every value label, then gives these their text (a zero that a blank panel shows).
    void blankDetails(const std::vector<std::pair<const char*, const char*>>& shown = {}) const;
    /// Shows these fields of the job at the current row; `withTips` also puts each text in its label's tool tip.
    void showDetails(const data::Recordset& job, std::span<const DetailField> fields, bool withTips) const;

    /// "All" and the host's user, with All chosen; the filter of a user applies while no box says Show All.
    void fillUsers(const QString& user) const;
    bool allUsers() const;
    /// The jobs opened within the chosen dates, kept to the chosen user unless All is chosen.
    data::Filter openedFilter() const;

    /// Connects what every list window does alike: Refresh and Show All read the list again (Show All through
    /// `showAll` when one is given), Search and Enter in the job number look for a job, Exit closes the window.
    void connectCommon(QWidget* window, const std::function<void()>& refresh, const std::function<void()>& search,
                       const std::function<void()>& showAll = {}) const;
};

} // namespace darvolex::list_window
