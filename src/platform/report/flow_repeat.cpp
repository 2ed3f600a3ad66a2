/*
 * Runs a node's children over sets of rows: the rows or groups of the current set, the linked rows
 * of a subreport, or a row's own child table. Each run gets a new Scope whose outer pointer leads
 * to the surrounding one, so inner blocks can still reach the outer rows. These scopes live on the
 * stack and must last until the blocks call using them returns. A scope with a negative current
 * stands for a set and not for one row, which is what collectionOf looks for.
 */
#include "platform/report/flow.h"

#include "platform/report/row_groups.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <numeric>

namespace darvolex::layout {

namespace {

/// The nearest scope that stands for a set of rows.
const Scope& collectionOf(const Node& node, const Scope& scope)
{
    for (const Scope* at = &scope; at; at = at->outer) {
        if (at->table && at->current < 0)
            return *at;
    }
    node.fail(QStringLiteral("%1 has no rows to go through").arg(node.keyword));
}

const Node* continuedOf(const Node& node)
{
    for (const Node& child : node.children) {
        if (child.keyword == u"continued")
            return &child;
    }
    return nullptr;
}

// The last strip stays unmarked, or it would be tied to whatever follows: of strips 3, 4 and 5
// only 3 and 4 are marked.
void keepTogether(Strips& strips, std::size_t from)
{
    for (std::size_t at = from; at + 1 < strips.size(); ++at)
        strips[at].keepWithNext = true;
}

} // namespace

void Flow::repeated(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const Scope& rows = collectionOf(node, scope);
    if (rows.rows.empty())
        return emptyLine(node, scope, style, column, sink);
    const bool grouped = node.keyword == u"group";
    const std::vector<RowGroup> groups =
        grouped ? groupRows(node, rows, node.words(), node.flag(u"sorted")) : std::vector<RowGroup>();
    const int count = grouped ? static_cast<int>(groups.size()) : static_cast<int>(rows.rows.size());
    const Node* continued = continuedOf(node);
    for (int at = 0; at < count; ++at) {
        // A group is again a set of rows, so an each or a further group inside it goes through
        // that group's rows alone.
        const Scope each = grouped ? Scope{rows.table, groups[at].rows, -1, at + 1, &scope} : rows.rowScope(at);
        Sink inner{sink.strips, sink.repeats};
        // The heading is built anew for each row or group, from its own scope, and shared by the
        // strips that the children emit after it.
        if (continued) {
            auto heading = std::make_shared<Strips>();
            Sink headingSink{*heading};
            blocks(continued->children, each, style.within(*continued), column, headingSink);
            inner.repeats.push_back(std::move(heading));
        }
        // An index is kept rather than a reference, because the strips move in memory as the
        // vector grows. It may equal the size afterwards, when the children emitted nothing.
        const std::size_t first = sink.strips.size();
        blocks(node.children, each, style, column, inner);
        if (node.flag(u"together"))
            keepTogether(sink.strips, first);
        if (first < sink.strips.size())
            sink.strips[first].repeats = sink.repeats; // its own continued lines only head its further pages
        if (node.flag(u"new-page") && at > 0 && first < sink.strips.size())
            sink.strips[first].breakBefore = true;
    }
}

// A link "A=B" matches field A of the subreport's rows with field B of the surrounding scope; "A"
// alone uses the same name on both sides.
void Flow::subreport(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const QString name = node.texts().front();
    const auto source = m_inputs.subreports.constFind(textKey(name));
    if (source == m_inputs.subreports.cend())
        node.fail(QStringLiteral("the subreport \"%1\" has been given no rows").arg(name));
    const RowTable& table = *source;
    QStringList own;
    QStringList theirs;
    for (const QString& link : node.words()) {
        const qsizetype equals = link.indexOf(u'=');
        own.append(equals < 0 ? link : link.left(equals));
        theirs.append(equals < 0 ? link : link.mid(equals + 1));
    }
    // The index is built once for each subreport and set of own fields, then reused for every
    // outer row. The outer fields are not part of its key, as they only decide what is looked up.
    auto& index = m_links[textKey(name) + u'|' + own.join(u',')];
    if (!index)
        index = std::make_shared<const QHash<QString, std::vector<int>>>(indexRows(node, table, own));
    QStringList key;
    const ScopeSource fields(scope, m_own);
    try {
        for (const QString& field : theirs)
            key.append(textKey(fields.field(field).text()));
    } catch (const Error& error) {
        node.fail(error.description());
    }
    // Without a match the children still run, over no rows, so their empty lines can show.
    static const std::vector<int> none;
    const auto found = index->constFind(key.join(QChar(0x1f)));
    const std::vector<int>& rows = found == index->cend() ? none : *found;
    const Scope sub{&table, rows, -1, 0, &scope};
    blocks(node.children, sub, style, column, sink);
}

void Flow::chapter(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const Scope* owner = &scope;
    // Scopes that stand for no row are skipped, as chapters belong to a single row.
    while (owner && (!owner->table || owner->shownRow() < 0))
        owner = owner->outer;
    if (!owner)
        node.fail(QStringLiteral("chapter stands outside any row"));
    const auto& chapters = owner->table->chapters;
    const int row = owner->shownRow();
    // The chapters list may be shorter than the table; a row beyond its end counts as having no
    // such chapter.
    const auto child = row < static_cast<int>(chapters.size()) ? chapters[row].value(textKey(node.words().front()))
                                                               : std::shared_ptr<const RowTable>();
    if (!child)
        node.fail(QStringLiteral("the rows have no chapter \"%1\"").arg(node.words().front()));
    std::vector<int> rows(child->size());
    // All rows of the child table take part, in their own order: three rows give 0, 1, 2.
    std::iota(rows.begin(), rows.end(), 0);
    const Scope sub{child.get(), rows, -1, 0, &scope};
    blocks(node.children, sub, style, column, sink);
}

} // namespace darvolex::layout
