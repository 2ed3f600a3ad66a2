#pragma once

#include "joblist/job_status.h"
#include "platform/data/recordset.h"

#include <QDate>
#include <QStringList>

#include <vector>

// The branch's K2 jobs of a date range and list type, as rows of separate cells.
namespace darvolex::joblist {

/// The columns of the list, in order, with their widths in pixels.
struct ListColumn {
    const char* caption;
    int width;
};

inline constexpr std::array kListColumns{
    ListColumn{"Job No", 120},       ListColumn{"Date", 90},   ListColumn{"Transport", 90},
    ListColumn{"Local Trader", 320}, ListColumn{"Status", 90},
};

enum ListCell { JobNoCell = 0, DateCell, TransportCell, TraderCell, StatusCell };

struct JobListQuery {
    QString branch;
    QDate first;
    QDate last;
    ListKind kind = ListKind::Unsent;
};

/// The jobs opened from the first day's midnight to the last day's 23:59:59, ordered by job number and date. Each
/// row holds the cells of kListColumns. `transportModes` (ModeNo, ModeType) names the transport modes.
std::vector<QStringList> readJobList(const JobListQuery& query, data::Recordset& transportModes);

/// Whether the job has been transmitted since the list was read: its details are marked as sent with a send count.
bool sentSinceListed(const QString& branch, const QString& jobNo);

} // namespace darvolex::joblist
