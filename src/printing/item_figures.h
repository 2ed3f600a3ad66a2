#pragma once

#include "platform/values/value.h"
#include "printing/item_lines.h"

// The duty, exemption and cess of one item as the form shows them, the same on every layout.

namespace darvolex::printing {

/// A text placed at its column of the form.
struct PlacedText {
    int column = 0;
    QString text;
};

enum class Relief { None, Exempted, Payable };

struct ItemFigures {
    double value = 0;
    double unitPrice = 0;
    /// The duty charged; it counts in the totals only when `charged`.
    double duty = 0;
    bool charged = false;
    /// The rate text or "NIL"; empty when the item's type gives none.
    PlacedText dutyText;
    Relief relief = Relief::None;
    /// The exempted amount, or the part of the duty that stays payable.
    double reliefAmount = 0;
    PlacedText reliefText;
    bool flatCess = false;
    double cess = 0;
};

/// The item's value in RM and its unit price, rounded as sent: by the gazette unit value when there is one, else as
/// its share of the invoice. Throws Error on a zero quantity or invoice total.
void valueItem(const LineItem& item, const Value& totalInvoice, double fobRM, ItemFigures& figures);

/// The duty, the exemption or payable part and the flat-rate cess of a valued item. `untrimmedGazetteExemption`
/// keeps the gazette exemption rate in its six columns, as the EDI road form prints it.
void figureItem(const LineItem& item, bool untrimmedGazetteExemption, ItemFigures& figures);

/// The number with `decimals` decimals, right-aligned in `width` and never cut.
QString numberIn(double number, int width, int decimals);

} // namespace darvolex::printing
