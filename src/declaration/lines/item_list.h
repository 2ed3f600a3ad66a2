#pragma once

#include "platform/data/recordset.h"
#include "valuation/invoice.h"

#include <QStringList>

#include <functional>
#include <vector>

// The job's items as the item page shows them: the grid's rows, and the values and duty of the summary lists. Plain
// rules over the item rows and the invoice; no controls.
namespace darvolex::declaration {

/// The columns of the item grid's set, in order. Pick is the clerk's tick; No the position as "0000"; Line_No the
/// stored line number.
std::vector<data::ColumnDef> itemListColumns();

/// The grid's set: one row for each item row, in the items' order, none ticked.
data::Recordset itemList(data::Recordset& items);

/// True when an item's stored line or item number is not its place in ITEM_NO order: the lines need renumbering.
bool linesOutOfOrder(data::Recordset& items);

/// The calculation type of an item's tariff code, "1" to "4", or any other text for none.
using CalcTypeOf = std::function<QString(const data::Recordset& item)>;

/// What the Unit Price, Duty/STax, Payable and Description pages show. Rows are cells in the order of their lists'
/// columns; the figures of each row are in the invoice currency, the duty and payable totals in ringgit.
struct ItemSummary {
    std::vector<QStringList> unitPrices, duties, payables, descriptions;
    QString totAmount = "0.00", totAUnitprice = "0.00", totGUnitprice = "0.00", totValue = "0.00";
    QString gTotalValue = "0.00", totalDutyAmt = "0.00", totOtherpayable = "0.00";
    QString dutyAmt = "0.00", dutyExp = "0.00", dutyBalance = "0.00", totalAmountPayable = "0.00";
    /// Sums of the items' ITEM_AMT and DECL_QTY.
    double totalAmount = 0, totalQuantity = 0;
};

/// Values every item by the invoice as it stands and works out its duty by its tariff's calculation type. The totals
/// of duty are the same methods run on each item's value in ringgit: an ordinary item's value times the exchange
/// rate, rounded to cents; a gazette item's value, which is in ringgit already.
ItemSummary summariseItems(data::Recordset& items, const valuation::Invoice& invoice, const CalcTypeOf& calcTypeOf);

} // namespace darvolex::declaration
