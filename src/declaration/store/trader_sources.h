#pragma once

#include "declaration/store/declaration.h"
#include "platform/data/connection.h"

#include <optional>

namespace darvolex::declaration::store {

/// The trading partners and clauses that the editor's lookups read, each fetched when first asked for and kept
/// for the life of the window.
class TraderSources
{
public:
    TraderSources(data::Connection master, QString branch);

    /// The branch's traders of every category but "1".
    data::Recordset& localTraders();
    /// The branch's overseas traders, category "1".
    data::Recordset& overseasTraders();
    data::Recordset& clauses();

private:
    data::Recordset& opened(std::optional<data::Recordset>& set, const QString& sql, const data::Params& params);

    data::Connection m_master;
    QString m_branch;
    std::optional<data::Recordset> m_local, m_overseas, m_clauses;
};

/// A job without a local trader takes the one of the K1 job of the same number, as a trader typed in by hand ("?").
/// A job that still has none shows "?" alone. A K1 row that cannot be read is passed over.
void LoadK1Trader(const data::Connection& job, const QString& branch, Declaration& declaration);

} // namespace darvolex::declaration::store
