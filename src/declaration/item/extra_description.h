#pragma once

#include <QString>

class QWidget;

namespace darvolex::declaration::item {

/// Shows the extra description of a line in a small modal dialog. Save gives the text back as typed, its line breaks
/// as CR LF, the form in which text is stored; Cancel leaves `text` as it was.
void editExtraDescription(QWidget* parent, QString& text);

} // namespace darvolex::declaration::item
