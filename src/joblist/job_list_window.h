#pragma once

#include "joblist/job_list_form.h"
#include "platform/data/recordset.h"

#include <QWidget>

namespace darvolex::joblist {

/// frmJobLst, "Data Entry: K2 Declarations": the branch's K2 jobs of a date range and list type. From here the
/// clerk starts, opens, deletes, duplicates and exports jobs and reads a job's summary.
class JobListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit JobListWindow(QWidget* parent = nullptr);

    const JobListForm& form() const { return m_form; }
    /// Room for the five columns and a screenful of jobs.
    QSize sizeHint() const override { return {980, 620}; }

    /// Reads the list again for the chosen dates and list type.
    void SetList();
    /// Moves to the next row whose cell in this column (from 0) matches the text; tells the clerk when none does.
    void ListSearch(int column, const QString& text);

private:
    void OpenSysParaLookups();
    void FillSearchColumns();
    void connectControls();
    void BusyStart();
    void BusyStop();

    void addJob();
    void editJob();
    void deleteCurrentJob();
    void duplicateCurrentJob();
    void exportItems();
    void searchClicked();
    void tabChanged(int tab);
    void showPreview();
    /// The number for a copy of the current job, asked of the clerk; empty when none is to be made.
    QString askNewJobNo();

    /// The job number of the current row; empty when no row is current.
    QString currentJobNo() const;
    /// False, with the clerk told why, when the current job may not be changed.
    bool mayChangeCurrent(const QString& refusal);

    JobListForm m_form;
    data::Recordset m_transactionTypes;
    data::Recordset m_transportModes;
    QString m_selectedJobNo;
};

/// Opens the job list in the host's frame, or brings it forward.
void openJobList();

} // namespace darvolex::joblist
