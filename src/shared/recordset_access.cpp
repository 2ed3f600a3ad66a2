/*
 * Gives access to the session's two database connections: the Master functions use Connection2,
 * the other openers Connection. Values travel as Params beside the SQL text instead of within it.
 * SaveRecord writes a set's pending change and turns a failure into a message and a false result,
 * so its callers test the result rather than catch.
 */
#include "shared/recordset_access.h"

#include "platform/data/commit_outcome.h"
#include "platform/ui/messages.h"
#include "shared/session_state.h"

namespace darvolex {

data::Recordset OpenRecordset(const QString& sql, const data::Params& params)
{
    return session().Connection.query(sql, params);
}

data::Recordset OpenRecordsetIn(const QString& sql, const data::Params& params, const std::vector<Value>& keys)
{
    return session().Connection.queryIn(sql, params, keys);
}

data::RowReader ReadRows(const QString& sql, const data::Params& params)
{
    return {session().Connection, sql, params};
}

data::Recordset OpenMasterRecordset(const QString& sql, const data::Params& params)
{
    return session().Connection2.query(sql, params);
}

data::Recordset OpenRecordsetForEdit(const QString& table, const QString& tail, const data::Params& params)
{
    return session().Connection.openForEdit(table, tail, params);
}

data::Recordset OpenMasterRecordsetForEdit(const QString& table, const QString& tail, const data::Params& params)
{
    return session().Connection2.openForEdit(table, tail, params);
}

// The caller's variable stays usable: it now holds a default-constructed set.
void CloseRecordset(data::Recordset& records)
{
    records = data::Recordset();
}

bool SaveRecord(data::Recordset& records)
{
    try {
        records.update();
        return true;
    } catch (const data::ConnectionLost& lost) {
        // Whatever went wrong, the clerk's pending change must not linger and be written by a later save.
        records.cancelUpdate();
        ui::inform(lost.description() + " Nothing was saved.", "Error", ui::Icon::Exclamation);
        return false;
    } catch (const std::exception&) {
        // Any other std::exception lands here and is shown with the update-conflict text, whatever
        // its own text says. The pending change is dropped for the same reason as above.
        records.cancelUpdate();
        ui::inform(data::UpdateConflict().description(), "Error", ui::Icon::Exclamation);
        return false;
    }
}

} // namespace darvolex
