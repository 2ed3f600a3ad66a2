#pragma once

#include "platform/values/value.h"

#include <QString>

// What a valuation is given: the invoice with its work-note charges, and one goods line. Numbers are held as the
// fields hold them (Null, a number or a text) so that each valuation can read them by its own rules.

namespace darvolex::valuation {

/// One charge of the work note: a foreign amount and the exchange rate that brings it to ringgit. A currency of "%"
/// makes the amount a percentage instead; only freight and insurance honour that mark.
struct Charge {
    Value amount;
    Value rate;
    QString currency;
};

/// The invoice and its charges as the job stores them or as they stand on the screen.
struct Invoice {
    QString incoterm; ///< "FOB", "CIF", "CFR", "CNF" or "CNI"
    Value value;      ///< invoice total in the invoice currency
    Value rate;       ///< exchange rate of the invoice currency
    Charge port;
    Charge freight;
    Charge insurance;
    Charge other;
    Charge commission;
    Charge discount;
    QString insuranceBasis; ///< the incoterm on whose value a percentage insurance is quoted
    Value agentCharge;      ///< a percentage of the value that agentBasis names
    QString agentBasis;
};

/// One goods line, as much of it as its valuation needs.
struct Item {
    Value amount;   ///< in the invoice currency
    Value quantity; ///< declared quantity
    bool byGazette = false;
    Value gazetteValue; ///< gazette price per unit of quantity
};

} // namespace darvolex::valuation
