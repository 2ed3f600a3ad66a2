/*
 * Turns a table node of a report layout and the rows in scope into strips for the page flow. The
 * work runs in two passes. The first picks the table's lines that show, walks groups and rows
 * recursively and collects filled, measured cells as a flat list of events. Once the column widths
 * have been fitted to those lines, the second replays the events in order and pushes the strips.
 * The passes are tied by pointers: events point at scopes held by the collector and at nodes of
 * the layout, so both must outlive the replay.
 */
#include "platform/report/flow.h"

#include "platform/report/row_groups.h"
#include "platform/report/table_widths.h"
#include "platform/values/text.h"

#include <deque>

namespace darvolex::layout {

namespace {

constexpr QRgb kCaptionBand = 0xffe3e8ef;
constexpr QRgb kZebra = 0xfff3f5f8;
constexpr QRgb kGroupBand = 0xffedf0f5;
constexpr QRgb kTotalRule = 0xff5f6670;
constexpr QRgb kCaptionRule = 0xff1d3f6e;

double mm(double millimetres)
{
    return ReportPages::dotsFromMm(millimetres);
}

// Padding beside a cell's text, and above and below it, in the dots that mm() returns. table()
// hands the same kPadX to fitColumns(), so fitting and drawing reckon with one padding.
const double kPadX = mm(1.2);
const double kPadY = mm(0.7);

/// One line of the table in printing order: a group opening or closing, or a row.
struct Event {
    enum class Kind { Open, Row, Close };
    Kind kind = Kind::Row;
    // Null for a row; the replay reads it for Open and Close alone.
    const Node* group = nullptr;
    const Scope* scope = nullptr; // the group's rows, or the row's
    TableLine line;               // a row's cells, or a closing group's label and totals
};

// The pointers lead into the table node's children, so that node must outlive this struct. Groups
// keep the order of the layout, the first being the outermost. If several below or total lines
// show, the last one wins.
struct TableParts {
    std::vector<TableColumn> columns;
    std::vector<const Node*> groups;
    const Node* below = nullptr;
    const Node* total = nullptr;
};

/// The table's lines that show: a column, group or total may be left out by area= or if=.
TableParts partsOf(Flow& flow, const Node& table, const Scope& rows, const Style& style)
{
    TableParts parts;
    for (const Node& child : table.children) {
        if (!flow.shows(child, rows))
            continue;
        if (child.keyword == u"column") {
            TableColumn column;
            column.node = &child;
            column.style = style.within(child);
            // The second text is what the column prints on a row, the first its caption. Both can
            // be indexed untested because the layout check insists on exactly two texts for a
            // column. A numeric column goes to the right unless it is flagged left or center.
            column.numeric = flow.compiled(child, child.texts()[1])->startsWithNumber();
            if (column.numeric && !child.flag(u"left") && !child.flag(u"center"))
                column.style.align = Qt::AlignRight;
            column.font = flow.type().font(column.style);
            // Caption and total lines are drawn bold, and a width has to be measured in the font
            // that is drawn, so each column carries both fonts.
            Style bold = column.style;
            bold.bold = true;
            column.boldFont = flow.type().font(bold);
            column.fixed = mm(child.number(QStringLiteral("width"), 0));
            parts.columns.push_back(column);
        } else if (child.keyword == u"group") {
            parts.groups.push_back(&child);
        } else if (child.keyword == u"below") {
            parts.below = &child;
        } else if (child.keyword == u"total") {
            parts.total = &child;
        }
    }
    if (parts.columns.empty())
        table.fail(QStringLiteral("a table needs at least one column"));
    return parts;
}

/// Lays out the table's rows in printing order, their groups around them.
class TableEvents
{
public:
    // Keeps references to both arguments. The two lists filled here run parallel to parts.columns,
    // so columns must not be added, removed or reordered afterwards.
    TableEvents(Flow& flow, const TableParts& parts)
        : m_flow(flow)
        , m_parts(parts)
    {
        // What each column fills in on every row is found once.
        for (const TableColumn& column : parts.columns) {
            const Node& node = *column.node;
            m_texts.push_back(flow.compiled(node, node.texts()[1]));
            // With once=Customer the key text is {Customer}, filled on each row like a cell. A
            // column without once= gets nullopt, and cells() then skips the comparison.
            m_onceKeys.push_back(node.hasOption(QStringLiteral("once"))
                                     ? std::optional(u'{' + node.option(QStringLiteral("once")) + u'}')
                                     : std::nullopt);
        }
    }

