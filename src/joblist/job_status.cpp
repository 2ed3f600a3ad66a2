#include "joblist/job_status.h"

namespace darvolex::joblist {

QString K2JobStatus(const SendState& state)
{
    if (state.neverSent())
        return QStringLiteral("New");
    if (state.registered)
        return QStringLiteral("Regist'd");
    if (!state.sending.isNull() && state.sending.number() != 0)
        return QStringLiteral("Sent");
    return QStringLiteral("Reset");
}

QString shownStatus(ListKind kind, const SendState& state)
{
    switch (kind) {
    case ListKind::Unsent:
        return state.neverSent() ? QStringLiteral("New") : QStringLiteral("Reset");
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
