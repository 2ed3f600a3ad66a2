#pragma once

class QWidget;

namespace darvolex::ui {

/// Gives a field the back colour 0xBBGGRR. A light colour gets dark text and a dark one white, so that the text
/// always reads.
void setBackColour(QWidget* field, int bgr);

/// The field's back colour as 0xBBGGRR.
int backColour(const QWidget* field);

/// True when dark text reads best on the colour 0xBBGGRR.
bool isLightColour(int bgr);

/// The colours that the entry checks give a field.
namespace colour {
constexpr int Error = 0xC0C0FF;
constexpr int Mandatory = 0xFFFFC0;
constexpr int Normal = 0xFFFFFF;
/// The current row of every list, with white text, in an active window and in one behind it.
constexpr int CurrentRow = 0xC68C30;
} // namespace colour

/// Marks the list's current row in the one colour of every list.
void styleCurrentRow(QWidget* list);

} // namespace darvolex::ui
