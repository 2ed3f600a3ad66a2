/*
 * Turns stored values into text that fits the form's boxes. The conversions that can fail, of
 * numbers and dates, enter the failure in the caller's PrintErrors and give empty text; the rest
 * work on plain strings and report nothing.
 */
#include "printing/text_fields.h"

#include "platform/values/dates.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::printing {

QString padTo(const QString& text, int width, Align align)
{
    const QString trimmed = trim(text);
    return align == Align::Left ? PadRight(trimmed, width) : padLeft(trimmed, width);
}

QString fixLen(const QString& text, int width)
{
    // The last argument makes leftJustified cut as well as fill: "abcdef" in 4 gives "abcd". A
    // negative width counts as 0.
    return text.leftJustified(std::max(width, 0), u' ', true);
}

QString pictureNumPad(const Value& value, int width, int decimals, PrintErrors& errors)
{
    try {
        const double number = value.isNumber() ? value.number() : toNumber(value.text());
        return padTo(formatFixed(number, decimals), width, Align::Right);
    } catch (const Error& error) {
        errors.add(u"PictureNumPad", error);
        return {};
    }
}

QString putSpace(const QString& text, int gap)
{
    QString spaced;
    for (const QChar character : text) {
        // The gap goes before each character but the first, so none trails: "ABC" with gap 2 gives
        // "A  B  C".
        if (!spaced.isEmpty())
            spaced += QString(gap, u' ');
        spaced += character;
    }
    return spaced;
}

QString changeDate(const Value& date, PrintErrors& errors)
{
    if (date.isBlank())
        return {};
    const std::optional<Moment> moment = date.isDate() ? date.moment() : parseMoment(trim(date.text()));
    if (!moment) {
        errors.add(u"ChangeDate", ConversionError(QStringLiteral("Type mismatch")));
        return {};
    }
    return formatDate(*moment, u"d/M/yyyy");
}

QString mLine(const QString& text, int n)
{
    const qsizetype length = text.size();
    qsizetype position = 0;
    for (int line = 1; line < n;) {
        // A break at the very end leaves nothing to look at: no such line.
        if (position >= length)
            return {};
        if (text.at(position) == u'\r') {
            ++line;
            position += 2;
            continue;
        }
        ++position;
        // Fewer than three characters left cannot hold a further line with its break.
        if (position + 1 > length || length - position - 1 <= 2)
            return {};
    }
    // The last line has no CR, and -1 then takes all the rest.
    const qsizetype end = text.indexOf(u'\r', position);
    return text.mid(position, end < 0 ? -1 : end - position);
}

} // namespace darvolex::printing
