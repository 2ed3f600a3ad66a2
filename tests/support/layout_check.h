#pragma once

#include <QStringList>

class QWidget;

namespace darvolex::test {

/// The controls shown in `root` that are cut (they reach past the widget that holds them, or are given less room
/// than their contents need) or that overlap a neighbour, each described by its name, its class and where it lies.
/// What stands inside a scroll area may reach past it: it scrolls. Qt's own composite controls are taken whole.
QStringList misfits(const QWidget& root);

/// misfits() on every page of every tab control in `root`, each page brought forward in turn; the tabs are put back
/// as they were.
QStringList misfitsOnEveryPage(QWidget& root);

} // namespace darvolex::test
