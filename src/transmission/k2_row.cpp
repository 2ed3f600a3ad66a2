#include "transmission/k2_row.h"

#include "platform/values/text.h"

namespace darvolex::transmission {

Columns::Columns(const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        m_index.insert(names[i].toUpper(), i);
}

Row::Row(std::shared_ptr<const Columns> columns, std::vector<Value> values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
}

Row::Row(std::initializer_list<std::pair<const char*, Value>> fields)
{
    QStringList names;
    for (const auto& [name, value] : fields) {
        names << QString::fromLatin1(name);
        m_values.push_back(value);
    }
    m_columns = std::make_shared<Columns>(names);
}

const Value& Row::value(const QString& column) const
{
    static const Value null;
    const int index = m_columns ? m_columns->index(column) : -1;
    return index < 0 ? null : m_values[size_t(index)];
}

QString Row::text(const QString& column) const
{
    return trim(raw(column));
}

} // namespace darvolex::transmission
