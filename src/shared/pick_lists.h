#pragma once

#include "platform/data/recordset.h"

#include <vector>

class QWidget;

// The pick lists behind the code fields: a modal list of a caller's set from which the clerk chooses a row. The
// caller opens and filters the set; a pick list runs no query of its own.

namespace darvolex {

/// Which pick list; each puts the chosen value where its callers expect it.
enum class PickList {
    Code,        ///< all rows; the code into the box
    Trader,      ///< the rows that pass the caller's filter; the code into the box
    RefNo,       ///< the rows that pass the caller's filter; the second column into the box
    TPrdct,      ///< a trader's products; the code into the box, which then takes the focus
    ProductCode, ///< all general products; the code into the box
    HSCode,      ///< tariff rows; the code into the masked code box
    HSSubCode,   ///< the tariff's sub codes; the sub code into the box
    AHTNCode,    ///< AHTN rows; the code into the masked code box
    AHTNCode2,   ///< AHTN rows; the code into the masked code box, which then takes the focus
    Columns,     ///< all rows, 1 to 4 columns; the whole row into session().LookupResult
    Port,        ///< all ports, narrowed by country in the list; the whole row into session().LookupResult
};

/// A field to show and its column caption. For the Columns and Port lists the first empty field name ends the list.
struct PickField {
    QString name;
    QString caption;
};

struct PickRequest {
    data::Recordset& records;
    std::vector<PickField> fields;
    QString title;
    /// Receives the chosen value as its text: a ui::MaskedBox for the HSCode and AHTN lists, a QLineEdit for the other
    /// box lists; unused by the Columns and Port lists.
    QWidget* box = nullptr;
    /// The countries by which the Port list narrows.
    data::Recordset* countries = nullptr;
};

/// Shows the pick list; true when the clerk chose a row. A list left without a choice changes nothing. Every failure
/// (no component, a field that the set lacks, ...) is shown to the clerk and gives false.
bool Lookup(PickList list, const PickRequest& request);

/// The widest column a pick list is given; a long text gets this instead of a width that cannot be shown.
inline constexpr int kWidestPickColumn = 1000;

} // namespace darvolex
