#include "transmission/k2_fields.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <algorithm>
#include <cmath>

namespace darvolex::transmission {

namespace {
bool allDigits(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

QString PadRight35(const QString& text)
{
    return PadRight(text, 35);
}

QString PadField25(const QString& code, const QString& field)
{
    const QString trimmed = trim(code);
    if (trimmed.size() > 25)
        throw FieldError(field);
    return PadRight(trimmed, 25);
}

QString FormatImpliedDecimal(const QString& number, int width, int decimals, const QString& field)
{
    const qsizetype point = number.size() - decimals - 1;
    const QStringView whole = point < 0 ? QStringView() : QStringView(number).left(point);
    const QStringView fraction = QStringView(number).right(decimals);
    if (point < 0 || number[point] != u'.' || !allDigits(whole) || !allDigits(fraction)
        || whole.size() + decimals > width)
        throw FieldError(field);
    // Zeros, then the digits without the point, written into the one text.
    QString digits(width, u'0');
    std::ranges::copy(fraction, std::ranges::copy(whole, digits.end() - decimals - whole.size()).out);
    return digits;
}

QString ZeroFill(const QString& text, int width, const QString& field)
{
    if (text.size() > width)
        throw FieldError(field);
    return QString(width - text.size(), u'0') + text;
}

QString impliedDecimal(double number, int decimals, const QString& field)
{
    if (!std::isfinite(number) || number < 0)
        throw FieldError(field);
    return FormatImpliedDecimal(formatFixed(number, decimals), 18, decimals, field);
}

} // namespace darvolex::transmission
