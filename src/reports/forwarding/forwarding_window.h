#pragma once

#include "platform/data/recordset.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QLabel;

namespace darvolex {
class Report;
}

namespace darvolex::ui {
class DatePicker;
class HierarchicalGrid;
class PictureButton;
} // namespace darvolex::ui

namespace darvolex::reports::forwarding {

struct ForwardingKind;

/// frmReportRange: the forwarding reports. A date range, a tick list of the forwarding records of that range, and OK,
/// which builds the type's report from the ticked rows and hands it to the viewer. The caller chooses the type (and,
/// for the order list, the consignment type) as it creates the window; the sources are read once, here.
class ForwardingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ForwardingWindow(int reportType, QString orderType = {}, QWidget* parent = nullptr);
    ~ForwardingWindow() override;

    QSize sizeHint() const override { return {1000, 600}; }

    const int ReportType;
    const QString OrderType;
    /// Null for a type without a list.
    const ForwardingKind* kind() const { return m_kind; }

    /// Builds the list again from the sources read at opening, for the dates in the pickers; every tick cleared.
    void RefreshList();
    /// Ticks or clears every row, as the Select All box does; nothing on an empty list.
    void tickAll(bool ticked);
    /// Builds the report of the ticked rows and hands it to the viewer, closing the window; without a row, says so
    /// and keeps the list and its ticks.
    void ok();

    /// A source of the type by name; an empty set for one that the type does not read.
    data::Recordset& source(const QString& name);
    /// The dates that the list was last built for.
    QDate listFrom() const { return m_listFrom; }
    QDate listTo() const { return m_listTo; }

    /// The parent row of a grouped list with this key, positioned on; added (by `start`) when there is none yet.
    /// Returns the children of that row.
    data::Recordset& groupRow(data::Recordset& list, const QString& key,
                              const std::function<void(data::Recordset& list)>& start);

    data::Recordset rsList;
    /// The report's second set of rows, for the subreport of the booking slip.
    data::Recordset rsReportDtl;

    QLabel* lblTitle;
    QLabel* lblUser;
    ui::DatePicker* dtpDayFrom;
    ui::DatePicker* dtpDayTo;
    ui::PictureButton* butSearch;
    QCheckBox* chkAll;
    ui::HierarchicalGrid* SSUltraGrid1;
    ui::PictureButton* butOK;
    ui::PictureButton* butExit;

private:
    void buildControls();
    void loadSources();
    void formatGrid();
    /// Null without a row, or when the step after opening failed (`stopped`).
    std::shared_ptr<Report> buildReport(const ForwardingKind& kind, bool& stopped);

    const ForwardingKind* m_kind;
    std::map<QString, data::Recordset> m_sources;
    QHash<QString, data::Bookmark> m_groups;
    QDate m_listFrom;
    QDate m_listTo;
};

} // namespace darvolex::reports::forwarding
