#pragma once

#include "printing/item_lines.h"
#include "printing/print_lookups.h"

namespace darvolex::printing {

/// The current item row's figures, with its tariff check. A number field that the lines use and that is Null, empty
/// or no number throws ConversionError, so the form shows no figure made up from it.
LineItem readLineItem(const data::Recordset& items, PrintLookups& lookups);

} // namespace darvolex::printing
