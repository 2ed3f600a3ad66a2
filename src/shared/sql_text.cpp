/*
 * Small text helpers that return a new string and leave their argument as it was.
 */
#include "shared/sql_text.h"

#include <QStringList>

namespace darvolex {

QString parameterMarks(qsizetype count)
{
    // A count of 0 gives an empty text, with no mark at all.
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QString SqlQuote(const QString& text)
{
    QString quoted = text;
    return quoted.replace(QStringLiteral("'"), QStringLiteral("''"));
}

QString SlashToAmpersand(const QString& text)
{
    QString replaced = text;
    return replaced.replace(u'/', u'&');
}

QString GetDelimitedField(const QString& text, int index)
{
    // Empty fields keep their place: in "A;;C" index 1 is empty and index 2 is "C".
    const QStringList fields = text.split(u';');
    return index >= 0 && index < fields.size() ? fields[index] : QString();
}

} // namespace darvolex
