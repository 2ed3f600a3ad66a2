#include "shared/activity_log.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "shared/session_state.h"

namespace darvolex {

void WriteActivity(const QString& message, const QString& title)
{
    const QDateTime now = Clock::now();
    session().Connection.execute(
        "INSERT INTO ACTIVITY (USER_ID, DATE, TIME, DESC1, DESC2) VALUES (?, ?, ?, ?, ?)",
        {session().User, formatDate(now, u"dd/MMM/yyyy"), formatDate(now, u"HH:mm:ss"), message, title});
}

} // namespace darvolex
