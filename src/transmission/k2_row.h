#pragma once

#include "platform/values/value.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace darvolex::transmission {

/// The column names of a table's rows, shared by all of them.
class Columns
{
public:
    explicit Columns(const QStringList& names);
    /// The column's index, or -1; any letter case. The last of columns of the same name.
    int index(QAnyStringView name) const
    {
        // The writers name columns in capitals already; only other spellings pay for the conversion.
        const int found = find(name);
        return found >= 0 ? found : find(name.toString().toUpper());
    }
    int count() const { return m_count; }

private:
    int find(QAnyStringView name) const;

    // Every field of every row is looked up by its name, several hundred thousand times a batch: the names in
    // capitals sit in a table of open addressing, kept at most half full, each slot an index of m_names or -1.
    QStringList m_names;
    std::vector<int> m_slots;
    int m_count = 0;
};

/// One row of a table, as the message reads it: fields by column name in any letter case. A column that the row
/// lacks reads as Null, like a field left empty.
class Row
{
public:
    Row() = default;
    Row(std::shared_ptr<const Columns> columns, std::vector<Value> values);
    /// A row of the given fields, for rows made by hand.
    Row(std::initializer_list<std::pair<const char*, Value>> fields);

    const Value& value(QAnyStringView column) const;
    /// The field as text with Null as the empty text, blanks around it removed.
    QString text(QAnyStringView column) const;
    /// The field as text as it is stored, blanks included.
    QString raw(QAnyStringView column) const { return value(column).text(); }
    /// Null and blank are false.
    bool flag(QAnyStringView column) const { return value(column).flag(); }

private:
    std::shared_ptr<const Columns> m_columns;
    std::vector<Value> m_values;
};

using Rows = std::vector<Row>;

} // namespace darvolex::transmission
