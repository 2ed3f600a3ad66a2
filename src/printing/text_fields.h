#pragma once

#include "platform/values/value.h"
#include "printing/print_errors.h"

#include <QString>

// Fitting values into the fixed boxes of the form. Those that can fail on stored data note the failure in the job's
// error text and give the empty text, so that one bad field costs a blank box and not the whole form.

namespace darvolex::printing {

enum class Align { Left, Right };

/// The text without blanks at either end, filled with blanks to `width` on the side away from `align`. A longer text
/// is never cut.
QString padTo(const QString& text, int width, Align align);

/// Exactly `width` characters: filled with blanks or cut. Blanks at either end count.
QString fixLen(const QString& text, int width);

/// The number with `decimals` decimals (halves away from zero), right-aligned in `width`, never cut. A value that is
/// no number gives the empty text and an entry.
QString pictureNumPad(const Value& value, int width, int decimals, PrintErrors& errors);

/// The characters of the text with `gap` blanks between them, for boxes printed one character to a cell.
QString putSpace(const QString& text, int gap);

/// A date as day/month/year without leading zeros ("5/3/2024"); blank gives blank, a text that is no date an entry.
QString changeDate(const Value& date, PrintErrors& errors);

/// Line `n` (from 1) of a text whose lines end with CR LF. A last line of a single character is not given.
QString mLine(const QString& text, int n);

} // namespace darvolex::printing
