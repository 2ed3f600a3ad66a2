#pragma once

#include "platform/report/layout.h"
#include "platform/report/template_text.h"

#include <QDateTime>

#include <span>

namespace darvolex::layout {

/// The rows that a block sees: a table, group or subreport (a collection), or one row of it. Fields not found here
/// are looked for in the scopes around it.
struct Scope {
    const RowTable* table = nullptr;
    std::span<const int> rows; // a collection's rows, as indices into the table
    int current = -1;          // the current row, or -1 in a collection
    int number = 0;            // the row's number in its table, from 1
    const Scope* outer = nullptr;

    /// The scope of one row of this collection.
    Scope rowScope(int position) const
    {
        return {table, rows.subspan(position, 1), rows[position], position + 1, this};
    }
    /// The row whose fields the scope shows: the current one, else the first of the collection, else none.
    int shownRow() const { return current >= 0 ? current : rows.empty() ? -1 : rows.front(); }
};

/// The report's own texts, and the page being set.
struct OwnTexts {
    const Layout* layout = nullptr;
    const Inputs* inputs = nullptr;
    std::shared_ptr<const Template> title;
    std::shared_ptr<const Template> subtitle;
    QDateTime now;
    int page = 0;
    int pages = 0;
    /// Set when a text reads $page: what was laid out then differs from page to page.
    mutable bool pageRead = false;
};

/// What a text of a block fills in from its scope.
class ScopeSource : public TextSource
{
public:
    ScopeSource(const Scope& scope, const OwnTexts& own)
        : m_scope(scope)
        , m_own(own)
    {
    }

    Value field(const QString& name) const override;
    QString formula(const QString& name) const override;
    QString own(const QString& name, const QString& pattern) const override;
    QString aggregate(const Aggregate& aggregate, const QString& pattern) const override;

private:
    /// The innermost collection that has the field (any collection when the field is empty).
    const Scope& collectionWith(const QString& field) const;

    const Scope& m_scope;
    const OwnTexts& m_own;
};

/// A field's value in that row, or Null.
Value valueAt(const RowTable& table, int row, int column);
/// A number for a sum: numbers as they are, numeric texts read, anything else 0.
double amountOf(const Value& value);

} // namespace darvolex::layout
