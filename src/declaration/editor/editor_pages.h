#pragma once

#include "declaration/frame/editor_page.h"

// The pages of SSTab1 that belong to the declaration itself, by their place: 0 " T&rading Partner", 1 "Car&go",
// 2 "Shi&pment", 3 "&W / Note", 4 "Dec&l. Type" and 8 "Cl&ause". Pages 5 to 7 hold the job's lines.
namespace darvolex::declaration {

EditorPage* makeTradingPartnerPage(EditorContext& context, QWidget* parent);
EditorPage* makeCargoPage(EditorContext& context, QWidget* parent);
EditorPage* makeShipmentPage(EditorContext& context, QWidget* parent);
EditorPage* makeWorkNotePage(EditorContext& context, QWidget* parent);
EditorPage* makeDeclarationTypePage(EditorContext& context, QWidget* parent);
EditorPage* makeClausePage(EditorContext& context, QWidget* parent);

} // namespace darvolex::declaration
