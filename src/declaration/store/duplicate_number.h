#pragma once

#include "declaration/store/notice.h"
#include "platform/data/connection.h"

#include <optional>

// The number that a copy of a job is given: typed by the clerk, or claimed from the job counter once the clerk has
// agreed to it.
namespace darvolex::declaration::store {

/// The title of every box about duplicating a job.
inline const QString kDuplicateTitle = QStringLiteral("Duplicate Job");

struct DuplicateNumbering {
    /// Whether the counter numbers jobs; otherwise the clerk types the number.
    bool automatic = false;
    /// The number the clerk is shown before agreeing: today's date and the counter as it stands, or empty.
    QString preview;
    /// Why no job can be duplicated now: the counter is missing.
    std::optional<Notice> refusal;
};

/// How the copy would be numbered, read from the counter without moving it.
DuplicateNumbering duplicateNumbering(const data::Connection& master);

struct ClaimedNumber {
    QString number;
    /// Why no number could be given; the number is then empty.
    std::optional<Notice> notice;
};

/// Claims the copy's number from the counter now, so that it is the copy's alone: another clerk may have moved the
/// counter since the preview was read. A number the branch already has is passed over. A failed copy leaves it
/// unused.
ClaimedNumber claimDuplicateNumber(const data::Connection& master, const data::Connection& jobs, const QString& branch);

} // namespace darvolex::declaration::store
