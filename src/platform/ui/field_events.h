#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Entering and leaving a field as the clerk sees it: the handlers run when the keyboard moves between controls of
// one window, by Tab, a click or a shortcut. A message box, a pick list or another window taking the keyboard is
// no leaving, and neither is coming back from one.

namespace darvolex::ui {

/// Runs `handler`, guarded, each time the field (or the control it hands its focus to) gets the keyboard from
/// another control of its window.
void onEnter(QWidget* field, std::function<void()> handler);

/// Runs `handler`, guarded, each time the keyboard leaves the field for another control of its window. It runs
/// before a clicked button acts; a handler that puts the focus back on its field keeps the button from acting.
void onLeave(QWidget* field, std::function<void()> handler);

/// The control that really takes the keyboard for this one: a masked box's edit line, for instance.
QWidget* focusTarget(QWidget* control);

/// The window that a control belongs to as the clerk sees it: its MDI child, dialog or top-level window.
QWidget* windowOf(const QWidget* control);

} // namespace darvolex::ui
