#pragma once

#include "platform/report/report_pages.h"
#include "platform/report/scope.h"
#include "platform/report/typesetter.h"

#include <memory>
#include <vector>

namespace darvolex::layout {

struct Strip;
using Strips = std::vector<Strip>;

/// A slice of the flow that is never split across pages. Items lie relative to the strip's top and the content's
/// left edge.
struct Strip {
    double height = 0;
    std::vector<PageItem> items;
    bool keepWithNext = false;
    bool breakBefore = false;
    /// What heads a further page when the page breaks before this strip: a table's captions, a form's continued
    /// lines; outer ones first.
    std::vector<std::shared_ptr<const Strips>> repeats;
};

/// A horizontal band of the content area.
struct Column {
    double x = 0;
    double width = 0;
};

/// Where blocks emit their strips, and what heads further pages while they do.
struct Sink {
    Strips& strips;
    std::vector<std::shared_ptr<const Strips>> repeats;

    void push(Strip strip)
    {
        strip.repeats = repeats;
        strips.push_back(std::move(strip));
    }
};

/// Turns blocks into strips.
class Flow
{
public:
    Flow(const Inputs& inputs, OwnTexts& own, Typesetter& type)
        : m_inputs(inputs)
        , m_own(own)
        , m_type(type)
    {
    }

    void blocks(std::span<const Node> nodes, const Scope& scope, const Style& style, Column column, Sink& sink);
    /// The blocks merged into one strip.
    Strip merged(std::span<const Node> nodes, const Scope& scope, const Style& style, Column column);

    /// The node's text filled in; a mistake names the node's file and line.
    QString fill(const Node& node, const QString& text, const Scope& scope);
    /// The same with the text compiled already, for a text filled on every row.
    QString fill(const Node& node, const Template& text, const Scope& scope);
    std::shared_ptr<const Template> compiled(const Node& node, const QString& text);
    /// Whether the block shows: if=, unless=, is= and area=.
    bool shows(const Node& node, const Scope& scope);

    Typesetter& type() { return m_type; }

    /// Lines of text as a strip, wrapped to the column.
    Strip paragraph(const QString& text, const Style& style, Column column);
    /// The muted line shown for a table, each or group without rows.
    void emptyLine(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);

    void table(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void repeated(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);

private:
    void block(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void row(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void box(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void pair(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void field(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void picture(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void subreport(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);
    void chapter(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink);

    const Inputs& m_inputs;
    OwnTexts& m_own;
    Typesetter& m_type;
    QHash<QString, std::shared_ptr<const Template>> m_templates;
    QHash<QString, std::shared_ptr<const QHash<QString, std::vector<int>>>> m_links;
};

/// Positions the items of a strip placed at (x, y).
void placeItems(const Strip& strip, double x, double y, std::vector<PageItem>& out);
/// The same for a strip that is placed once: its items are moved, not copied.
void placeItems(Strip&& strip, double x, double y, std::vector<PageItem>& out);

} // namespace darvolex::layout
