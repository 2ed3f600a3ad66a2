#include "platform/data/recordset.h"
#include "platform/report/row_table.h"
#include "platform/values/text.h"

namespace darvolex::layout {

RowTable RowTable::fromRecordset(const data::Recordset& source)
{
    data::Recordset set = source; // the caller's current row stays where it is
    RowTable table;
    QStringList names;
    for (int column = 0; column < set.columnCount(); ++column)
        names.append(set.columnName(column));
    table.setColumns(std::move(names));
    const QStringList chapters = set.chapterNames();
    table.rows.reserve(set.count());
    for (set.moveFirst(); !set.atEnd(); set.moveNext()) {
        auto& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        for (int column = 0; column < table.columns.size(); ++column)
            row.push_back(set.value(column));
        auto& children = table.chapters.emplace_back();
        for (const QString& chapter : chapters)
            children.insert(textKey(chapter), std::make_shared<const RowTable>(fromRecordset(set.chapter(chapter))));
    }
    return table;
}

} // namespace darvolex::layout
