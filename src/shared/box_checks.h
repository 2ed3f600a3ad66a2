#pragma once

class QLineEdit;

namespace darvolex::ui {
class MaskedBox;
}

// What the entry boxes do as the clerk types into them or enters them.

namespace darvolex {

/// Focus on the box with its whole text selected, so that typing replaces it.
void SelectAllText(QLineEdit& box);
void SelectAllMaskText(ui::MaskedBox& box);

/// Run at every change of a number box's text. An empty box gets "0.0000"; a text that is no number is refused with a
/// warning, replaced by "0.0000" and marked light red. A number leaves the text as it is and colours the box light
/// cyan when `highlight` is set, white otherwise. The box's own number pattern plays no part: the replacement is
/// always "0.0000".
void CheckNumericText(QLineEdit& box, bool highlight);

} // namespace darvolex
