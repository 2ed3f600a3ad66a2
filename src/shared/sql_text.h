#pragma once

#include <QString>

// Small text services around SQL statements and row texts.

namespace darvolex {

/// "?, ?, ?": the parameter marks of a list of `count` values, as in "JOB_NO IN (%1)".
QString parameterMarks(qsizetype count);

/// Doubles every single quote, for a text that goes between single quotes in a statement.
QString SqlQuote(const QString& text);

/// Replaces every "/" by "&", so that a job number can name a file.
QString SlashToAmpersand(const QString& text);

/// Field `index` (from 0) of a ";"-separated text; empty when the text has no such field.
QString GetDelimitedField(const QString& text, int index);

} // namespace darvolex
