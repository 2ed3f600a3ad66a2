#pragma once

#include "platform/values/value.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace darvolex::data {
class Recordset;
}

namespace darvolex::layout {

/// The rows a report shows, copied whole so that the report no longer depends on the set it was given.
struct RowTable {
    QStringList columns;
    std::vector<std::vector<Value>> rows;
    /// For each row, its child rows by textKey() of the chapter's name.
    std::vector<QHash<QString, std::shared_ptr<const RowTable>>> chapters;

    static RowTable fromRecordset(const data::Recordset& set);
    void setColumns(QStringList names);
    /// The column's index in any letter case, or -1.
    int column(const QString& name) const
    {
        // Most lookups spell the column as it is named, which spares folding the name for every row.
        const auto spelt = m_spelt.constFind(name);
        return spelt != m_spelt.cend() ? *spelt : m_index.value(name.toCaseFolded(), -1);
    }
    int size() const { return static_cast<int>(rows.size()); }

private:
    QHash<QString, int> m_index; // by the folded name
    QHash<QString, int> m_spelt; // by each column's own spelling, to what its folded name finds
};

} // namespace darvolex::layout
