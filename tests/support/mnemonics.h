#pragma once

#include <QStringList>

class QWidget;

namespace darvolex::test {

/// The Alt letters that more than one control shown in `root` claims (buttons, tabs and the captions of fields), in
/// alphabetical order. Alt and a letter held twice only moves the focus between its holders and presses nothing.
QStringList mnemonicClashes(const QWidget& root);

} // namespace darvolex::test
