/*
 * Passes the job list's requests to the store, adding the session's connection. A StoredJob taken
 * by jobAsSeen is handed back on delete or duplicate as the state the clerk decided on.
 */
#include "joblist/job_changes.h"

#include "shared/session_state.h"

namespace darvolex::joblist {

declaration::store::StoredJob jobAsSeen(const QString& branch, const QString& jobNo)
{
    return declaration::store::jobAsSeen(session().Connection, branch, jobNo);
}

// The clerk is taken from the session here, whereas duplicateJob gets the user from its caller.
bool deleteJob(const QString& branch, const QString& jobNo, const declaration::store::StoredJob& asSeen)
{
    return declaration::store::deleteJob(session().Connection, {branch, jobNo, session().User}, asSeen);
}

bool jobNumberTaken(const QString& branch, const QString& jobNo)
{
    return declaration::store::jobNumberTaken(session().Connection, branch, jobNo);
}

void duplicateJob(const QString& branch, const QString& jobNo, const QString& newNo, const QString& user,
                  const declaration::store::StoredJob& asSeen)
{
    declaration::store::duplicateJob(session().Connection, {branch, jobNo, user}, newNo, asSeen);
}

} // namespace darvolex::joblist
