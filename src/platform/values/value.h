#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <type_traits>
#include <variant>

namespace darvolex {

/// A date with its time of day as the wall clock shows it; it belongs to no time zone and is never shifted.
struct Moment {
    QDate date;
    QTime time{0, 0};

    bool operator==(const Moment&) const = default;
    std::strong_ordering operator<=>(const Moment& other) const;
};

/// The content of one field: Null, a number, a text or a date. Null is distinct from the empty text; a flag is the
/// number 1 or 0.
class Value
{
public:
    Value() = default;
    Value(QString text);
    Value(const char* text);
    Value(QChar character);
    template <typename Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : m_content(static_cast<double>(number))
    {
    }
    /// An invalid date is Null.
    Value(Moment moment);
    Value(QDate date);
    Value(const QDateTime& dateTime);

    bool isNull() const { return std::holds_alternative<std::monostate>(m_content); }
    bool isNumber() const { return std::holds_alternative<double>(m_content); }
    bool isText() const { return std::holds_alternative<QString>(m_content); }
    bool isDate() const { return std::holds_alternative<Moment>(m_content); }
    /// Null, or a text of nothing but blanks.
    bool isBlank() const;

    /// Null is the empty text, a number its shortest form, a date the short date with any time of day.
    QString text() const;
    /// Null is 0. Throws ConversionError for a date and for a text that is no number, the empty one included.
    double number() const;
    /// As number(), but Null is an error too.
    double requiredNumber() const;
    /// number() rounded half to even.
    int integer() const;
    /// Null and blank are false; otherwise any number but 0, or the word "true". Other texts throw ConversionError.
    bool flag() const;
    /// Null and blank give an invalid date. Throws ConversionError for anything else that is no date.
    Moment moment() const;
    QDate date() const { return moment().date; }
    QDateTime dateTime() const;

    /// Exact: the same kind and the same content.
    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, double, QString, Moment> m_content;
};

} // namespace darvolex
