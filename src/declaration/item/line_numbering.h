#pragma once

#include "declaration/store/line_numbering.h"

// The item lines' renumbering is a store write; the item and line windows call it by these names.
namespace darvolex::declaration::item {

using store::renumberLines;
using store::renumberLinesWithin;

} // namespace darvolex::declaration::item
