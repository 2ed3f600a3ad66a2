/*
 * Sets the shared session and clock for a test's lifetime and resets both on destruction.
 */
#include "support/clerk_session.h"

#include "platform/values/clock.h"
#include "shared/session_state.h"

namespace darvolex::test {

ClerkSession::ClerkSession(const Office& office)
{
    Clock::setSource([] { return QDateTime(QDate(2026, 3, 14), QTime(9, 30)); });
    SessionState& state = session();
    // Starting from a fresh state clears fields that are not set below, so nothing an earlier test
    // left there survives.
    state = SessionState();
    state.Connection = office.jobConnection();
    state.Connection2 = office.masterConnection();
    state.Branch = "KL";
    state.User = "CLERK";
    state.UserName = "Siti Aminah";
}

ClerkSession::~ClerkSession()
{
    session() = SessionState();
    Clock::setSource({});
}

} // namespace darvolex::test