    // Recurses one level for each group line and writes the rows once no group line is left. One
    // group line over three rows, split two and one, gives Open, Row, Row, Close, Open, Row,
    // Close. Without group lines level 0 writes the rows directly.
    void add(const Scope& rows, std::size_t level)
    {
        if (level == m_parts.groups.size()) {
            for (std::size_t at = 0; at < rows.rows.size(); ++at) {
                // The event stores the address of this scope. A deque leaves its elements in place
                // when it grows at the end; a vector would move them and leave earlier events
                // dangling.
                const Scope& row = m_scopes.emplace_back(rows.rowScope(static_cast<int>(at)));
                events.push_back({Event::Kind::Row, nullptr, &row, measured(cells(row), false)});
            }
            return;
        }
        const Node& group = *m_parts.groups[level];
        for (RowGroup& found : groupRows(group, rows, group.words(), group.flag(u"sorted"))) {
            const std::vector<int>& members = m_rows.emplace_back(std::move(found.rows));
            // The enclosing scope's address is kept as well. It is either the caller's scope or an
            // element of m_scopes, so it holds through the recursion.
            const Scope& scope = m_scopes.emplace_back(Scope{rows.table, members, -1, 0, &rows});
            events.push_back({Event::Kind::Open, &group, &scope, {}});
            add(scope, level + 1);
            events.push_back({Event::Kind::Close, &group, &scope, totals(group, scope)});
        }
    }

    /// The label, then the totals of each column.
    TableLine totals(const Node& owner, const Scope& scope)
    {
        // Each column gets an entry, empty where it has no total=, because measured() and
        // lineStrip() find cells by column index.
        QStringList texts;
        for (const TableColumn& column : m_parts.columns) {
            const QString total = column.node->option(QStringLiteral("total"));
            texts.append(total.isEmpty() ? QString() : m_flow.fill(*column.node, total, scope));
        }
        // On a group, total= is the label of its closing line; on a column it is the text to fill
        // in. A total line brings its label as a quoted text. When the table node itself is the
        // owner it has no text, and value(0) yields an empty label.
        const QString label =
            owner.keyword == u"group" ? owner.option(QStringLiteral("total")) : owner.texts().value(0);
        TableLine line = measured(std::move(texts), true);
        line.label = m_flow.fill(owner, label, scope);
        return line;
    }

    std::vector<Event> events;

private:
    // Expects one cell per column. The widths serve twice: fitColumns() receives them with the
    // line, and lineStrip() tells by them whether a cell fits without wrapping.
    TableLine measured(QStringList cells, bool bold) const
    {
        TableLine line{{}, std::move(cells), {}, bold};
        for (std::size_t at = 0; at < m_parts.columns.size(); ++at) {
            const TableColumn& column = m_parts.columns[at];
            line.widths.push_back(
                m_flow.type().naturalWidth(bold ? column.boldFont : column.font, line.cells[static_cast<int>(at)]));
        }
        return line;
    }

    /// The row's cells; a column with once= stays blank while its field repeats.
    QStringList cells(const Scope& row)
    {
        QStringList texts;
        // The first call makes one unset entry per column; later calls change nothing here, so the
        // last keys carry over from row to row, across group boundaries too.
        m_once.resize(m_parts.columns.size());
        texts.reserve(qsizetype(m_parts.columns.size()));
        for (std::size_t at = 0; at < m_parts.columns.size(); ++at) {
            const Node& column = *m_parts.columns[at].node;
            QString text = m_flow.fill(column, *m_texts[at], row);
            if (m_onceKeys[at]) {
                const QString key = textKey(m_flow.fill(column, *m_onceKeys[at], row));
                // The exchange stores the new key and returns the previous one. Keys 7, 7, 9 give
                // a printed, a blank and a printed cell. The first row prints even with an empty
                // key, since an unset entry equals no key.
                if (std::exchange(m_once[at], key) == key)
                    text.clear();
            }
            texts.append(text);
        }
        return texts;
    }

