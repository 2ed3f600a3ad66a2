/*
 * Answers the send questions from the flag and the count: flag 1 with count 0 is sent but not
 * locked, while flag 0 with count 2 is neither, nor is it never sent.
 */
#include "declaration/store/send_state.h"

#include "platform/values/numbers.h"

namespace darvolex {

bool countedSent(const SendState& state)
{
    return !state.sending.isBlank() && state.sending != Value(0);
}

bool lockedAsSent(const SendState& state)
{
    return leadingNumber(state.sending.text()) != 0 && leadingNumber(state.count.text()) != 0;
}

bool neverSent(const SendState& state)
{
    return !state.count.isNull() && state.count.number() == 0;
}

QString sentInSql(const QString& table)
{
    return table + QStringLiteral(".SENDING <> 0");
}

QString unsentInSql(const QString& table)
{
    return table + QStringLiteral(".SENDING = 0");
}

} // namespace darvolex
