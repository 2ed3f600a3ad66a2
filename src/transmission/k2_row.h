#pragma once

#include "platform/values/value.h"

#include <QHash>
#include <QString>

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
    /// The column's index, or -1; any letter case.
    int index(const QString& name) const
    {
        // The writers name columns in capitals already; only other spellings pay for the conversion.
        const auto found = m_index.constFind(name);
        return found != m_index.cend() ? *found : m_index.value(name.toUpper(), -1);
    }
    int count() const { return int(m_index.size()); }

private:
    QHash<QString, int> m_index;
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

    const Value& value(const QString& column) const;
    /// The field as text with Null as the empty text, blanks around it removed.
    QString text(const QString& column) const;
    /// The field as text as it is stored, blanks included.
    QString raw(const QString& column) const { return value(column).text(); }
    /// Null and blank are false.
    bool flag(const QString& column) const { return value(column).flag(); }

private:
    std::shared_ptr<const Columns> m_columns;
    std::vector<Value> m_values;
};

using Rows = std::vector<Row>;

} // namespace darvolex::transmission
