#pragma once

#include "platform/data/recordset.h"
#include "printing/print_job.h"
#include "printing/window/print_lists.h"
#include "printing/window/printer_dialog.h"
#include "shared/list_window/list_frame.h"

#include <QWidget>

#include <QDir>

#include <functional>
#include <map>
#include <memory>

class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace darvolex::grid_dropdown {
class GridDropDown;
}
namespace darvolex::system {
class Spooler;
}

namespace darvolex::printing {

/// frmPrint, "Printing: K2 Declarations": the branch's K2 jobs of a date range, from which the clerk gathers a
/// selection, each job with its declarant, station and pages, to preview, print raw on a printer or export.
class PrintWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PrintWindow(QWidget* parent = nullptr);
    ~PrintWindow() override;

    const list_window::ListFrame& form() const { return m_form; }
    QSize sizeHint() const override { return {1240, 660}; }

    data::Recordset& jobListing() { return m_listing; }
    data::Recordset& selectedJobs() { return m_selected; }

    ui::HierarchicalGrid* SSGridSelected;
    QTabWidget* SSTab1;
    QPushButton* cmdSelectedRemove;
    QPushButton* cmdSelectedRemoveAll;
    QRadioButton* MnlFormOpt;
    QRadioButton* EDIFormOpt;
    QCheckBox* chkA4;
    QPushButton* butExcel;
    QWidget* Frame2;
    QPlainTextEdit* txtPreview;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QPushButton* cmdNext;
    QPushButton* cmdPrevious;

    grid_dropdown::GridDropDown* declarantDropDown() const { return m_declarants.get(); }
    grid_dropdown::GridDropDown* stationDropDown() const { return m_stations.get(); }

    /// Where print files go to the printer; the system's spooler unless replaced.
    void setSpooler(std::shared_ptr<system::Spooler> spooler) { m_spooler = std::move(spooler); }
    /// Asks for the printer and copies; the printer dialog unless replaced.
    void setPrinterChooser(std::function<std::optional<PrinterChoice>()> chooser)
    {
        m_choosePrinter = std::move(chooser);
    }

    /// The print files that the last preview shows, in print order, and the one on screen.
    const QStringList& previewFiles() const { return m_previewFiles; }
    int previewIndex() const { return m_previewIndex; }

    void QueryJobs();
    void FillJobListing();
    void FormatGrids();
    /// The commands of the window's buttons.
    void print();
    void preview();
    void exportItems();
    void ShowPreviewFile(int index);
    void closePreview();
    /// A job row of the list was changed by the clerk: its tick brings the job into the selection or takes it out.
    void jobRowCommitted(int row);
    void selectAll(bool ticked);
    void clearTicks();
    void removeTicked();
    void removeAll();
    void searchJobNo();

private:
    void buildControls();
    void orderTabs();
    QWidget* selectedTab();
    void buildPreview();
    void buildFormChoices();
    void connectControls();
    void refresh();
    void ShowRowDetails();
    /// The details panel shows this row of the list or of the selection.
    void showDetailsOf(const data::Recordset& job);
    /// The job of the selection whose form the preview shows: the list stands on it, the details show it.
    void showPreviewedJob(data::Bookmark mark);
    bool ValidateListRow();
    bool validateSelection();
    bool mayPrintAgain();
    PrintRequest requestFor(const data::Recordset& row) const;
    bool sendCopy(const QString& path, const QString& jobNo);
    enum class CopyOutcome { Sent, NotSent, Stopped };
    /// One copy of the current selected job, built afresh and sent; Stopped when the clerk ends the command.
    CopyOutcome printCopy(const QDir& folder, bool pageAlert, QStringList& unprintable);
    /// Takes the jobs with every copy sent out of the selection and shows the job list's rows of the jobs printed.
    void dropFullySent(const std::map<data::Bookmark, int>& sentCopies, int copies);
    void showPrinted(const QStringList& printed, const QStringList& printedWhole);

    list_window::ListFrame m_form;
    CodeLists m_codes;
    JobLookups m_names;
    data::Recordset m_jobs;
    bool m_queried = false;
    data::Recordset m_listing;
    data::Recordset m_selected;
    /// The rows of the list whose declarant came with the job, by position.
    std::vector<bool> m_lockedDeclarants;
    int m_nextSortNo = 0;
    std::unique_ptr<grid_dropdown::GridDropDown> m_declarants;
    std::unique_ptr<grid_dropdown::GridDropDown> m_stations;
    std::shared_ptr<system::Spooler> m_spooler;
    std::function<std::optional<PrinterChoice>()> m_choosePrinter;
    QString m_printerName;
    QStringList m_previewFiles;
    /// The selected job of each preview file.
    std::vector<data::Bookmark> m_previewJobs;
    int m_previewIndex = 0;
};

/// Opens the print window in the host's frame, or brings it forward.
void openPrintWindow();

} // namespace darvolex::printing