    Flow& m_flow;
    const TableParts& m_parts;
    std::deque<Scope> m_scopes;
    std::deque<std::vector<int>> m_rows;
    std::vector<std::optional<QString>> m_once;
    std::vector<std::shared_ptr<const Template>> m_texts; // by column
    std::vector<std::optional<QString>> m_onceKeys;       // the field of once=, by column
};

/// A cell of one line that fits its column, set `y` below the line's top without measuring it again; returns the
/// height of its line.
double setCell(Flow& flow, const TableColumn& column, const QString& text, double width, bool bold, Column area,
               double y, std::vector<PageItem>& out)
{
    const int font = bold ? column.boldFont : column.font;
    const double lineHeight = flow.type().lineHeight(font);
    // In a cell at x 10 that is 30 wide, a text 12 wide starts at 10 + 30 - 12 = 28 when aligned
    // right and at 10 + 9 = 19 when centred.
    double x = area.x;
    if (column.style.align & Qt::AlignRight)
        x += area.width - width;
    else if (column.style.align & Qt::AlignHCenter)
        x += (area.width - width) / 2;
    // An empty cell adds no item but still returns the line height, so a row of blanks does not
    // collapse.
    if (!text.isEmpty())
        out.push_back({.kind = PageItem::Kind::Text,
                       .rect = QRectF(x, flow.type().ascent(font), width, lineHeight).translated(0, y),
                       .text = text,
                       .font = font,
                       .colour = column.style.colour()});
    return lineHeight;
}

/// Cells of one table line, wrapped in their columns.
Strip lineStrip(Flow& flow, const std::vector<TableColumn>& columns, const QStringList& cells,
                const std::vector<double>& widths, bool bold, Column area)
{
    Strip strip;
    strip.items.reserve(columns.size() + 1); // a band may go under the cells
    double x = area.x;
    double height = 0;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const TableColumn& column = columns[at];
        const QString& text = cells[static_cast<int>(at)];
        const Column inside{x + kPadX, column.width - 2 * kPadX};
        // The shortcut is for single lines, so a text with a line break goes to paragraph()
        // however narrow it is. The half dot of slack lets through a text that overruns by a
        // rounding difference. An empty widths list sends all cells to paragraph().
        if (at < widths.size() && widths[at] <= inside.width + 0.5 && !text.contains(u'\n')) {
            height = std::max(height, setCell(flow, column, text, widths[at], bold, inside, kPadY, strip.items));
        } else {
            Style style = column.style;
            style.bold = style.bold || bold;
            Strip cell = flow.paragraph(text, style, inside);
            height = std::max(height, cell.height);
            placeItems(std::move(cell), 0, kPadY, strip.items);
        }
        x += column.width;
    }
    strip.height = height + 2 * kPadY;
    return strip;
}

/// A total line: the label across the leading columns without a total, then the totals.
Strip totalStrip(Flow& flow, const std::vector<TableColumn>& columns, const TableLine& line, Column area)
{
    std::size_t span = 0;
    // This tests the filled text, so a total that comes out empty counts towards the span. Cells
    // "", "", "12", "" give span 2: the label covers the first two columns, while "12" and the
    // last blank keep theirs.
    while (span < columns.size() && line.cells[static_cast<int>(span)].isEmpty())
        ++span;
    QStringList cells = line.cells.mid(static_cast<int>(span));
    std::vector<double> widths(line.widths.begin() + static_cast<long>(span), line.widths.end());
    std::vector<TableColumn> merged(columns.begin() + static_cast<long>(span), columns.end());
    if (span > 0) {
        // The label cell starts as a copy of the first column, then takes the summed width of the
        // columns it covers, so the cells after it still begin at their own x.
        TableColumn label = columns.front();
        label.style.align = Qt::AlignLeft;
        label.width = 0;
        for (std::size_t at = 0; at < span; ++at)
            label.width += columns[at].width;
        merged.insert(merged.begin(), label);
        cells.prepend(line.label);
        widths.insert(widths.begin(), flow.type().naturalWidth(label.boldFont, line.label));
    } else if (!line.label.isEmpty()) {
        // No blank column is left for the label, so it shares the first cell: "Sum" and "12"
        // become "Sum 12". The width measured for "12" no longer holds.
        cells[0] = line.label + u' ' + cells[0];
        widths.clear(); // measured afresh
    }
    Strip strip = lineStrip(flow, merged, cells, widths, true, area);
    // The rule lies half its pen width below the strip's top, so a stroke centred on it stays
    // within the strip.
    strip.items.push_back({.kind = PageItem::Kind::Line,
                           .rect = QRectF(area.x, mm(0.15), area.width, 0),
                           .colour = kTotalRule,
                           .pen = mm(0.3)});
    return strip;
}

Strip captionStrip(Flow& flow, const std::vector<TableColumn>& columns, Column area)
{
    QStringList captions;
    for (const TableColumn& column : columns)
        captions.append(column.node->texts()[0]);
    Strip strip = lineStrip(flow, columns, captions, {}, true, area);
    strip.items.insert(
        strip.items.begin(),
        {.kind = PageItem::Kind::Fill, .rect = QRectF(area.x, 0, area.width, strip.height), .colour = kCaptionBand});
    strip.items.push_back({.kind = PageItem::Kind::Line,
                           .rect = QRectF(area.x, strip.height, area.width, 0),
                           .colour = kCaptionRule,
                           .pen = mm(0.3)});
    // Keeps the captions from standing alone at the foot of a page.
    strip.keepWithNext = true;
    return strip;
}

// Call this once the strip's height is final, because the band takes it over. The fill goes to the
// front of the items so that it lies under the texts.
void fillBand(Strip& strip, QRgb colour, Column area)
{
    strip.items.insert(
        strip.items.begin(),
        {.kind = PageItem::Kind::Fill, .rect = QRectF(area.x, 0, area.width, strip.height), .colour = colour});
}

/// The band that opens a group, kept with its first row.
Strip groupHeading(Flow& flow, const QString& text, Style style, Column area)
{
    style.bold = true;
    Strip band = flow.paragraph(text, style, {area.x + kPadX, area.width - 2 * kPadX});
    // The paragraph begins at the strip's top, so its items move down by one padding and the
    // height grows by two. The band is added after that, or it would come out too short.
    for (PageItem& item : band.items)
        item.rect.translate(0, kPadY);
    band.height += 2 * kPadY;
    fillBand(band, kGroupBand, area);
    band.keepWithNext = true;
    return band;
}

} // namespace

