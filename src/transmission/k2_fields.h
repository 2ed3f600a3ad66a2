#pragma once

#include "platform/values/error.h"

#include <QString>

// The fixed-width fields of the flat file. Texts are padded with blanks on the right and kept whole when longer;
// numbers are digits only, filled with zeros on the left, and must fit their width.

namespace darvolex::transmission {

/// A value that the flat file cannot carry: a number that is negative, too wide or no number, or a place code too
/// long for its field. `field` names it for the clerk.
class FieldError : public Error
{
public:
    explicit FieldError(const QString& field)
        : Error(field)
    {
    }
};

QString PadRight35(const QString& text);

/// A place code trimmed and padded to exactly 25 characters.
QString PadField25(const QString& code, const QString& field);

/// A number text of exactly `decimals` decimals as `width` digits without its point.
QString FormatImpliedDecimal(const QString& number, int width, int decimals, const QString& field);

/// The text with zeros in front up to `width`.
QString ZeroFill(const QString& text, int width, const QString& field);

/// A number rounded to `decimals` (halves away from zero) and written as 18 digits with the point implied.
QString impliedDecimal(double number, int decimals, const QString& field);

/// impliedDecimal() for a segment's figure, named by the segment's tag (with its blank) and qualifier.
QString impliedDecimal(double number, int decimals, const char* tag, const char* qualifier);

} // namespace darvolex::transmission
