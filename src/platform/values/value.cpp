#include "platform/values/value.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex {

std::strong_ordering Moment::operator<=>(const Moment& other) const
{
    return std::pair(date.toJulianDay(), time.msecsSinceStartOfDay())
           <=> std::pair(other.date.toJulianDay(), other.time.msecsSinceStartOfDay());
}

Value::Value(QString text)
    : m_content(std::move(text))
{
}

Value::Value(const char* text)
    : Value(QString::fromUtf8(text))
{
}

Value::Value(QChar character)
    : Value(QString(character))
{
}

Value::Value(Moment moment)
{
    if (moment.date.isValid())
        m_content = moment;
}

Value::Value(QDate date)
    : Value(Moment{date})
{
}

Value::Value(const QDateTime& dateTime)
    : Value(Moment{dateTime.date(), dateTime.time().addMSecs(-dateTime.time().msec())})
{
}

bool Value::isBlank() const
{
    const auto* text = std::get_if<QString>(&m_content);
    return isNull() || (text && trim(*text).isEmpty());
}

QString Value::text() const
{
    if (const auto* text = std::get_if<QString>(&m_content))
        return *text;
    if (const auto* number = std::get_if<double>(&m_content))
        return numberText(*number);
    if (const auto* moment = std::get_if<Moment>(&m_content))
        return shortDateTime(*moment);
    return {};
}

double Value::number() const
{
    if (const auto* number = std::get_if<double>(&m_content))
        return *number;
    return isNull() ? 0 : toNumber(text());
}

double Value::requiredNumber() const
{
    if (isNull())
        throw ConversionError("Invalid use of Null");
    return number();
}

int Value::integer() const
{
    return toWhole(number());
}

bool Value::flag() const
{
    if (isBlank())
        return false;
    return isNumber() ? number() != 0 : toFlag(text());
}

Moment Value::moment() const
{
    if (const auto* moment = std::get_if<Moment>(&m_content))
        return *moment;
    if (isBlank())
        return {};
    if (const auto moment = parseMoment(text()))
        return *moment;
    throw ConversionError(QStringLiteral("Type mismatch: \"%1\" is not a date").arg(text()));
}

QDateTime Value::dateTime() const
{
    const Moment when = moment();
    return when.date.isValid() ? QDateTime(when.date, when.time) : QDateTime();
}

} // namespace darvolex
