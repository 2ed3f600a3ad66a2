#pragma once

#include "platform/values/value.h"
#include "printing/item_table.h"
#include "printing/page_footer.h"

#include <functional>

// The item lines of a main page from row 44 down: two rows for each item with its quantity, value, duty and
// exemption, the totals carried from page to page, and the duty summary with the declarant block.

namespace darvolex::printing {

/// One item's figures as its lines read them, straight from its stored row.
struct LineItem {
    /// The item's tariff code has a row in the tariff table; without one it is taxed as ad valorem at 0.
    bool hasTariff = true;
    QString calcType;
    double dutyRate = 0;
    double specRate = 0;
    QString specUnit;
    double declQty = 0;
    QString declUnit;
    double statQty = 0;
    QString statUnit;
    QString method;
    double dutyExp = 0;
    double specExp = 0;
    bool withGazette = false;
    double gazetteRate = 0;
    double gazetteDuty = 0;
    double gazetteValue = 0;
    QString gazetteUnit;
    double gazetteExp = 0;
    bool withCess = false;
    QString cessMethod;
    double flatRate = 0;
    double contentRate = 0;
    double researchRate = 0;
    double replantRate = 0;
    /// The invoice amount of the item.
    double amount = 0;
};

/// What the item lines of one job carry from item to item and page to page. A new job starts from a fresh one.
struct ItemLineState {
    struct Totals {
        double qty = 0;
        double value = 0;
        double duty = 0;
        double cess = 0;
        double dutyGross = 0;
        double exemption = 0;
    };
    Totals totals;
    int seqNo = 0;
    bool cessFlag = false;
    double researchRate = 0;
    double replantRate = 0;
    double researchAmount = 0;
    double replantAmount = 0;
    /// The cess content of the item printed last, which decides the research and replanting rows.
    double lastContentRate = 0;
    bool summaryPrinted = false;
};

/// What the item lines of a job read besides the items.
struct ItemLineSource {
    const std::vector<PrintItemRow>& items;
    /// The stored figures of an item; throws Error when a number field cannot be read.
    std::function<LineItem(const PrintItemRow&)> readItem;
    /// The invoice total of the job, JOBFILE's as stored.
    Value totalInvoice;
    int unitPriceDecimals = 0;
    int totalValueDecimals = 0;
    /// The job's clause text.
    QString clause;
    const DeclarantBlock& declarant;
};

/// The item lines of main page `page` in the job's layout, from its first item row to the declarant block.
/// `fobRM` is the job's FOB value in RM as the page's work note has it; `isLastItemPage` tells the layouts that close
/// on the driver's last item page. A failure ends the page's lines and is noted in `errors`.
void printItemLines(PageBuffer& page, FormVariant variant, const ItemLineSource& source, ItemLineState& state,
                    int pageNumber, double fobRM, bool isLastItemPage, PrintErrors& errors);

} // namespace darvolex::printing
