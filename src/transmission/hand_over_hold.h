#pragma once

#include "platform/data/connection.h"

#include <QString>

#include <memory>

// What tells a hand-over that is running from one whose program is gone. A send holds a lock of its own from before
// it marks its jobs to the end of its batch; each mark names that lock (its holder), and a mark whose lock nobody
// holds is one whose program ended without recording it. The lock ends with the program that holds it, however it
// ends:
//   - PostgreSQL: a session-level advisory lock on a connection of the send's own, which the server drops with the
//     connection. A program that is killed closes its socket at once; a computer that goes away is found out by the
//     connection's keep-alives within half a minute.
//   - SQLite: a lock on a byte of the file "<database>-handover" beside the database, taken as SQLite takes its own
//     locks on the database file, which the system drops when the program ends. Computers that share the database
//     through a shared folder share these locks through it too.

namespace darvolex::transmission {

/// The lock of one send batch, held from its construction to its destruction.
class HandOverHold
{
public:
    /// Takes a lock that no other send holds. Throws darvolex::Error when the lock cannot be taken.
    explicit HandOverHold(const data::Connection& jobs);
    ~HandOverHold();
    HandOverHold(const HandOverHold&) = delete;
    HandOverHold& operator=(const HandOverHold&) = delete;

    /// What a mark keeps to name this lock: sixteen hexadecimal digits.
    QString holder() const { return m_holder; }

    struct Lock;

private:
    QString m_holder;
    std::unique_ptr<Lock> m_lock;
};

/// Whether the send that `holder` names still holds its lock. A mark without a holder, written before marks had one,
/// belongs to no running send.
bool holdAlive(const data::Connection& jobs, const QString& holder);

} // namespace darvolex::transmission
