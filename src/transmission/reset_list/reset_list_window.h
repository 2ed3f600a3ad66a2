#pragma once

#include "platform/data/recordset.h"
#include "shared/job_details.h"
#include "shared/list_window/list_frame.h"
#include "transmission/reset_list/reset_list_tree.h"

#include <QWidget>

namespace darvolex::transmission {

/// frmResetList, "Reset: K2 Declarations": the branch's sent K2 declarations that the authority answered with an
/// unregistered "963", with its answers below each. The clerk ticks jobs and resets them, so that they can be
/// mended and sent again.
class ResetListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ResetListWindow(QWidget* parent = nullptr);

    const list_window::ListFrame& form() const { return m_form; }
    /// The list as the grid shows it.
    const data::Recordset& tree() const { return m_tree; }
    /// Room for every column of the job level beside the details.
    QSize sizeHint() const override { return {1230, 640}; }

    /// Reads the sent jobs and their answers again and narrows the jobs to the dates, unless Show All is ticked.
    void QueryResetList();
    /// Rebuilds the tree from the jobs that the last query kept.
    void LoadResetList();
    /// Shows the tree in the grid, every job of the last query in reach again.
    void FormatResetGrid();

private:
    void connectControls();
    void refresh();
    void ShowRowDetails();
    void searchJobNo();
    void selectAll(bool ticked);
    void view();
    void clear();
    void reset();

    list_window::ListFrame m_form;
    JobLookups m_lookups;
    ResetQueries m_queries;
    bool m_queried = false;
    data::Recordset m_tree;
};

/// Opens the reset list in the host's frame, or brings it forward.
void openResetList();

} // namespace darvolex::transmission
