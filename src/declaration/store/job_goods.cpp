/*
 * Reads the goods sheet's rows in one query, binding the job number before the branch; unlike the
 * editor's item set, it keeps lines numbered '0'.
 */
#include "declaration/store/job_goods.h"

#include "declaration/store/item_order.h"

namespace darvolex::declaration::store {

data::Recordset goodsOfJob(const data::Connection& jobs, const QString& branch, const QString& jobNo)
{
    return jobs.query(QString("SELECT ITEM_DESC1, STAT_QTY, HS_UNIT, ITEM_AMT, HS_CODE FROM C2ITEM WHERE JOB_NO = ? "
                              "AND BRANCH = ? ")
                          + kItemOrder,
                      {jobNo, branch});
}

} // namespace darvolex::declaration::store
