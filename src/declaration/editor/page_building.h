#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace darvolex::ui {
class DatePicker;
class PickPicture;
} // namespace darvolex::ui

// The controls of the work note, declaration type and clause pages, each made with its name as the checks and the
// pick-list table know it, and set out as caption, box, pick picture and description in a grid. Captions take Alt
// letters only where no tab caption, header box or button of the window has that letter already.
namespace darvolex::declaration {

/// How wide a box is drawn: by what it holds.
enum class Width { Code, Number, Date, Combo, Text };

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* title);
QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength = 0, Qt::Alignment alignment = Qt::AlignLeft);
QComboBox* makeCombo(QWidget* parent, const char* name);
ui::DatePicker* makeDate(QWidget* parent, const char* name, bool allowEmpty = false);
QLabel* makeDescription(QWidget* parent, const char* name);
ui::PickPicture* makePicture(QWidget* parent, const QString& name, QWidget* field);
/// "txtWNote(3)": the name of an element of a control array.
QString arrayName(const char* array, int index);
void fixWidth(QWidget* field, Width width);

/// Caption (its mnemonic leads to the box) in column 0; in column 1 the box of this width with its pick picture and
/// description beside it.
void addFieldRow(QGridLayout& grid, int row, const char* caption, QWidget* field, Width width = Width::Text,
                 QWidget* picture = nullptr, QWidget* description = nullptr);

/// A text typed into the box that is no number is refused with "Only Number Allowed..." and replaced by `reset`.
void refuseNonNumbers(QLineEdit& box, const QString& reset);

} // namespace darvolex::declaration
