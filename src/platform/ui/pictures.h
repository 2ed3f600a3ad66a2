#pragma once

#include <QIcon>
#include <QString>

// The button pictures, drawn for this program as small SVGs and looked up by key. A key with "X" appended ("SaveX")
// is the same picture in grey, for a button that cannot be used.

namespace darvolex::ui {

/// The picture of this key, in any letter case. An unknown key throws darvolex::Error.
QIcon picture(const QString& key);

/// True when picture() knows the key.
bool hasPicture(const QString& key);

} // namespace darvolex::ui
