#pragma once

#include "platform/data/recordset.h"
#include "reports/report_kinds.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace darvolex::ui {
class DatePicker;
class HierarchicalGrid;
class PictureButton;
} // namespace darvolex::ui

namespace darvolex::reports {

/// frmReportSortA and frmReportSortB: a tick list of jobs (or containers, or consignment notes) narrowed by dates
/// and a category or type, from which OK builds the report of the form's type. The two forms differ only in what
/// their report types ask for; one window serves both. frmReportCustomize is the same window narrowed by dates and
/// a local trader instead, over the branch's registered jobs.
class SelectionForm : public QWidget
{
    Q_OBJECT

public:
    /// Runs the form's load steps for this report type: sources read once, list built, dates set.
    SelectionForm(ReportForm form, int reportType, QWidget* parent = nullptr);
    ~SelectionForm() override;

    ReportForm form() const { return m_form; }
    /// Room for the filters and a screenful of jobs.
    QSize sizeHint() const override { return {1020, 620}; }
    const int ReportType;
    /// Null for a type that the form does not know.
    const ReportKind* kind() const { return m_kind; }

    /// Builds the list again from the current filters, every row unticked.
    void RefreshList();
    /// Ticks or unticks every row, as the "Select All" box does.
    void tickAll(bool ticked);
    /// Runs the report of the type and hands it to the viewer; the form closes once the viewer holds it.
    void ok();

    /// Sort the report by job number ("Job No"), else by date.
    bool sortByJobNo() const;
    /// The dates that the list was last built for: the report's range, even when the pickers changed since.
    QDate listFrom() const { return m_listFrom; }
    QDate listTo() const { return m_listTo; }

    data::Recordset rsList;
    data::Recordset rsProfile;
    data::Recordset rsTrxType;
    data::Recordset rsTrptMode;
    data::Recordset rsJob;
    data::Recordset rsJobTrd;
    data::Recordset rsSecond;
    data::Recordset rsThird;
    /// First form, containers: the branch's ship agents.
    data::Recordset rsShipAgent;
    /// Second form: the jobs, combined jobs or consignment notes that its containers and lists come from.
    data::Recordset rsSource;
    data::Recordset rsContainer;
    data::Recordset rsConType;
    /// Customised form: the branch's registered jobs with their local trader's name, and the traders to pick from.
    data::Recordset rsRegisteredJobs;
    data::Recordset rsLocalTraders;
    /// Second and customised form: the branch's agent name as stored.
    QString AgentName;
    /// While OK builds a report: told after each ticked row's report rows are built, with the rows done and the rows
    /// ticked; false stops the build and no report is made.
    std::function<bool(int done, int total)> progress;

    QLabel* lblTitle;
    QLabel* lblUser;
    QGroupBox* fDaily;
    QComboBox* cboRCategory = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* lblCombo1 = nullptr;
    QLineEdit* txtLTrader = nullptr;
    ui::PictureButton* ImgLTrader = nullptr;
    ui::DatePicker* dtpDayFrom;
    ui::DatePicker* dtpDayTo;
    ui::PictureButton* butSearch;
    QRadioButton* optJobNo;
    QRadioButton* optDate;
    QCheckBox* chkPrint;
    QCheckBox* chkExcel = nullptr;
    QCheckBox* chkLetter = nullptr;
    QCheckBox* chkBarCode = nullptr;
    ui::HierarchicalGrid* SSUltraGrid1;
    ui::PictureButton* butOK;
    ui::PictureButton* butExit;

private:
    void buildControls();
    QWidget* buildFilters();
    QWidget* buildOptions();
    void loadFirstForm();
    void loadSecondForm();
    void loadCustomForm();
    void pickTrader();
    void OpenReportSources();
    void selectAllChanged(int state);

    ReportForm m_form;
    const ReportKind* m_kind;
    QDate m_listFrom;
    QDate m_listTo;
};

/// Opens the form of a menu row for its report type; a form that is open closes first and opens afresh.
void openReportForm(const ReportKind& kind);

} // namespace darvolex::reports
