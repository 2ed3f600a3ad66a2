#pragma once

#include "declaration/store/declaration.h"
#include "platform/data/connection.h"

// The rows of one job that an editor window holds while it is open. The item, document and container dialogs write
// into these very sets; the window reopens them after every save, so that they show the job under its new number.
namespace darvolex::declaration::store {

struct JobRecordsets {
    data::Recordset JobFileTb, C2DOCTb, C2DTLSTb, C2ITEMTb, C2ITEM2Tb, C2SPARTTb, JobTrdTb;
    data::Recordset SMKSeaTb, SMKAirTb, JContaineTb, SMKLandTb, SMKOtherTb, SMKRailTb, JWrkNoteTb;

    data::Recordset& transport(TransportPage page);
};

/// Opens every set of the job stored under `jobNo` in the branch, for editing; a number without rows gives empty
/// sets. Every set, the lines' included, holds the session branch's rows only.
JobRecordsets OpenJobRecordsets(const data::Connection& job, const QString& branch, const QString& jobNo);

/// True when the branch holds a K2 job header under this number; what leaving the number box of a new job asks.
bool jobNumberStored(const data::Connection& job, const QString& branch, const QString& jobNo);

} // namespace darvolex::declaration::store
