/*
 * Supplies named awkward values, null among them, which the flat file test puts into one text
 * field at a time and the office test into the text columns of a whole job.
 */
#pragma once

#include "platform/values/value.h"

#include <vector>

// Texts that a clerk, a pasted document or a peer may put into any column.

namespace darvolex::test {

struct Hostile {
    // Shown in failure traces; the office test also matches "nul" to skip that entry on
    // PostgreSQL, so the spelling matters.
    const char* name;
    Value value;
};

// The length counts UTF-16 units of "W"; the office test passes 4000 and cuts each text to its
// column's size.
inline std::vector<Hostile> hostileValues(int longest = 255)
{
    const QChar nul(u'\0');
    return {
        {"quotes", QStringLiteral("O'BRIEN \"X\" ''")},
        {"semicolons", QStringLiteral("A;B; DROP TABLE JOBFILE;--")},
        {"markup", QStringLiteral("<b>&amp;</script>")},
        {"paths", QStringLiteral("../..\\..\\X")},
        {"escape", QStringLiteral("A\x1b[2JB")},
        {"nul", QStringLiteral("A") + nul + QStringLiteral("B")},
        {"formfeed", QStringLiteral("A\fB")},
        {"line breaks", QStringLiteral("A\r\nUNH 1\rCST 2\nBGM 3")},
        {"tab", QStringLiteral("A\tB")},
        {"chinese", QString::fromUtf8("\xe9\xa6\x99\xe6\xb8\xaf\xe8\x8c\xb6")},
        {"arabic", QString::fromUtf8("\xd8\xb4\xd8\xa7\xd9\x8a")},
        {"emoji", QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x9a\xa2")},
        {"longest", QString(longest, u'W')},
        {"null", Value()},
    };
}

} // namespace darvolex::test
