#pragma once

#include "platform/values/value.h"

#include <optional>
#include <string>
#include <string_view>

// Numbers as text and back. The user's locale plays no part: the separator is a point and there is no grouping.
// Infinity and NaN are never formatted or rounded; they throw ConversionError.

namespace darvolex {

/// Formats by a pattern of zeros such as "0.00" or "0000": at least as many digits before the point as the pattern has
/// and exactly as many after it. Halves round away from zero on the 15-digit decimal form, so 1.005 gives "1.01".
/// Null and the empty text give the empty text; a text that is no number comes back as it is.
QString formatNumber(const Value& value, std::string_view pattern);

/// formatNumber() with one digit before the point and `decimals` after it.
QString formatFixed(double number, int decimals);

/// The text of formatFixed() in ASCII, for a writer that copies it on at once.
std::string fixedText(double number, int decimals);

/// The number that formatFixed() shows: halves away from zero.
double roundFixed(double number, int decimals);

/// Multiplies by 10^decimals, rounds halves to even on the binary product and divides again. Not the same as
/// roundFixed(), on purpose. A number whose shortest exact text has no more than `decimals` decimals comes back as
/// it is, so that a value already rounded never moves and no finite number overflows.
double Round(double number, int decimals = 0);

/// Rounds halves to even; throws ConversionError beyond 32 bits.
int toWhole(double number);

/// The shortest form of at most 15 significant digits, without an exponent: "12.5", "10".
QString numberText(double number);

/// Digits with an optional sign and one optional point, and blanks around them; nothing for any other text.
std::optional<double> parseNumber(QStringView text);
inline bool isNumeric(QStringView text)
{
    return parseNumber(text).has_value();
}

/// The strict reading: throws ConversionError when parseNumber() gives nothing.
double toNumber(QStringView text);

/// The lenient reading: the number that the text begins with, or 0.
double leadingNumber(QStringView text);

/// "true" or "false" in any case, or a number (any but 0 is true). Throws ConversionError for anything else.
bool toFlag(QStringView text);

/// Throws ConversionError ("Division by zero") instead of giving infinity or NaN.
double divide(double dividend, double divisor);

} // namespace darvolex
