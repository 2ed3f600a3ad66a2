#pragma once

#include "declaration/frame/editor_page.h"
#include "declaration/frame/line_host.h"

// The pages of SSTab1 that hold the job's lines: 5 "Item Entrie&s", 6 "C&ontainers" and 7 "Docu&ments". Their lines
// are stored at once, through the window's record sets, each after the job itself has been stored.
namespace darvolex::declaration {

EditorPage* makeItemPage(EditorContext& context, LineHost& host, QWidget* parent);
EditorPage* makeContainerPage(EditorContext& context, LineHost& host, QWidget* parent);
EditorPage* makeDocumentPage(EditorContext& context, LineHost& host, QWidget* parent);

} // namespace darvolex::declaration
