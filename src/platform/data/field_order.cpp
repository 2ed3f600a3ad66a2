/*
 * Converts values to the type of their column, orders any two values and makes hash keys that
 * agree with that order. Comparison has two stages: comparable() folds a text, then
 * compareComparable() ranks by kind and looks at the content only within one kind. compareFields()
 * runs both stages for a single pair. fieldKey() trims and folds texts by its own route, so that
 * route must stay in step with textKey(), or values that compare equal would get different keys.
 */
#include "platform/data/field_order.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace darvolex::data {

namespace {

// The ranks settle the order between kinds, so a number is never compared with a text: the number
// 5 (rank 1) comes before the text "3" (rank 3).
int kindRank(const Value& value)
{
    if (value.isNull())
        return 0;
    if (value.isNumber())
        return 1;
    return value.isDate() ? 2 : 3;
}

bool isDigit(QChar character)
{
    // QChar::isDigit() would also accept the digits of other scripts, whose code units do not
    // compare by value with 0 to 9.
    return character >= u'0' && character <= u'9';
}

qsizetype digitRunEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    // The last digit stays even when it is a zero, so "000" becomes "0" and not an empty run.
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

/// Two runs of digits by their numbers; of two equal numbers the one written with fewer zeros comes first.
std::weak_ordering compareDigits(QStringView left, QStringView right)
{
    const QStringView leftNumber = withoutLeadingZeros(left);
    const QStringView rightNumber = withoutLeadingZeros(right);
    // Without leading zeros the longer run is the larger number, so runs of any length compare
    // without conversion or overflow: "9" comes before "10" by one digit against two.
    if (leftNumber.size() != rightNumber.size())
        return leftNumber.size() <=> rightNumber.size();
    if (const int order = leftNumber.compare(rightNumber); order != 0)
        return order <=> 0;
    // "7" and "07" must not tie: their keys differ, and only values with equal keys may compare
    // equal.
    return left.size() <=> right.size();
}

/// Two texts already made comparable(), their runs of digits read as numbers.
std::weak_ordering compareNumbered(QStringView left, QStringView right)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size()) {
        if (isDigit(left[i]) && isDigit(right[j])) {
            const qsizetype leftEnd = digitRunEnd(left, i);
            const qsizetype rightEnd = digitRunEnd(right, j);
            if (const auto order = compareDigits(left.sliced(i, leftEnd - i), right.sliced(j, rightEnd - j));
                std::is_neq(order))
                return order;
            i = leftEnd;
            j = rightEnd;
        } else if (left[i] != right[j]) {
            return left[i].unicode() <=> right[j].unicode();
        } else {
            ++i;
            ++j;
        }
    }
    // At least one text has run out, and the one with characters left comes later: "J1" before
    // "J1A", by 0 against 1.
    return (left.size() - i) <=> (right.size() - j);
}

Value toNumberValue(const Value& value)
{
    // A blank text becomes Null here, before requiredNumber() is asked to read it.
    return value.isBlank() && value.isText() ? Value() : Value(value.requiredNumber());
}

Value toDateValue(const Value& value)
{
    const Moment moment = value.moment();
    return moment.date.isValid() ? Value(moment) : Value();
}

/// textKey() of the text after the mark. Most keys are of plain ASCII, which is folded while the key is written.
QString textFieldKey(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    QString key(length + 1, Qt::Uninitialized);
    QChar* out = key.data();
    *out++ = u't';
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t character = text[i].unicode();
        // The first character beyond ASCII abandons the key begun so far and folds the whole
        // trimmed text; the mark "t" is lower case already and passes unchanged.
        if (character >= 0x80)
            return (u't' + text.left(length)).toCaseFolded();
        *out++ = character >= u'A' && character <= u'Z' ? QChar(character + (u'a' - u'A')) : QChar(character);
    }
    return key;
}

} // namespace

Value toColumnType(const Value& value, ColumnType type)
{
    if (value.isNull())
        return value;
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Memo:
        return value.isText() ? value : Value(value.text());
    case ColumnType::Number:
        return value.isNumber() ? value : toNumberValue(value);
    case ColumnType::Integer: {
        const Value number = toNumberValue(value);
        return number.isNull() ? number : Value(number.integer());
    }
    case ColumnType::Boolean:
        // A flag is held as the number 1 or 0, so it ranks and compares with the numbers.
        return Value(value.flag() ? 1 : 0);
    case ColumnType::Date:
        return value.isDate() ? value : toDateValue(value);
    }
    throw Error(QStringLiteral("Unknown column type"));
}

std::weak_ordering compareFields(const Value& left, const Value& right, TextOrder order)
{
    return compareComparable(comparable(left), comparable(right), order);
}

Value comparable(const Value& value)
{
    return value.isText() ? Value(textKey(value.text())) : value;
}

std::weak_ordering compareComparable(const Value& left, const Value& right, TextOrder order)
{
    const int leftRank = kindRank(left);
    const int rightRank = kindRank(right);
    if (leftRank != rightRank)
        return leftRank <=> rightRank;
    // The ranks are equal from here on, so testing the left value answers for the right one too.
    if (left.isNumber())
        return std::weak_order(left.number(), right.number());
    if (left.isDate())
        return left.moment() <=> right.moment();
    if (left.isNull())
        return std::weak_ordering::equivalent;
    if (order == TextOrder::numbers)
        return compareNumbered(left.text(), right.text());
    return left.text().compare(right.text()) <=> 0;
}

QString fieldKey(const Value& value)
{
    // The leading mark keeps the kinds apart: the number 1 gives "n1" and the text "1" gives "t1".
    // Null has no mark, so it differs from a blank text, whose key is "t" alone.
    if (value.isNull())
        return {};
    // Negative zero is equivalent to zero in std::weak_order, so both are written as 0.0; 17
    // significant digits keep different doubles apart.
    if (value.isNumber())
        return u'n' + QString::number(value.number() == 0 ? 0.0 : value.number(), 'g', 17);
    if (value.isDate())
        return u'd' + isoText(value.moment());
    return textFieldKey(value.text());
}

} // namespace darvolex::data
