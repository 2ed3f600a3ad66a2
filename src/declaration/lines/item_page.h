#pragma once

#include "declaration/item/item_window.h"
#include "declaration/lines/line_pages.h"

#include <functional>

namespace darvolex::declaration {

/// How the item page opens the item editor; item::openItemEditor unless a test puts another in its place.
using ItemEditorOpener =
    std::function<bool(QWidget* parent, EditorContext& context, LineHost& host, const item::ItemOpening& opening)>;

EditorPage* makeItemPage(EditorContext& context, LineHost& host, QWidget* parent, ItemEditorOpener openEditor);

} // namespace darvolex::declaration