void Flow::table(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const Scope* rows = &scope;
    // A table runs over a set of rows, so scopes that have no table or stand on a single row are
    // passed over, going outwards.
    while (rows && (!rows->table || rows->current >= 0))
        rows = rows->outer;
    if (!rows)
        node.fail(QStringLiteral("table has no rows to go through"));
    TableParts parts = partsOf(*this, node, *rows, style);
    TableEvents events(*this, parts);
    events.add(*rows, 0);
    // The final totals are worked out if a total line shows or a visible column has total=. In the
    // second case alone the table node stands in as owner.
    const bool closing = parts.total || std::any_of(parts.columns.begin(), parts.columns.end(), [](const auto& c) {
                             return c.node->hasOption(QStringLiteral("total"));
                         });
    const TableLine finalTotals = closing ? events.totals(parts.total ? *parts.total : node, *rows) : TableLine();
    // Pointers into the event list are taken after add() has finished, since a growing vector
    // would move the lines. Open events are left out because they carry no cells.
    std::vector<const TableLine*> lines;
    for (const Event& event : events.events) {
        if (event.kind != Event::Kind::Open)
            lines.push_back(&event.line);
    }
    if (closing)
        lines.push_back(&finalTotals);
    // partsOf() sets a column's fixed width but not the width that lineStrip() draws by, so no
    // strip may be built before this call.
    fitColumns(type(), parts.columns, lines, column.width, kPadX);

    auto captions = std::make_shared<Strips>(Strips{captionStrip(*this, parts.columns, column)});
    // The captions go through the outer sink first and join the inner repeats afterwards, so they
    // are not listed to repeat above themselves.
    sink.push(captions->front());
    Sink inner{sink.strips, sink.repeats};
    inner.repeats.push_back(captions);
    if (rows->rows.empty())
        emptyLine(node, scope, style, {column.x + kPadX, column.width - 2 * kPadX}, inner);
    inner.strips.reserve(inner.strips.size() + events.events.size() + 2); // a strip for each line, most often
    int stripe = 0;
    bool firstGroup = true;
    bool breakPending = false; // a group on a new page: the next strip starts it
    // Gives a pending page break to the next strip, for instance the first row when the group has
    // no heading. The exchange clears it, so one opening breaks once.
    const auto push = [&](Strip strip) {
        strip.breakBefore = strip.breakBefore || std::exchange(breakPending, false);
        inner.push(std::move(strip));
    };
    for (const Event& event : events.events) {
        if (event.kind == Event::Kind::Row) {
            Strip line = lineStrip(*this, parts.columns, event.line.cells, event.line.widths, false, column);
            // Counting starts at 0, so the second, fourth and sixth rows are shaded. Opening a
            // group resets the count, and its first row is plain again.
            if (stripe++ % 2 == 1)
                fillBand(line, kZebra, column);
            push(std::move(line));
            if (parts.below) {
                // Without indent= the blocks start 10 mm in. The width shrinks by the same amount,
                // which keeps their right edge on the table's.
                const double indent = mm(parts.below->number(QStringLiteral("indent"), 10));
                blocks(parts.below->children, *event.scope, style.within(*parts.below),
                       {column.x + indent, column.width - indent}, inner);
                inner.push({.height = mm(1)}); // keeps the next row clear of what stands below this one
            }
        } else if (event.kind == Event::Kind::Open) {
            stripe = 0;
            const QString heading = event.group->option(QStringLiteral("heading"));
            // The first opening flagged new-page does not break; of three such openings A, B and
            // C, the last two do. firstGroup is shared by all group levels, and the && leaves it
            // untouched for groups without the flag.
            breakPending = breakPending || (event.group->flag(u"new-page") && !std::exchange(firstGroup, false));
            auto repeated = std::make_shared<Strips>(); // the group's heading heads its further pages too
            if (!heading.isEmpty()) {
                Strip band =
                    groupHeading(*this, fill(*event.group, heading, *event.scope), style.within(*event.group), column);
                // Copied before push(), so the break meant for the first print does not stick to
                // the copy that heads further pages.
                repeated->push_back(band);
                push(std::move(band));
            }
            // A group without a heading adds an empty list, because Close pops one entry without
            // looking. Groups nest strictly, so the entry popped is the group's own.
            inner.repeats.push_back(std::move(repeated));
        } else {
            if (event.group->hasOption(QStringLiteral("total")))
                push(totalStrip(*this, parts.columns, event.line, column));
            inner.repeats.pop_back();
        }
    }
    // With no rows, empty= suppresses the totals; without that option they still print.
    if (closing && !(rows->rows.empty() && node.hasOption(QStringLiteral("empty"))))
        inner.push(totalStrip(*this, parts.columns, finalTotals, column));
    // The closing gap goes to the outer sink, outside the table's own repeats.
    sink.push({.height = mm(2)});
}

} // namespace darvolex::layout
