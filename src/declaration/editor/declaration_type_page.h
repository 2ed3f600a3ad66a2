#pragma once

#include <QString>

// How the Decl. Type page writes a transaction type's codes.
namespace darvolex::declaration {

/// The code written with "0" in front to four characters; a longer one stays as it is.
QString PadZero4(const QString& code);
/// How the type's SMK code is shown: its first character and "_", or "_" and its last when the first is a blank.
QString FormatSMKCode(const QString& code);

} // namespace darvolex::declaration
