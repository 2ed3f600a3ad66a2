#pragma once

#include "platform/data/recordset.h"

#include <QDate>

#include <optional>

// Which jobs the inquiry lists: every K2 job of the branch is read once per refresh, and the clerk's range and send
// state narrow them in memory.

namespace darvolex::responses {

/// The choices of cboType, in their order.
enum class SendState { All, Sent, Unsent };

struct JobRange {
    QDate start, end;
    /// No date or send-state condition at all.
    bool showAll = false;
    /// Unset lists the whole range, as when no entry is chosen.
    std::optional<SendState> state = SendState::All;
};

/// The branch's K2 jobs (JOBFILE with its C2DTLS row of the same branch) by job number, with the fields that the list
/// shows and narrows by.
data::Recordset queryInquiryJobs(const QString& branch);

/// Jobs opened from the first second of the start day to the last second of the end day, in the chosen state.
data::Filter rangeFilter(const JobRange& range);

/// The job whose number is the typed text without its surrounding blanks, taken literally.
data::Filter jobNumberFilter(const QString& typed);

} // namespace darvolex::responses
