/*
 * Supplies the item editor with the values in which its two tariff variants differ, as two
 * constant records chosen by one flag. Callers get a reference to a record that lives as long as
 * the program, so nothing is copied.
 */
#include "declaration/item/item_variant.h"

#include "shared/code_checks.h"

namespace darvolex::declaration::item {

namespace {

// traderAhtnLength equals the ten characters of the mask. In this variant traderProduct reads the
// character after them as the sub code.
const ItemVariant kOlder{
    .newer = false,
    .ahtnMask = "####.## ##",
    .ahtnBlank = kBlankHSCode.toString(),
    .ahtnHiddenLength = 11,
    .headingSql = "Select * from Tariff_AHTN_Header order by TC_CODE",
    .quantityPattern = "0.0000",
    .quantityLimit = 9999999.9999,
    .quantityLimitText = "9999999.9999",
    .cessPattern = "0.0000",
    .cessLength = 10,
    .duplicateMessage = "Product ID already exit...",
    .productAhtnColumn = "COMM_AHTN_CODE",
    .traderAhtnColumn = "AHTN_Code",
    .traderAhtnLength = 10,
    .traderNoAhtn = ".",
};

// The mask is 13 characters long, and both AHTN lengths agree with it.
const ItemVariant kNewer{
    .newer = true,
    .ahtnMask = "####.##.## ##",
    .ahtnBlank = kBlankAHTNCode.toString(),
    .ahtnHiddenLength = 13,
    .headingSql = "Select * from Tariff_AHTN order by TC_CODE",
    .quantityPattern = "0.0000000",
    .quantityLimit = 9999999.9999999,
    .quantityLimitText = "9999999.9999999",
    .cessPattern = "000.0000000",
    .cessLength = 11,
    .duplicateMessage = "Product ID already exits...",
    .productAhtnColumn = "COMM_AHTN",
    .traderAhtnColumn = "New_AHTN_Code",
    .traderAhtnLength = 13,
    .traderNoAhtn = ".  .",
};

} // namespace

const ItemVariant& itemVariant(bool newAhtn)
{
    return newAhtn ? kNewer : kOlder;
}

} // namespace darvolex::declaration::item
