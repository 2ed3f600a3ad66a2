// Until the item editor lands, lines keep their numbers.
#include "declaration/item/line_numbering.h"

namespace darvolex::declaration::item {

void renumberLines(const data::Connection&, const QString&, const QString&) {}

} // namespace darvolex::declaration::item
