#pragma once

#include <QString>

// What sets the two tariff variants of the item editor apart. Everything else is one window.
namespace darvolex::declaration::item {

struct ItemVariant {
    /// The newer tariff: ten-digit AHTN codes in one table, no sub codes.
    bool newer;
    QString ahtnMask;
    /// What the AHTN box holds when empty.
    QString ahtnBlank;
    int ahtnHiddenLength;
    /// The heading set: the table the AHTN code is looked up in and checked against.
    QString headingSql;
    QString quantityPattern;
    double quantityLimit;
    QString quantityLimitText;
    /// Research and replant cess rates.
    QString cessPattern;
    int cessLength;
    QString duplicateMessage;
    /// The AHTN columns of the general and the trader's products.
    QString productAhtnColumn;
    QString traderAhtnColumn;
    int traderAhtnLength;
    /// What an empty masked AHTN code of a trader's product trims to.
    QString traderNoAhtn;
};

const ItemVariant& itemVariant(bool newAhtn);

} // namespace darvolex::declaration::item
