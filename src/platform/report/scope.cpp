/*
 * Answers what a report text asks of its scope: fields, formulas, the report's own texts and
 * aggregates. A field is sought from the innermost scope outwards and read from the row that scope
 * shows, while an aggregate takes the nearest fitting collection and runs over its rows. A name
 * that cannot be resolved raises an Error. Reading the page number leaves a mark in the shared
 * OwnTexts, although the methods are const.
 */
#include "platform/report/scope.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <QScopeGuard>
#include <QSet>

namespace darvolex::layout {

namespace {

struct Subtotal {
    QString unit;
    double sum = 0;
    bool carried = false; // some row gave it an amount other than nought
};

// Adds up the field with one subtotal per unit, in order of the units' first appearance, and
// prints each on its own line. The caller has already made sure that the table has the summed
// field.
QString sumText(const Scope& scope, const Aggregate& aggregate, const QString& pattern)
{
    const RowTable& table = *scope.table;
    const int column = table.column(aggregate.field);
    const int by = aggregate.by.isEmpty() ? -1 : table.column(aggregate.by);
    const int per = aggregate.per.isEmpty() ? -1 : table.column(aggregate.per);
    if ((!aggregate.by.isEmpty() && by < 0) || (!aggregate.per.isEmpty() && per < 0))
        throw Error(QStringLiteral("unknown field \"%1\"").arg(by < 0 ? aggregate.by : aggregate.per));
    std::vector<Subtotal> subtotals;
    QHash<QString, int> unitIndex;
    QSet<QString> counted;
    for (const int row : scope.rows) {
        // With `per`, only the first row of each key counts: rows A 10, A 10 and B 5 add up to 15,
        // not 25.
        if (per >= 0) {
            const QString key = textKey(valueAt(table, row, per).text());
            if (counted.contains(key))
                continue;
            counted.insert(key);
        }
        const QString unit = by >= 0 ? trim(valueAt(table, row, by).text()) : QString();
        // Units that share a textKey() share a subtotal, which shows the spelling of its first
        // row.
        auto at = unitIndex.find(textKey(unit));
        if (at == unitIndex.end()) {
            at = unitIndex.insert(textKey(unit), static_cast<int>(subtotals.size()));
            subtotals.push_back({unit});
        }
        const double amount = amountOf(valueAt(table, row, column));
        subtotals[*at].sum += amount;
        // The flag looks at single amounts, not the sum, so 5 and -5 without a unit still keep
        // their line of 0.
        subtotals[*at].carried |= amount != 0;
    }
    // Rows without a unit still count, but when they carry nothing they get no line of their own beside the units.
    if (subtotals.size() > 1)
        std::erase_if(subtotals, [](const Subtotal& subtotal) { return subtotal.unit.isEmpty() && !subtotal.carried; });
    // A collection without rows prints a formatted 0 rather than nothing.
    if (subtotals.empty())
        subtotals.push_back({});
    QStringList lines;
    for (const Subtotal& subtotal : subtotals) {
        const QString amount = pattern.isEmpty() ? numberText(subtotal.sum) : formatValue(subtotal.sum, pattern);
        lines.append(subtotal.unit.isEmpty() ? amount : amount + u' ' + subtotal.unit);
    }
    return lines.join(u'\n');
}

} // namespace

Value valueAt(const RowTable& table, int row, int column)
{
    // A negative row stands for no row; the column is not checked, so callers look it up first.
    return row < 0 ? Value() : table.rows[row][column];
}

double amountOf(const Value& value)
{
    if (value.isNumber())
        return value.number();
    return value.isText() ? parseNumber(value.text()).value_or(0) : 0;
}

Value ScopeSource::field(const QString& name) const
{
    bool known = false;
    for (const Scope* scope = &m_scope; scope; scope = scope->outer) {
        if (!scope->table)
            continue;
        if (const int column = scope->table->column(name); column >= 0) {
            // An inner scope hides an outer field of the same name only when it has a row to show.
            if (scope->shownRow() >= 0)
                return valueAt(*scope->table, scope->shownRow(), column);
            known = true; // a subreport without rows: the row around it may still have the field
        }
    }
    if (!known)
        throw Error(QStringLiteral("unknown field \"%1\"").arg(name));
    // Some scope has the field but none has a row for it, so the value is Null and not an error.
    return {};
}

QString ScopeSource::formula(const QString& name) const
{
    const QStringList& names = m_own.layout->formulas;
    for (int at = 0; at < names.size(); ++at) {
        // The names count from 0 but the inputs from 1: the name at index 2 reads formula 3.
        if (names[at].compare(name, Qt::CaseInsensitive) == 0)
            return m_own.inputs->formulas.value(at + 1);
    }
    throw Error(QStringLiteral("unknown formula field \"%1\"; declare it with formulas").arg(name));
}

QString ScopeSource::own(const QString& name, const QString& pattern) const
{
    if (name == u"agent")
        return m_own.inputs->agent;
    if (name == u"address")
        return m_own.inputs->address;
    if (name == u"title" || name == u"subtitle") {
        const auto& text = name == u"title" ? m_own.title : m_own.subtitle;
        // The title is filled from this same source, so a title showing $title would call itself
        // without end. The guard lowers the depth even when fill() throws.
        thread_local int depth = 0;
        if (depth > 0)
            throw Error(QStringLiteral("the title and subtitle may not show $title or $subtitle"));
        ++depth;
        const auto leave = qScopeGuard([] { --depth; });
        return text ? text->fill(*this) : QString();
    }
    if (name == u"now")
        return pattern.isEmpty() ? shortDateTime({m_own.now.date(), m_own.now.time()}) : formatDate(m_own.now, pattern);
    if (name == u"row")
        return QString::number(m_scope.number);
    if (name == u"page") {
        m_own.pageRead = true;
        return QString::number(m_own.page);
    }
    if (name == u"pages")
        return QString::number(m_own.pages);
    throw Error(QStringLiteral("unknown report text \"$%1\"").arg(name));
}

const Scope& ScopeSource::collectionWith(const QString& field) const
{
    for (const Scope* scope = &m_scope; scope; scope = scope->outer) {
        // Scopes of a single row are passed over, so a sum written inside a row covers the
        // collection around that row.
        if (scope->table && scope->current < 0 && (field.isEmpty() || scope->table->column(field) >= 0))
            return *scope;
    }
    throw Error(field.isEmpty() ? QStringLiteral("count() stands outside any rows")
                                : QStringLiteral("unknown field \"%1\"").arg(field));
}

QString ScopeSource::aggregate(const Aggregate& aggregate, const QString& pattern) const
{
    const Scope& scope = collectionWith(aggregate.field);
    if (aggregate.kind == Aggregate::Kind::Count)
        return QString::number(scope.rows.size());
    if (aggregate.kind == Aggregate::Kind::Sum)
        return sumText(scope, aggregate, pattern);
    const int column = scope.table->column(aggregate.field);
    QSet<QString> seen;
    QStringList values;
    for (const int row : scope.rows) {
        // Values are compared as they print: under dd/MM/yyyy, two times on one day count once.
        // Blank texts are not counted or listed.
        const QString text = trim(formatValue(valueAt(*scope.table, row, column), pattern));
        if (!text.isEmpty() && !seen.contains(textKey(text))) {
            seen.insert(textKey(text));
            values.append(text);
        }
    }
    return aggregate.kind == Aggregate::Kind::Distinct ? QString::number(values.size()) : values.join(u", ");
}

} // namespace darvolex::layout
