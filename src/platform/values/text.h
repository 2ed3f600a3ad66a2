#pragma once

#include <QByteArray>
#include <QStringList>

namespace darvolex {

/// Removes blanks only; QString::trimmed would also eat CR, LF and tab.
QString trim(const QString& text);
QString trimRight(const QString& text);

/// Fills up with blanks to `width`; a longer text stays whole.
QString PadRight(const QString& text, qsizetype width);
QString padLeft(const QString& text, qsizetype width);

/// Compares as the database does: letter case and trailing blanks do not count.
bool sameText(const QString& left, const QString& right);
/// Equal for exactly those texts that are sameText(); for use as a key.
QString textKey(const QString& text);

/// Splits at CR LF, CR or LF.
QStringList splitLines(const QString& text);
/// Makes every line break CR LF, the form in which text is stored.
QString toCrLf(const QString& text);

/// Replaces every control character, line breaks included, with a blank.
QString blankControlCharacters(QString text);

/// Windows-1252, for the gateway and the printer: one byte for each QChar, "?" for what the code page lacks.
QByteArray toSingleByte(QStringView text);
/// Appends the text to `bytes` as toSingleByte() gives it, with every control character as a blank when
/// `blankControls`; false when the code page lacks one of its letters.
bool appendSingleByte(QByteArray& bytes, QStringView text, bool blankControls = false);
QString fromSingleByte(QByteArrayView bytes);
/// The first character of the text that Windows-1252 lacks, a pair of surrogates whole; empty when it has them all.
QString firstOutsideSingleByte(QStringView text);

/// A path from the settings, which may be written with backslashes, as a path of this system.
QString localPath(QString path);

} // namespace darvolex
