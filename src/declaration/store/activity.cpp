#include "declaration/store/activity.h"

#include "declaration/store/notice.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"

namespace darvolex::declaration::store {

void writeActivity(Statements& statements, const QString& user, const QString& message)
{
    const Value now(Clock::now());
    statements.execute("INSERT INTO ACTIVITY (USER_ID, DATE, TIME, DESC1, DESC2) VALUES (?, ?, ?, ?, ?)",
                       {user, formatDate(now, u"dd/MMM/yyyy"), formatDate(now, u"HH:mm:ss"), message, kModuleTitle});
}

} // namespace darvolex::declaration::store
