#pragma once

class QWidget;

namespace darvolex::ui {

/// Letters typed into the box arrive as capitals; text assigned or pasted stays as it is.
void typeInCapitals(QWidget* box);

} // namespace darvolex::ui
