#include "transmission/k2_fields.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <QVarLengthArray>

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

namespace {

// The digits of a number text of exactly `decimals` decimals without its point, zeros in front up to `width`; the
// null text when it is no such text or too wide.
QString impliedDigits(QStringView number, int width, int decimals)
{
    const qsizetype point = number.size() - decimals - 1;
    const QStringView whole = point < 0 ? QStringView() : number.left(point);
    const QStringView fraction = number.right(decimals);
    if (point < 0 || number[point] != u'.' || !allDigits(whole) || !allDigits(fraction)
        || whole.size() + decimals > width)
        return {};
    // Zeros, then the digits without the point, written into the one text.
    QString digits(width, u'0');
    std::ranges::copy(fraction, std::ranges::copy(whole, digits.end() - decimals - whole.size()).out);
    return digits;
}

// impliedDecimal() for a field whose name is put together only when the number does not fit.
template <class Name>
QString impliedFigure(double number, int decimals, const Name& field)
{
    if (!std::isfinite(number) || number < 0)
        throw FieldError(field());
    // The rounded text is read where it was made: figures go out by the hundred thousand.
    const std::string fixed = fixedText(number, decimals);
    const QVarLengthArray<char16_t, 64> letters(fixed.begin(), fixed.end());
    QString digits = impliedDigits(QStringView(letters.data(), letters.size()), 18, decimals);
    if (digits.isNull())
        throw FieldError(field());
    return digits;
}

} // namespace

QString FormatImpliedDecimal(const QString& number, int width, int decimals, const QString& field)
{
    QString digits = impliedDigits(number, width, decimals);
    if (digits.isNull())
        throw FieldError(field);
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
    return impliedFigure(number, decimals, [&] { return field; });
}

QString impliedDecimal(double number, int decimals, const char* tag, const char* qualifier)
{
    return impliedFigure(number, decimals, [&] { return QString::fromLatin1(tag) + QString::fromLatin1(qualifier); });
}

} // namespace darvolex::transmission
