#pragma once

#include "platform/data/recordset.h"

#include <vector>

namespace darvolex::test {

/// A set of these columns holding these rows, each row's values in column order; it is left at its first row.
inline data::Recordset fabricated(std::vector<data::ColumnDef> columns, const std::vector<std::vector<Value>>& rows)
{
    data::Recordset records = data::Recordset::fabricate(columns);
    for (const std::vector<Value>& row : rows) {
        records.addNew();
        for (std::size_t index = 0; index < row.size(); ++index)
            records.setValue(columns[index].name, row[index]);
        records.update();
    }
    records.moveFirst();
    return records;
}

} // namespace darvolex::test
