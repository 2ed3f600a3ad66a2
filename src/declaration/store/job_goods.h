#pragma once

#include "platform/data/connection.h"
#include "platform/data/recordset.h"

namespace darvolex::declaration::store {

/// The job's items in item order, with the columns of the goods sheet: ITEM_DESC1, STAT_QTY, HS_UNIT, ITEM_AMT and
/// HS_CODE.
data::Recordset goodsOfJob(const data::Connection& jobs, const QString& branch, const QString& jobNo);

} // namespace darvolex::declaration::store
