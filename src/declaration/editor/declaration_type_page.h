#pragma once

#include <QString>

// The transaction type's rules that the window needs besides the page itself.
namespace darvolex::declaration {

class EditorLookups;

/// The code written with "0" in front to four characters; a longer one stays as it is.
QString PadZero4(const QString& code);
/// How the type's SMK code is shown: its first character and "_", or "_" and its last when the first is a blank.
QString FormatSMKCode(const QString& code);
/// True when the transaction type of this code asks for the claimant's details; loading a job uses it.
bool typeWantsClaimant(EditorLookups& lookups, const QString& k2Type);

} // namespace darvolex::declaration
