#pragma once

#include "platform/report/layout.h"

namespace darvolex::layout {

/// True for the bare words that are flags (bold, new-page...), not field names.
bool isFlag(QStringView word);
/// True for the names of options (size=, if=...).
bool isOption(QStringView name);

/// Files a top-level line: a setting goes into the layout's settings, anything else into the body.
void takeSetting(Layout& layout, Node&& node);

/// Checks every block of the layout: known keywords in their place, their texts and their options.
void checkBlocks(const Layout& layout);

} // namespace darvolex::layout
