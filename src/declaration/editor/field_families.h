#pragma once

#include <QString>

class QComboBox;
class QWidget;

// The families of boxes that react to typing in one fixed way, each a table of box names: the code boxes that take
// capitals, the boxes' longest texts, the code boxes that show their code's description, and the number boxes of
// the goods page. The window wires every box of the tables that its pages hold, by name.
namespace darvolex::declaration {

struct EditorContext;

/// The control under `root` whose object name is `name` in any letter case; null when there is none.
QWidget* findControl(QWidget* root, const QString& name);

/// Selects the entry that begins with the code's first `length` characters; the first entry for an empty code. A
/// code that no entry begins with is kept as an entry of its own.
void selectByCode(QComboBox& combo, QString code, int length);

/// Wires the boxes of every family that `root` holds; boxes that are not there are passed over.
void wireFieldFamilies(QWidget* root, EditorContext& context);

} // namespace darvolex::declaration
