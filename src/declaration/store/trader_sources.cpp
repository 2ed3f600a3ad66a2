/*
 * Supplies the editor's trader and clause lists from the master connection, and fills an empty
 * local trader from the job connection. The lists are queried on first use and then handed out by
 * reference, so every caller of one list works on the same recordset. LoadK1Trader() stands apart
 * from that cache and changes the declaration directly.
 */
#include "declaration/store/trader_sources.h"

namespace darvolex::declaration::store {

TraderSources::TraderSources(data::Connection master, QString branch)
    : m_master(std::move(master))
    , m_branch(std::move(branch))
{
}

data::Recordset& TraderSources::opened(std::optional<data::Recordset>& set, const QString& sql,
                                       const data::Params& params)
{
    // If the query throws, the optional stays empty and the next call tries again. Once filled, it
    // is not queried again, so later changes to the table do not show.
    if (!set)
        set = m_master.query(sql, params);
    return *set;
}

data::Recordset& TraderSources::localTraders()
{
    return opened(m_local, "SELECT * FROM TRADER WHERE BRANCH = ? AND CATEGORY <> '1' ORDER BY TRADER", {m_branch});
}

data::Recordset& TraderSources::overseasTraders()
{
    return opened(m_overseas, "SELECT * FROM TRADER WHERE BRANCH = ? AND CATEGORY = '1' ORDER BY TRADER", {m_branch});
}

data::Recordset& TraderSources::clauses()
{
    return opened(m_clauses, "SELECT * FROM CLAUSE", {});
}

namespace {

void takeOver(QString& box, const data::Recordset& row, const char* column)
{
    const Value value = row.value(column);
    // Null leaves the box as it was; an empty text that is not Null clears it.
    if (!value.isNull())
        box = value.text();
}

void takeOverK1Row(const data::Connection& job, const QString& branch, Declaration& d)
{
    auto rows = job.query("SELECT * FROM JOBTRD WHERE JOB_NO = ? AND BRANCH = ? AND SMK_TYPE = 'K1' AND CATEGORY = '2'",
                          {d.jobNo, branch});
    rows.moveFirst();
    if (!rows.hasCurrent())
        return;
    // The code changes just when a K1 row exists; otherwise the function has returned and the
    // declaration is untouched.
    d.localTraderCode = "?";
    takeOver(d.local.name, rows, "NAME");
    takeOver(d.local.registrationNo, rows, "ROC_NO");
    takeOver(d.local.address1, rows, "ADDRESS1");
    takeOver(d.local.address2, rows, "ADDRESS2");
    takeOver(d.local.address3, rows, "ADDRESS3");
    takeOver(d.local.address4, rows, "ADDRESS4");
    takeOver(d.local.orgType, rows, "ORG_TYPE");
    // A K1 row without its organisation type carries it in front of the number.
    if (d.local.orgType.isEmpty()) {
        // "C12345" becomes type "C" and number "12345". The type must be taken before the number
        // is cut, and an empty number simply leaves both empty.
        d.local.orgType = d.local.registrationNo.left(1);
        d.local.registrationNo = d.local.registrationNo.mid(1);
    }
}

} // namespace

void LoadK1Trader(const data::Connection& job, const QString& branch, Declaration& declaration)
{
    // A trader code already present skips the query, so the clerk's own choice is not overwritten.
    if (declaration.localTraderCode.isEmpty()) {
        try {
            takeOverK1Row(job, branch, declaration);
        } catch (const Error&) {
            // The K1 job is only a help for filling in: without it the clerk types the trader.
        }
    }
    // Reached with an empty code both when there was no K1 row and when the query failed.
    if (declaration.localTraderCode.isEmpty())
        declaration.localTraderCode = "?";
}

} // namespace darvolex::declaration::store
