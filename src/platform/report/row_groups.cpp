/*
 * Gathers a table's rows by the values of chosen fields. Field names are first resolved to
 * columns; each row then gets one text key from those columns, and rows with equal keys belong
 * together. groupRows() returns the groups as a list, in order of first appearance or sorted,
 * while indexRows() returns a hash for looking rows up by key. Both hold row numbers, not copies,
 * so they are of use only with the same table.
 */
#include "platform/report/row_groups.h"

#include "platform/values/text.h"

namespace darvolex::layout {

namespace {

std::vector<int> columnsOf(const Node& node, const RowTable& table, const QStringList& fields)
{
    std::vector<int> columns;
    for (const QString& field : fields) {
        const int column = table.column(field);
        if (column < 0)
            node.fail(QStringLiteral("unknown field \"%1\"").arg(field));
        columns.push_back(column);
    }
    return columns;
}

QString keyOf(const RowTable& table, int row, const std::vector<int>& columns)
{
    QString key;
    for (const int column : columns) {
        key += textKey(table.rows[row][column].text());
        // The separator keeps "ab", "c" apart from "a", "bc". The last one is cut off again, so
        // the key of a single field is just its text key; with no fields the key is empty and all
        // rows share it.
        key += QChar(0x1f);
    }
    key.chop(1);
    return key;
}

/// Numbers and dates by value, texts ignoring case, Null first.
bool valueBefore(const Value& left, const Value& right)
{
    // Two Nulls are equal: neither comes before the other.
    if (left.isNull() || right.isNull())
        return left.isNull() && !right.isNull();
    if (left.isNumber() && right.isNumber())
        return left.number() < right.number();
    if (left.isDate() && right.isDate())
        return left.moment() < right.moment();
    // Also the way that values of different kinds compare, such as a number with a text.
    return textKey(left.text()) < textKey(right.text());
}

} // namespace

std::vector<RowGroup> groupRows(const Node& node, const Scope& rows, const QStringList& fields, bool sorted)
{
    const RowTable& table = *rows.table;
    const std::vector<int> columns = columnsOf(node, table, fields);
    std::vector<RowGroup> groups;
    QHash<QString, std::size_t> index;
    for (const int row : rows.rows) {
        const QString key = keyOf(table, row, columns);
        auto at = index.find(key);
        if (at == index.end()) {
            // Stores the group's position, which stays valid while the vector grows.
            at = index.insert(key, groups.size());
            groups.emplace_back();
        }
        groups[*at].rows.push_back(row);
    }
    if (sorted) {
        // The first row's values stand for its group, since its rows share a key. Groups that
        // compare equal keep their order of appearance.
        std::stable_sort(groups.begin(), groups.end(), [&](const RowGroup& left, const RowGroup& right) {
            for (const int column : columns) {
                const Value& a = table.rows[left.rows.front()][column];
                const Value& b = table.rows[right.rows.front()][column];
                if (valueBefore(a, b))
                    return true;
                // Neither before the other means equal here, and the next field decides.
                if (valueBefore(b, a))
                    return false;
            }
            return false;
        });
    }
    return groups;
}

QHash<QString, std::vector<int>> indexRows(const Node& node, const RowTable& table, const QStringList& fields)
{
    const std::vector<int> columns = columnsOf(node, table, fields);
    QHash<QString, std::vector<int>> index;
    for (int row = 0; row < table.size(); ++row)
        index[keyOf(table, row, columns)].push_back(row);
    return index;
}

} // namespace darvolex::layout
