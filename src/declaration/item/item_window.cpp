// Until the item editor is built, it opens nothing and stores nothing.
#include "declaration/item/item_window.h"

namespace darvolex::declaration::item {

bool openItemEditor(QWidget*, EditorContext&, LineHost&, const ItemOpening&)
{
    return false;
}

} // namespace darvolex::declaration::item
