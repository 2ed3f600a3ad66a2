/*
 * Turns a job's stored send state into the word that the list shows, and decides by that word
 * whether the job may be changed. shownStatus answers from the kind of list where that is enough
 * and leaves the full list to K2JobStatus. mayChange compares the finished words, so the literals
 * must stay the same in all three functions.
 */
#include "joblist/job_status.h"

namespace darvolex::joblist {

QString K2JobStatus(const ListedState& state)
{
    if (neverSent(state.send))
        return QStringLiteral("New");
    // Registration is tested before the send columns, so a registered job that also counts as sent
    // shows "Regist'd".
    if (state.registered)
        return QStringLiteral("Regist'd");
    if (countedSent(state.send))
        return QStringLiteral("Sent");
    return QStringLiteral("Reset");
}

QString shownStatus(ListKind kind, const ListedState& state)
{
    switch (kind) {
    case ListKind::Unsent:
        return neverSent(state.send) ? QStringLiteral("New") : QStringLiteral("Reset");
    case ListKind::Registered:
        return QStringLiteral("Regist'd");
    case ListKind::Sent:
        return QStringLiteral("Sent");
    case ListKind::All:
        break;
    }
    return K2JobStatus(state);
}

bool mayChange(const QString& shownStatus)
{
    return shownStatus == u"New" || shownStatus == u"Reset";
}

} // namespace darvolex::joblist
