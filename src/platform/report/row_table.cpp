/*
 * Sets a table's column names and rebuilds both lookup maps; where folded names collide, both maps
 * lead to the last such column.
 */
#include "platform/report/row_table.h"

namespace darvolex::layout {

void RowTable::setColumns(QStringList names)
{
    columns = std::move(names);
    m_index.clear();
    m_spelt.clear();
    for (int at = 0; at < columns.size(); ++at)
        m_index.insert(columns[at].toCaseFolded(), at);
    for (const QString& name : std::as_const(columns))
        m_spelt.insert(name, m_index.value(name.toCaseFolded()));
}

} // namespace darvolex::layout
