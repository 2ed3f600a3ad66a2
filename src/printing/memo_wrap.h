#pragma once

#include <QStringList>

// Free texts (descriptions, shipping marks) wrapped into the narrow boxes of the form. Words break at blanks; a word
// longer than the box stands whole on its own line.

namespace darvolex::printing {

/// Where a stored text is cut into paragraphs before wrapping. Counting the marks cuts at LF and keeps the CR in the
/// line, printing them cuts at CR LF; where the two differ, the surplus lines print empty.
enum class Paragraphs { AtLineFeed, AtCrLf };

/// The wrapped lines of the text, trimmed of blanks at both ends; an empty text has none.
QStringList memoLines(const QString& text, int width, Paragraphs paragraphs = Paragraphs::AtLineFeed);

/// Line `n` (from 1) of memoLines(), empty outside them.
QString memoLine(const QStringList& lines, int n);

} // namespace darvolex::printing
