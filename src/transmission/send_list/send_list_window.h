#pragma once

#include "platform/data/recordset.h"
#include "shared/list_window/list_frame.h"
#include "transmission/send_list/send_list_tree.h"

#include <QWidget>

#include <memory>

namespace darvolex::grid_dropdown {
class GridDropDown;
}

namespace darvolex::transmission {

/// frmSendList, "Sending: K2 Declarations": the branch's unsent K2 declarations. The clerk ticks jobs, gives each
/// a declarant and a sending station and sends them as one batch; a job that fails a check opens in the editor at
/// the field concerned.
class SendListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SendListWindow(QWidget* parent = nullptr);
    ~SendListWindow() override;

    const list_window::ListFrame& form() const { return m_form; }
    /// The list as the grid shows it.
    const data::Recordset& tree() const { return m_tree; }
    grid_dropdown::GridDropDown* declarantDropDown() const { return m_declarants.get(); }
    grid_dropdown::GridDropDown* stationDropDown() const { return m_stations.get(); }
    QSize sizeHint() const override { return {1180, 640}; }

    /// Reads the unsent jobs again and narrows them to the dates and user chosen, unless Show All is ticked.
    void QuerySendList();
    /// Rebuilds the tree from the jobs that the query kept.
    void LoadSendList();
    /// Shows the tree in the grid with its drop-downs.
    void FormatSendGrid();

protected:
    bool event(QEvent* event) override;

private:
    void layOutGrid();
    void connectControls();
    /// Reads the list again; with `keepChoices` each job still listed keeps its pick, declarant and station.
    void refresh(bool keepChoices = false);
    /// "Select All" ticked exactly while every listed job is picked.
    void followPicks();
    void ShowRowDetails();
    void searchJobNo();
    void selectAll(bool ticked);
    void clearTicks();
    void send();
    void view();

    list_window::ListFrame m_form;
    data::Recordset m_staff;
    data::Recordset m_stationList;
    SendListLookups m_lookups;
    data::Recordset m_jobs;
    bool m_queried = false;
    QHash<QString, QString> m_responseTypes;
    data::Recordset m_tree;
    std::unique_ptr<grid_dropdown::GridDropDown> m_declarants;
    std::unique_ptr<grid_dropdown::GridDropDown> m_stations;
};

/// Opens the send list in the host's frame, or brings it forward.
void openSendList();

} // namespace darvolex::transmission
