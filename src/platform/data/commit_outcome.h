#pragma once

#include "platform/data/connection.h"

// A commit whose answer the connection lost may or may not have landed: the database is asked, never guessed at.
//
// On PostgreSQL a transaction that writes learns its own number just before it commits. When the connection goes at
// the commit, Transaction::commit opens the database again once and asks the server what became of that number:
// committed, and commit() returns as after any commit; rolled back, and it throws ConnectionLost, which is then
// certain to have saved nothing; and when the server cannot be reached or cannot tell, it throws OutcomeUnknown.
// From then on every write transaction on that connection begins by asking again, and refuses with ConnectionLost
// while the answer is still not known: nothing is written over an outcome that nobody knows. OutcomeUnknown comes
// only from the commit of the very transaction whose outcome it names. A caller that must
// know what became of its own work (a job's save, which keeps the number it gave) keeps the token and asks with
// findLanding() before it writes again.
//
// A SQLite file is written on this computer: its commit either ends with an answer or fails, and a failed commit
// has changed nothing.

namespace darvolex::data {

/// Names a write transaction whose commit was sent when the connection went.
struct CommitToken {
    QString connection; // the database's connection name
    qint64 number = 0;  // the server's number of the transaction; 0 for none
    bool isSet() const { return number != 0; }
};

/// The connection went at a commit and the database could not be asked what became of the transaction.
class OutcomeUnknown : public ConnectionLost
{
public:
    /// `saved` says for the clerk what may have been saved: "the changes were saved", "job 2603140007 was saved".
    explicit OutcomeUnknown(const CommitToken& token, const QString& saved = QStringLiteral("the changes were saved"));
    CommitToken token() const { return m_token; }

private:
    CommitToken m_token;
};

enum class Landing { Landed, NotLanded, Unknown };

/// What became of the transaction: asks the database, opening it again once when its connection was lost. A Landed
/// or NotLanded answer is final, and lets the connection's write transactions go on. Throws nothing.
Landing findLanding(const Connection& connection, const CommitToken& token);

} // namespace darvolex::data
