/*
 * Finds out what became of a PostgreSQL transaction whose commit lost its connection, and holds
 * back later writing until that is known. commitToken takes the transaction's number before the
 * commit; after a loss commitLost asks the server about it and, without an answer, files the
 * number under the connection's name. settleBeforeWriting goes through the filed numbers before
 * the next write transaction, and findLanding strikes a number off once its answer is final. The
 * filed numbers live in memory, as long as the process does.
 */
#include "platform/data/commit_outcome.h"

#include "platform/data/commit_steps.h"
#include "platform/data/connection_loss.h"
#include "platform/data/sql_values.h"

#include <QHash>
#include <QThread>

namespace darvolex::data {

namespace {

// A session that the connection dropped ends on the server as soon as the server reads the closed socket; until
// then its transaction is still in progress.
constexpr int kSettleTries = 30;
// With 30 tries this makes up to 3 seconds of waiting, besides the queries themselves, during
// which the calling thread is blocked.
constexpr int kSettleGapMs = 100;

/// The transactions of each connection whose landing is not known yet.
QHash<QString, QList<qint64>>& unsettled()
{
    static QHash<QString, QList<qint64>> tokens;
    return tokens;
}

Landing askOnce(const QSqlDatabase& database, qint64 number)
{
    // The number is bound as a double, which holds whole numbers exactly up to 2 to the power of
    // 53.
    QSqlQuery query = runStatement(database, QStringLiteral("SELECT txid_status(?)"), {Value(double(number))});
    const QString status = query.next() ? query.value(0).toString() : QString();
    if (status == u"committed")
        return Landing::Landed;
    if (status == u"aborted")
        return Landing::NotLanded;
    return Landing::Unknown; // in progress, or too old to be known
}

// Only an undecided answer is asked for again; an error ends the questions at once, without using
// up the remaining tries.
Landing ask(const QSqlDatabase& database, qint64 number)
{
    for (int attempt = 0; attempt < kSettleTries; ++attempt) {
        try {
            const Landing landing = askOnce(database, number);
            if (landing != Landing::Unknown)
                return landing;
        } catch (const Error&) {
            return Landing::Unknown; // the database, opened again once, cannot be asked
        }
        QThread::msleep(kSettleGapMs);
    }
    return Landing::Unknown;
}

} // namespace

OutcomeUnknown::OutcomeUnknown(const CommitToken& token, const QString& saved)
    : ConnectionLost(QStringLiteral("The connection to the database was lost: it is not known whether %1. It will "
                                    "be checked before the next save.")
                         .arg(saved))
    , m_token(token)
{
}

Landing findLanding(const Connection& connection, const CommitToken& token)
{
    if (!token.isSet() || !connection.isSet())
        return Landing::Unknown;
    const Landing landing = ask(connection.database(), token.number);
    // Only a final answer strikes the number off. For a number that was never filed, removeAll
    // changes nothing, so a caller may ask about its own token at any time.
    if (landing != Landing::Unknown)
        unsettled()[token.connection].removeAll(token.number);
    return landing;
}

CommitToken commitToken(const QSqlDatabase& database)
{
    // Has to run inside the transaction that is about to commit: outside it, txid_current() would
    // give the number of another one. Without a row the number is 0, which makes the token count
    // as not set.
    QSqlQuery query = runStatement(database, QStringLiteral("SELECT txid_current()"), {});
    return {database.connectionName(), query.next() ? query.value(0).toLongLong() : 0};
}

void commitLost(const QSqlDatabase& database, const CommitToken& token, const QString& reason)
{
    switch (token.isSet() ? ask(database, token.number) : Landing::Unknown) {
    case Landing::Landed:
        return;
    case Landing::NotLanded:
        throw ConnectionLost(QStringLiteral("The connection to the database was lost: %1").arg(reason.trimmed()));
    case Landing::Unknown:
        // Filed before the throw, so that the next write transaction on this connection finds the
        // number and asks again.
        unsettled()[token.connection].append(token.number);
        throw OutcomeUnknown(token);
    }
}

void settleBeforeWriting(const Connection& connection)
{
    // This is a copy of the list, so findLanding can strike numbers off the original while the
    // loop runs. With 7, 8 and 9 open, if 7 is settled and 8 is not, the call throws, and the next
    // attempt starts with 8. Either final answer lets writing go on, since what matters is that
    // the outcome is known.
    const QList<qint64> open = unsettled().value(connection.database().connectionName());
    for (const qint64 number : open) {
        const CommitToken token{connection.database().connectionName(), number};
        if (findLanding(connection, token) == Landing::Unknown)
            throw ConnectionLost(QStringLiteral("The connection to the database was lost: it is not yet known "
                                                "whether earlier changes were saved, and nothing more is saved until "
                                                "it is."));
    }
}

} // namespace darvolex::data
