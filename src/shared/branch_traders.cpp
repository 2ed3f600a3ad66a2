/*
 * Holds the trader rows of one branch in memory and answers lookups by code from them. Both ways
 * of reading pass their result sets to add, which keeps one row for each key and maps that key to
 * the row's position. In memory, codes are compared by traderKey when requests are gathered, rows
 * stored and traders found, so a change to it affects all three alike.
 */
#include "shared/branch_traders.h"

#include "platform/values/text.h"
#include "shared/sql_text.h"

#include <QSet>

#include <algorithm>

namespace darvolex {

namespace {

// Codes go to the database in groups, well below any engine's limit of bound values.
constexpr qsizetype kCodesPerQuery = 500;

// The first stored of the rows that share a code comes first.
const QString kOrder = QStringLiteral(" ORDER BY ROW_ID");

} // namespace

QString traderKey(const QString& code)
{
    return textKey(trim(code));
}

BranchTraders BranchTraders::read(const data::Connection& master, const QString& branch, const QString& columns,
                                  const QStringList& codes)
{
    BranchTraders traders;
    QStringList keys;
    QSet<QString> seen;
    // Blank codes are dropped and repeats count once, so "ab1" and " AB1 " take up one bound
    // value; the spelling that came first is the one sent.
    for (const QString& code : codes)
        if (const QString key = trim(code); !key.isEmpty() && !seen.contains(traderKey(key))) {
            seen.insert(traderKey(key));
            keys << key;
        }
    // With 1200 different codes the groups hold 500, 500 and 200. With no usable code no query
    // runs, and the column list stays empty too.
    for (qsizetype first = 0; first < keys.size(); first += kCodesPerQuery) {
        const QStringList group = keys.mid(first, kCodesPerQuery);
        // The branch is bound first because its mark stands before those of the code list in the
        // statement.
        data::Params params{branch};
        for (const QString& code : group)
            params.push_back(code);
        // The database counts blanks around a text, a code does not: the stored code is compared without them.
        traders.add(master.queryRows(QStringLiteral("SELECT %1 FROM TRADER WHERE BRANCH = ? AND trim(TRADER) "
                                                    "COLLATE nocase IN (%2)")
                                             .arg(columns, parameterMarks(group.size()))
                                         + kOrder,
                                     params));
    }
    return traders;
}

BranchTraders BranchTraders::readAll(const data::Connection& master, const QString& branch, const QString& columns)
{
    BranchTraders traders;
    traders.add(
        master.queryRows(QStringLiteral("SELECT %1 FROM TRADER WHERE BRANCH = ?").arg(columns) + kOrder, {branch}));
    return traders;
}

void BranchTraders::add(const data::Connection::Rows& read)
{
    m_columns = read.columns;
    const qsizetype code = columnIndex(u"TRADER");
    for (const std::vector<Value>& values : read.rows) {
        const QString key = traderKey(values.at(code).text());
        // Rows of a query arrive by ROW_ID, so passing over a known key keeps the first stored.
        if (m_byCode.contains(key))
            continue;
        // The size before the push is the position that the row is about to get. A position stays
        // right when the vector grows, where a pointer would not.
        m_byCode.insert(key, qsizetype(m_rows.size()));
        m_rows.push_back(values);
    }
}

qsizetype BranchTraders::columnIndex(QStringView name) const
{
    const auto found = std::ranges::find_if(
        m_columns, [&](const QString& column) { return column.compare(name, Qt::CaseInsensitive) == 0; });
    return found == m_columns.end() ? -1 : found - m_columns.begin();
}

QString BranchTraders::text(const std::vector<Value>& row, QStringView column) const
{
    const qsizetype index = columnIndex(column);
    return index < 0 ? QString() : row[index].text();
}

const std::vector<Value>* BranchTraders::find(const QString& code) const
{
    const auto found = m_byCode.constFind(traderKey(code));
    // The pointer leads into m_rows, so the caller may use it only while this object lives.
    return found == m_byCode.cend() ? nullptr : &m_rows[*found];
}

} // namespace darvolex
