#include "platform/report/row_table.h"

namespace darvolex::layout {

void RowTable::setColumns(QStringList names)
{
    columns = std::move(names);
    m_index.clear();
    for (int at = 0; at < columns.size(); ++at)
        m_index.insert(columns[at].toCaseFolded(), at);
}

} // namespace darvolex::layout
