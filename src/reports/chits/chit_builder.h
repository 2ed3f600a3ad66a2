#pragma once

#include "reports/chits/chit_sources.h"

namespace darvolex::reports::chits {

/// What one job's row is built from: the job's registration row and the branch profile, both current, and the
/// sources of the run.
struct ChitJob {
    Chit chit;
    ChitSources& sources;
    const data::Recordset& job;
    const data::Recordset& profile;
    QString jobNo;
    /// The full chit's "Bar Code" option: the receivable amount also in ringgit.
    bool barcodeOption = false;

    bool slip() const { return chit == Chit::AdviceSlip || chit == Chit::IdentificationSlip; }
};

/// Adds and writes the job's row: parties, declaration details, containers with origin and receivable, transport.
void addChitRow(const ChitJob& job, data::Recordset& rows);

// The blocks, each filling its columns of the current new row.
void fillParties(const ChitJob& job, data::Recordset& row);
void fillDetails(const ChitJob& job, data::Recordset& row);
void fillContainers(const ChitJob& job, data::Recordset& row);
void fillOriginAndReceivable(const ChitJob& job, data::Recordset& row);
void fillTransport(const ChitJob& job, data::Recordset& row);

/// The identification slip's count from the job's counter: Null, blank or unreadable count 0, as does a number
/// outside the 16-bit range; halves round to even.
int identificationCount(const Value& counter);

/// The job's answers from customs whose status codes are known: on the full chit with the message type, on the
/// identification slip numbered from "1." with the remark after "- ".
void addResponseLines(const ChitJob& job, data::Recordset& lines);

/// The date without its time of day; Null for Null, blank or what is no date.
Value dateOnly(const Value& value);

/// The description of a trimmed code in a code table; empty when the table lacks it.
QString describe(data::Recordset& table, const Value& code, const char* keyColumn = "CODE",
                 const char* descriptionColumn = "DESC1");

} // namespace darvolex::reports::chits
