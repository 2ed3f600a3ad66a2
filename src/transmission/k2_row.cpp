#include "transmission/k2_row.h"

#include "platform/values/text.h"

#include <algorithm>
#include <type_traits>

namespace darvolex::transmission {

namespace {

// A code unit of a name as UTF-16. A byte (of UTF-8, or of Latin-1 read byte by byte) beyond ASCII matches nothing:
// such a name is found through its conversion to capitals, which is UTF-16.
template <class Unit>
char32_t unitOf(Unit unit)
{
    if constexpr (std::is_same_v<Unit, QChar> || std::is_same_v<Unit, QLatin1Char>)
        return unit.unicode();
    else
        return uchar(unit) < 0x80 ? uchar(unit) : 0x110000;
}

// Column names differ in their length or their first, middle or last letter nearly always, and reading only these
// is far cheaper than reading every letter; the rare names that share them are told apart by comparing them whole.
template <class View>
std::size_t hashOf(View name)
{
    const auto size = std::size_t(name.size());
    if (size == 0)
        return 0;
    return size * 0x9E3779B1U ^ unitOf(name[0]) * 31 ^ unitOf(name[size / 2]) * 1031 ^ unitOf(name[size - 1]) * 32771;
}

template <class View>
bool sameName(View name, const QString& stored)
{
    if (name.size() != stored.size())
        return false;
    if constexpr (std::is_same_v<View, QStringView>)
        return name == QStringView(stored);
    else
        return std::ranges::equal(name, stored,
                                  [](auto unit, QChar letter) { return unitOf(unit) == letter.unicode(); });
}

} // namespace

Columns::Columns(const QStringList& names)
{
    std::size_t size = 8;
    while (size < 2 * std::size_t(names.size()))
        size *= 2;
    m_slots.assign(size, -1);
    for (const QString& name : names) {
        const QString capitals = name.toUpper();
        std::size_t slot = hashOf(QStringView(capitals)) & (size - 1);
        while (m_slots[slot] >= 0 && m_names[m_slots[slot]] != capitals)
            slot = (slot + 1) & (size - 1);
        if (m_slots[slot] < 0)
            ++m_count;
        m_slots[slot] = int(m_names.size());
        m_names << capitals;
    }
}

int Columns::find(QAnyStringView name) const
{
    return name.visit([this](auto view) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = hashOf(view) & mask; m_slots[slot] >= 0; slot = (slot + 1) & mask)
            if (sameName(view, m_names[m_slots[slot]]))
                return m_slots[slot];
        return -1;
    });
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

const Value& Row::value(QAnyStringView column) const
{
    static const Value null;
    const int index = m_columns ? m_columns->index(column) : -1;
    return index < 0 ? null : m_values[size_t(index)];
}

QString Row::text(QAnyStringView column) const
{
    return trim(raw(column));
}

} // namespace darvolex::transmission
