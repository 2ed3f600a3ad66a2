#pragma once

#include "platform/data/recordset.h"

#include <QDate>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QWidget;

namespace darvolex::ui {
class HierarchicalGrid;
class PictureButton;
} // namespace darvolex::ui

namespace darvolex::reports {

// What the report windows with a tick list share: the OK and Exit buttons, the grid's colours, the default range
// and the Select All box.

ui::PictureButton* pictureButton(const char* name, const QString& picture, QWidget* parent);
/// The colours of every selection list: the grid's own, and rows in two alternating greens.
void styleSelectionGrid(ui::HierarchicalGrid& grid);
/// A field's caption, whose Alt letter takes the keyboard to `field`.
QLabel* buddyLabel(const QString& caption, QWidget* field, const char* name);
/// The first day of the month before `today`'s.
QDate firstOfPreviousMonth(QDate today);
/// The keys of a report window, once its controls are made: Enter presses the button that has the keyboard, and
/// Escape, when the control that has it does not take it (an open list or a cell being edited does), runs `exit`.
void useReportKeys(QWidget& window, std::function<void()> exit);
/// The caption of a report window: "Report", followed by the report's title (its blanks trimmed) when it has one, as
/// the Window menu lists it.
QString reportCaption(const QString& title);
/// The caption of the Select All box while the rows are all ticked, or not; Alt+A works it either way.
QString selectAllCaption(bool ticked);
/// Ticks or clears every row of the list and captions the box for what it will do next; nothing on an empty list.
void selectAll(data::Recordset& list, bool ticked, QCheckBox& box, ui::HierarchicalGrid& grid);

} // namespace darvolex::reports
