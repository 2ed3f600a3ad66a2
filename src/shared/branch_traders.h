#pragma once

#include "platform/data/connection.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace darvolex {

/// The traders of one branch by their codes: the one lookup of the job lists, the printed form and the declaration
/// file. A code is found as the clerk sees it, without the blanks around it and without regard to letter case; a
/// trader of another branch is never found, whatever code it shares with one of this branch.
class BranchTraders
{
public:
    BranchTraders() = default;

    /// The branch's traders of these codes, with `columns` (a list as SELECT takes it; TRADER among them).
    static BranchTraders read(const data::Connection& master, const QString& branch, const QString& columns,
                              const QStringList& codes);
    /// Every trader of the branch, for a reader that looks up many codes.
    static BranchTraders readAll(const data::Connection& master, const QString& branch, const QString& columns);

    /// The trader's values in the order of columns(); none when the branch has no trader of that code. Of two rows
    /// of the branch that only blanks or letter case tell apart, the first stored.
    const std::vector<Value>* find(const QString& code) const;
    const QStringList& columns() const { return m_columns; }
    /// The column's place in columns(), in any letter case; -1 for none.
    qsizetype columnIndex(QStringView name) const;
    /// A field of a row found, as stored; empty for Null or a column not read.
    QString text(const std::vector<Value>& row, QStringView column) const;
    /// The rows found, one for each code.
    const std::vector<std::vector<Value>>& rows() const { return m_rows; }

private:
    void add(const data::Connection::Rows& read);

    QStringList m_columns;
    std::vector<std::vector<Value>> m_rows;
    QHash<QString, qsizetype> m_byCode;
};

/// How a trader code is compared: trimmed, without letter case.
QString traderKey(const QString& code);

} // namespace darvolex
