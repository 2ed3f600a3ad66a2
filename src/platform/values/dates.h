#pragma once

#include "platform/values/value.h"

#include <optional>

// Dates as text and back, the same under every locale.

namespace darvolex {

/// Formats by a Qt pattern ("dd/MMM/yyyy", "yyMMdd", "HH:mm:ss") with English month names. Null and blank give the
/// empty text; a text that is no date comes back as it is.
QString formatDate(const Value& value, QStringView pattern);

/// The date alone as "dd/MM/yyyy", with formatDate()'s answers for what is no date.
QString shortDate(const Value& value);

/// Short dates of the values of one column, read row after row: most rows of a list share a few days, and a day
/// that follows itself is written once.
class ShortDates
{
public:
    /// shortDate() of the value, as a Value.
    const Value& of(const Value& date)
    {
        if (!m_known || date != m_date) {
            m_date = date;
            m_text = shortDate(date);
            m_known = true;
        }
        return m_text;
    }

private:
    Value m_date, m_text;
    bool m_known = false;
};

/// The short date, followed by "HH:mm:ss" unless it is midnight.
QString shortDateTime(Moment moment);

/// "yyyy-MM-dd HH:mm:ss", the form in which dates are stored.
QString isoText(Moment moment);

/// Reads "yyyy-MM-dd", "dd/MM/yyyy" or "dd/MMM/yyyy", each with an optional time of day.
std::optional<Moment> parseMoment(QStringView text);

/// Reads a date as a clerk types it: day, month and a four-digit year with "/", "-" or "." between them
/// ("29/11/2026", "1.3.2026"), or eight digits without ("29112026"). Invalid for anything else, or a day that no
/// calendar has.
QDate parseTypedDate(QStringView text);

} // namespace darvolex
