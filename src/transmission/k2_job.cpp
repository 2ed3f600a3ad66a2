/*
 * Keeps what the writers of one declaration share: keyed lookups into the master tables, the
 * choice of the transport row, and the checks that stop a job. Each check returns true when the
 * value is bad and leaves the message and control in `failure`, which the caller reads after the
 * writers stop. All of them end in failWith(), whose constant false they negate.
 */
#include "transmission/k2_job.h"

#include "platform/values/clock.h"
#include "platform/values/text.h"

namespace darvolex::transmission {

void Lookup::add(const QString& key, const Row& row)
{
    const QString normalised = textKey(key);
    // A later row with an equal key is dropped, so the order in which rows are added decides which
    // one counts.
    if (!m_rows.contains(normalised))
        m_rows.insert(normalised, row);
}

const Row* Lookup::find(const QString& key) const
{
    const auto found = m_rows.constFind(textKey(key));
    // The pointer leads into the hash, so a later add() may invalidate it.
    return found == m_rows.cend() ? nullptr : &*found;
}

std::optional<Row> JobRows::*transportOf(const QString& mode)
{
    static const QHash<QString, std::optional<Row> JobRows::*> kRows{
        {QStringLiteral("1"), &JobRows::sea},
        {QStringLiteral("2"), &JobRows::rail},
        {QStringLiteral("3"), &JobRows::land},
        {QStringLiteral("4"), &JobRows::air},
    };
    return kRows.value(mode, &JobRows::other);
}

K2Job::K2Job(const K2Batch& batch, const JobRows& rows, QString jobNo)
    : batch(batch)
    , rows(rows)
    , jobNo(std::move(jobNo))
    , now(Clock::now())
{
}

bool K2Job::IsMissingText(const QString& value, const Check& check)
{
    // fail() runs only for an empty value, and its false turns into the true returned here.
    return value.isEmpty() && !fail(check);
}

bool K2Job::IsMissingValue(const QString& value, const Check& check)
{
    return trim(value).isEmpty() && !fail(check);
}

bool K2Job::fail(const Check& check)
{
    return failWith(QString::fromLatin1(check.message), check.control);
}

bool K2Job::failWith(const QString& text, const char* control)
{
    failure = CheckFailure{jobNo + u' ' + text, control ? QString::fromLatin1(control) : QString()};
    return false;
}

namespace {

/// "<what> holds "Ω" (U+03A9), which cannot be sent...", for the letter that the code page lacks.
QString outsideCodePage(const QString& what, const QString& letter)
{
    // Counted in code points, not UTF-16 units: a surrogate pair gives one number, such as 1F600,
    // which the padding to four digits leaves whole.
    const QString code = QString::number(letter.toUcs4().front(), 16).toUpper().rightJustified(4, u'0');
    // One arg() call fills all three places, so a "%2" inside a quoted line stays as it is.
    return QStringLiteral("%1 holds \"%2\" (U+%3), which cannot be sent...").arg(what, letter, code);
}

} // namespace

// The checks run on every text of every job, and nearly all pass: the message is put together only for a text that
// fails.
bool K2Job::unsendable(const QString& value, const TextCheck& check)
{
    if (!check.field)
        return false;
    const QString letter = firstOutsideSingleByte(value);
    return !letter.isEmpty() && !failWith(outsideCodePage(QString::fromLatin1(check.field), letter), check.control);
}

bool K2Job::unsendableLine(const QString& line, const char* source)
{
    const QString letter = firstOutsideSingleByte(line);
    if (letter.isEmpty())
        return false;
    // simplified() shrinks the runs of padding blanks, so the quoted line stays readable.
    QString what = QStringLiteral("The line \"%1\"").arg(line.simplified());
    if (source)
        what += QStringLiteral(" of ") + QString::fromLatin1(source);
    return !failWith(outsideCodePage(what, letter), nullptr);
}

} // namespace darvolex::transmission
