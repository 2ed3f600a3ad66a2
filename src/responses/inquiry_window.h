#pragma once

#include "platform/data/recordset.h"
#include "responses/inquiry_form.h"
#include "responses/inquiry_jobs.h"
#include "responses/job_responses.h"

#include <QWidget>

namespace darvolex::responses {

/// frmInqList, "Inquiry: K2 Declarations": the branch's K2 jobs of a date range and send state, each with the
/// authority's answer in brief. A double-click shows a job's answers in full; View opens the job locked. It only
/// reads.
class InquiryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit InquiryWindow(QWidget* parent = nullptr);

    const InquiryForm& form() const { return m_form; }
    const data::Recordset& tree() const { return m_tree; }
    QSize sizeHint() const override { return {1180, 640}; }

    /// Reads the jobs again and narrows them to the chosen range and send state.
    void refresh();

private:
    void connectControls();
    void OpenJobRecordset();
    void BuildInquiryList();
    void FormatInquiryGrid();
    JobRange chosenRange() const;

    void searchClicked();
    void viewClicked();
    void rowOpened();
    void showActiveJob();
    void clearDetails();

    InquiryForm m_form;
    JobLookups m_lookups;
    data::Recordset m_jobs;
    bool m_jobsRead = false;
    data::Recordset m_tree;
};

/// Opens the inquiry in the host's frame, or brings it forward.
void openInquiry();

} // namespace darvolex::responses
