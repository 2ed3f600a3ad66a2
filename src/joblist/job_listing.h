#pragma once

#include "joblist/job_status.h"
#include "platform/data/recordset.h"

#include <QDate>
#include <QStringList>

#include <vector>

// The branch's K2 jobs of a date range and list type, as rows of separate cells.
namespace darvolex::joblist {

/// The columns of the list, in order, with their widths at the standard font (the list widens them with the font).
struct ListColumn {
    const char* caption;
    int width;
};

inline constexpr std::array kListColumns{
    ListColumn{"Job No", 100},       ListColumn{"Date", 70},   ListColumn{"Transport", 60},
    ListColumn{"Local Trader", 240}, ListColumn{"Status", 80},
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
