#include "platform/values/dates.h"

#include <QStringList>

#include <algorithm>

namespace darvolex {
namespace {

std::optional<Moment> momentOf(const Value& value)
{
    return value.isDate() ? value.moment() : parseMoment(value.text());
}

// Long lists format and read a date for every row, which Qt's pattern parser would make their slowest step: the
// digits are written straight into the one text.
QString dayMonthYear(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    QString text(10, u'/');
    QChar* const out = text.data();
    const auto put = [](QChar* at, int number, int digits) {
        for (int place = digits - 1; place >= 0; --place, number /= 10)
            at[place] = QChar(u'0' + number % 10);
    };
    put(out, day, 2);
    put(out + 3, month, 2);
    put(out + 6, year, 4);
    return text;
}

// A field of a pattern that is written as digits, zeros in front.
struct NumericField {
    char16_t letter;
    qsizetype length;
    int (*number)(const Moment&);
};

constexpr NumericField kNumericFields[]{
    {u'y', 4, [](const Moment& moment) { return moment.date.year(); }},
    {u'y', 2, [](const Moment& moment) { return moment.date.year() % 100; }},
    {u'M', 2, [](const Moment& moment) { return moment.date.month(); }},
    {u'd', 2, [](const Moment& moment) { return moment.date.day(); }},
    {u'H', 2, [](const Moment& moment) { return moment.time.hour(); }},
    {u'm', 2, [](const Moment& moment) { return moment.time.minute(); }},
    {u's', 2, [](const Moment& moment) { return moment.time.second(); }},
};

// The moment by a pattern of nothing but the fields above and the separators " -/:.", as Qt writes it; the null text
// for any other pattern, or a year of other than four digits. Files and lists write dates by the hundred thousand,
// and Qt's pattern parser would be their slowest step.
QString numericDate(const Moment& moment, QStringView pattern)
{
    if (!moment.date.isValid() || !moment.time.isValid() || moment.date.year() < 1000 || moment.date.year() > 9999)
        return {};
    QString text(pattern.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        qsizetype length = 1;
        while (at + length < pattern.size() && pattern[at + length] == letter)
            ++length;
        if (QStringView(u" -/:.").contains(letter)) {
            std::fill_n(out, length, letter);
        } else {
            const auto* field = std::ranges::find_if(kNumericFields, [&](const NumericField& candidate) {
                return candidate.letter == letter.unicode() && candidate.length == length;
            });
            if (field == std::end(kNumericFields))
                return {};
            int number = field->number(moment);
            for (qsizetype place = length - 1; place >= 0; --place, number /= 10)
                out[place] = QChar(u'0' + number % 10);
        }
        out += length;
        at += length;
    }
    return text;
}

/// The number in `count` digits from `from`, or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    if (from + count > text.size())
        return -1;
    int number = 0;
    for (const QChar digit : text.sliced(from, count)) {
        if (digit < u'0' || digit > u'9')
            return -1;
        number = number * 10 + (digit.unicode() - u'0');
    }
    return number;
}

QDate parseDay(QStringView text)
{
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-')
        return {std::max(digitsAt(text, 0, 4), 0), digitsAt(text, 5, 2), digitsAt(text, 8, 2)};
    if (text.count(u'/') != 2)
        return {};
    const QDate date = QDate::fromString(text.toString(), u"d/M/yyyy");
    return date.isValid() ? date : QDate::fromString(text.toString(), u"d/MMM/yyyy");
}

QTime parseTime(QStringView text)
{
    if (text.size() < 5 || text[2] != u':')
        return {};
    return {digitsAt(text, 0, 2), digitsAt(text, 3, 2), text.size() > 5 ? digitsAt(text, 6, 2) : 0};
}

/// The number that fills the whole text, or -1.
int wholeNumber(QStringView text)
{
    return digitsAt(text, 0, text.size());
}

} // namespace

QString formatDate(const Value& value, QStringView pattern)
{
    const auto moment = momentOf(value);
    if (!moment)
        return value.isBlank() ? QString() : value.text();
    QString digits = numericDate(*moment, pattern);
    return !digits.isNull() ? digits : QDateTime(moment->date, moment->time, Qt::UTC).toString(pattern);
}

QString shortDate(const Value& value)
{
    return value.isDate() ? dayMonthYear(value.date()) : formatDate(value, u"dd/MM/yyyy");
}

QString shortDateTime(Moment moment)
{
    const QString day = dayMonthYear(moment.date);
    return moment.time == QTime(0, 0) ? day : day + u' ' + moment.time.toString(Qt::ISODate);
}

QString isoText(Moment moment)
{
    return moment.date.toString(Qt::ISODate) + u' ' + moment.time.toString(Qt::ISODate);
}

std::optional<Moment> parseMoment(QStringView text)
{
    text = text.trimmed();
    const qsizetype gap = text.size() > 10 && text[4] == u'-' && text[10] == u'T' ? 10 : text.indexOf(u' ');
    const Moment moment =
        gap < 0 ? Moment{parseDay(text)} : Moment{parseDay(text.first(gap)), parseTime(text.sliced(gap + 1))};
    return moment.date.isValid() && moment.time.isValid() ? std::optional(moment) : std::nullopt;
}

QDate parseTypedDate(QStringView text)
{
    text = text.trimmed();
    if (text.size() == 8 && wholeNumber(text) >= 0)
        return {digitsAt(text, 4, 4), digitsAt(text, 2, 2), digitsAt(text, 0, 2)};
    QString parts = text.toString();
    for (QChar& character : parts)
        if (character == u'-' || character == u'.')
            character = u'/';
    const QStringList fields = parts.split(u'/');
    if (fields.size() != 3 || fields[0].size() > 2 || fields[1].size() > 2 || fields[2].size() != 4)
        return {};
    const int day = wholeNumber(fields[0]);
    const int month = wholeNumber(fields[1]);
    const int year = wholeNumber(fields[2]);
    return day > 0 && month > 0 && year > 0 ? QDate(year, month, day) : QDate();
}

} // namespace darvolex
