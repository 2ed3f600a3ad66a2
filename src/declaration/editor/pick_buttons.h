#pragma once

class QWidget;

// The pictures beside the code boxes that open a pick list. The pages place and name them; one table says for each
// what it offers and where the choice goes, and the window wires every picture of the table that its pages hold.
namespace darvolex::declaration {

struct EditorContext;

void wirePickButtons(QWidget* root, EditorContext& context);

} // namespace darvolex::declaration
