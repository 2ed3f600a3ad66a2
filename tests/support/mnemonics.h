#pragma once

#include <QStringList>

class QWidget;

namespace darvolex::test {

/// The Alt letters that more than one control shown in `root` claims (buttons, tabs, the captions of fields and the
/// menus of a menu bar), in alphabetical order. Alt and a letter held twice only moves the focus between its holders
/// and presses nothing; a menu's letter held by a control too opens neither.
QStringList mnemonicClashes(const QWidget& root);

/// The controls inside `page` that Tab stops at, in the order that it stops there, while `page` is shown: each by its
/// own name or, for the inner box of a composite control, by the name of the control.
QStringList tabStops(const QWidget& page);

} // namespace darvolex::test
