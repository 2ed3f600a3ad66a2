/*
 * Builds strips from layout nodes. Flow::block is the way in for each node: it tests whether the
 * node shows, derives its style and hands it to the builder listed for its keyword. Builders that
 * hold other blocks beside or inside one another call merged, which collects the children in a
 * list of its own and piles them into one strip. Horizontal positions are final as soon as an item
 * is made, because the column carries its own x; nesting therefore shifts items only downwards.
 * Lengths given in millimetres are turned into dots by mm before they meet the column.
 */
#include "platform/report/flow.h"

#include "platform/report/barcode_picture.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFileInfo>

namespace darvolex::layout {

namespace {

constexpr QRgb kRule = 0xff9aa1ab;
constexpr QRgb kFrame = 0xffa9b3c2;
constexpr QRgb kAccentRule = 0xff1d3f6e;

double mm(double millimetres)
{
    return ReportPages::dotsFromMm(millimetres);
}

using Handler = void (Flow::*)(const Node&, const Scope&, const Style&, Column, Sink&);

/// Blocks that need nothing of the flow's own state.
struct SimpleBlock {
    const char16_t* keyword;
    void (*build)(Flow&, const Node&, const Scope&, const Style&, Column, Sink&);
};

// Each wrapped line becomes a strip of its own, so a long text can run on over a page break. A
// text that fills to blanks leaves no strip and no gap. The height is set to exactly one line,
// whatever the second wrapping inside paragraph makes of the line.
void emitText(Flow& flow, const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const QString text = flow.fill(node, node.texts().front(), scope);
    if (trim(text).isEmpty())
        return;
    const int font = flow.type().font(style);
    const double lineHeight = flow.type().lineHeight(font);
    for (const QString& line : flow.type().wrap(font, text, column.width)) {
        Strip strip = flow.paragraph(line, style, column);
        strip.height = lineHeight;
        sink.push(std::move(strip));
    }
}

void emitHeading(Flow& flow, const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    Style heading = style;
    heading.bold = true;
    heading.size = style.size + 1.5;
    if (heading.tone == Style::Tone::Plain)
        heading.tone = Style::Tone::Accent;
    Strip strip = flow.paragraph(flow.fill(node, node.texts().front(), scope), heading, column);
    // With a text of height h, in millimetres: the text moves down by 3, the strip becomes h + 4.2
    // high, and the rule lies at h + 3.6, which is 0.6 below the text and 0.6 above the strip's
    // end.
    const double above = mm(3);
    for (PageItem& item : strip.items)
        item.rect.translate(0, above);
    strip.height += above + mm(1.2);
    strip.items.push_back({.kind = PageItem::Kind::Line,
                           .rect = QRectF(column.x, strip.height - mm(0.6), column.width, 0),
                           .colour = kAccentRule,
                           .pen = mm(0.2)});
    // Without this a heading could end a page while its content starts the next one.
    strip.keepWithNext = true;
    sink.push(std::move(strip));
}

void emitRule(Flow&, const Node&, const Scope&, const Style& style, Column column, Sink& sink)
{
    const double pen = style.bold ? mm(0.5) : mm(0.2);
    const QRgb colour = style.tone == Style::Tone::Accent  ? kAccentRule
                        : style.tone == Style::Tone::Muted ? kFrame
                                                           : kRule;
    // The strip is 1 mm higher than the pen is thick and the line lies at its middle: a bold rule
    // takes 1.5 mm with the line at 0.75 mm.
    Strip strip{.height = mm(1) + pen};
    strip.items.push_back({.kind = PageItem::Kind::Line,
                           .rect = QRectF(column.x, mm(0.5) + pen / 2, column.width, 0),
                           .colour = colour,
                           .pen = pen});
    sink.push(std::move(strip));
}

void emitSpace(Flow&, const Node& node, const Scope&, const Style&, Column, Sink& sink)
{
    sink.push({.height = mm(node.words().front().toDouble())});
}

/// An image scaled into the height, in proportion, aligned in the column.
Strip imageStrip(const QImage& image, double height, const Style& style, Column column)
{
    // The image must not be null, as its height is a divisor; both callers test that first. An
    // image of 400 x 200 at height 100 becomes 200 x 100, and in a column 150 wide it shrinks
    // further to 150 x 75.
    QSizeF size(image.width() * height / image.height(), height);
    if (size.width() > column.width)
        size = size * (column.width / size.width());
    double x = column.x;
    if (style.align & Qt::AlignRight)
        x += column.width - size.width();
    else if (style.align & Qt::AlignHCenter)
        x += (column.width - size.width()) / 2;
    Strip strip{.height = size.height()};
    strip.items.push_back({.kind = PageItem::Kind::Image,
                           .rect = QRectF(QPointF(x, 0), size),
                           .image = std::make_shared<const QImage>(image)});
    return strip;
}

void emitBarcode(Flow& flow, const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const QString text = trim(flow.fill(node, node.texts().front(), scope));
    if (text.isEmpty())
        return;
    Style caption = style;
    caption.mono = true;
    const QImage bars = code128Picture(text);
    if (bars.isNull()) // a number that no scanner would read back is written out alone
        return sink.push(flow.paragraph(text, caption, column));
    const double moduleWidth = mm(0.33);
    // Bars are sized by module, not by the picture's proportions: 100 modules take 33 mm whatever
    // the height. In a narrower column the modules shrink to fit.
    const double width = std::min(bars.width() * moduleWidth, column.width);
    Strip strip = imageStrip(bars, mm(node.number(QStringLiteral("height"), 12)), style, column);
    // imageStrip has aligned the picture by its proportional width, so after the new width is set,
    // right and centre alignment are worked out again. A left-aligned picture already starts at
    // the column's x.
    strip.items.front().rect.setWidth(width);
    if (style.align & Qt::AlignRight)
        strip.items.front().rect.moveLeft(column.x + column.width - width);
    else if (style.align & Qt::AlignHCenter)
        strip.items.front().rect.moveLeft(column.x + (column.width - width) / 2);
    const QRectF bar = strip.items.front().rect;
    // The label gets the bars' own extent as its column, so it is aligned to the bars and not to
    // the whole column. Its x is then final, hence the shift of 0 on the next line.
    Strip label = flow.paragraph(text, caption, {bar.x(), bar.width()});
    placeItems(label, 0, strip.height + mm(0.8), strip.items);
    strip.height += mm(0.8) + label.height;
    sink.push(std::move(strip));
}

constexpr std::array kSimpleBlocks{
    SimpleBlock{u"text", emitText},   SimpleBlock{u"heading", emitHeading}, SimpleBlock{u"rule", emitRule},
    SimpleBlock{u"space", emitSpace}, SimpleBlock{u"barcode", emitBarcode},
};

struct FlowBlock {
    const char16_t* keyword;
    Handler build;
};

} // namespace

void placeItems(const Strip& strip, double x, double y, std::vector<PageItem>& out)
{
    // The temporary strip selects the moving overload; its items are a copy, so the caller's strip
    // stays as it was and can be placed again.
    placeItems(Strip{.items = strip.items}, x, y, out);
}

// Only the items go over: whoever places a strip adds its height to the target, and its page-break
// flags and repeats are left behind.
void placeItems(Strip&& strip, double x, double y, std::vector<PageItem>& out)
{
    for (PageItem& item : strip.items) {
        item.rect.translate(x, y);
        out.push_back(std::move(item));
    }
}

void Flow::blocks(std::span<const Node> nodes, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    for (const Node& node : nodes)
        block(node, scope, style, column, sink);
}

// Strips of heights 10 and 15 land at 0 and 10 and give one of 25. Page breaks and keepWithNext
// asked for by the inner blocks are lost here, since the result cannot be split.
Strip Flow::merged(std::span<const Node> nodes, const Scope& scope, const Style& style, Column column)
{
    Strips strips;
    Sink sink{strips};
    blocks(nodes, scope, style, column, sink);
    Strip merged;
    for (const Strip& strip : strips) {
        placeItems(strip, 0, merged.height, merged.items);
        merged.height += strip.height;
    }
    return merged;
}

void Flow::block(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    // The table sits inside the member function because most of these handlers are private to
    // Flow.
    static const std::array kFlowBlocks{
        FlowBlock{u"row", &Flow::row},
        FlowBlock{u"box", &Flow::box},
        FlowBlock{u"pair", &Flow::pair},
        FlowBlock{u"field", &Flow::field},
        FlowBlock{u"picture", &Flow::picture},
        FlowBlock{u"table", &Flow::table},
        FlowBlock{u"each", &Flow::repeated},
        FlowBlock{u"group", &Flow::repeated},
        FlowBlock{u"subreport", &Flow::subreport},
        FlowBlock{u"chapter", &Flow::chapter},
    };
    // A continued node is passed over because repeated reads it itself, as the heading of further
    // pages. The test for showing comes before any builder runs, so the texts of a hidden block
    // are never filled and cannot fail.
    if (node.keyword == u"continued" || !shows(node, scope))
        return;
    const Style within = style.within(node);
    // A stack only passes its style on: its children go straight to the caller's sink and may be
    // parted by a page break, unlike those of a row or box.
    if (node.keyword == u"stack")
        return blocks(node.children, scope, within, column, sink);
    for (const SimpleBlock& simple : kSimpleBlocks) {
        if (node.keyword == simple.keyword)
            return simple.build(*this, node, scope, within, column, sink);
    }
    for (const FlowBlock& flowBlock : kFlowBlocks) {
        if (node.keyword == flowBlock.keyword)
            return (this->*flowBlock.build)(node, scope, within, column, sink);
    }
    node.fail(QStringLiteral("%1 does not stand here").arg(node.keyword));
}

std::shared_ptr<const Template> Flow::compiled(const Node& node, const QString& text)
{
    // Templates are kept by their text alone, so equal texts in different nodes share one. An
    // entry left null by a failed compilation is compiled anew on the next call.
    auto& found = m_templates[text];
    if (!found)
        found = Template::compile(text, node);
    return found;
}

QString Flow::fill(const Node& node, const QString& text, const Scope& scope)
{
    // Compilation stands inside the try as well, so that its errors and those of filling both end
    // up at the node. fail must not return, as nothing is returned after it.
    try {
        return compiled(node, text)->fill(ScopeSource(scope, m_own));
    } catch (const Error& error) {
        node.fail(error.description());
    }
}

QString Flow::fill(const Node& node, const Template& text, const Scope& scope)
{
    try {
        return text.fill(ScopeSource(scope, m_own));
    } catch (const Error& error) {
        node.fail(error.description());
    }
}

// A deleted area hides the block whatever its conditions say, and if= wins when unless= is given
// too. Without is= a condition holds when its filled text is not blank: unless= with a text that
// fills to "7" hides the block, with blanks it shows it.
bool Flow::shows(const Node& node, const Scope& scope)
{
    if (node.hasOption(QStringLiteral("area"))
        && m_inputs.deletedAreas.contains(node.option(QStringLiteral("area")).toInt()))
        return false;
    const bool positive = node.hasOption(QStringLiteral("if"));
    if (!positive && !node.hasOption(QStringLiteral("unless")))
        return true;
    const QString value = fill(node, node.option(positive ? QStringLiteral("if") : QStringLiteral("unless")), scope);
    const bool holds = node.hasOption(QStringLiteral("is")) ? sameText(value, node.option(QStringLiteral("is")))
                                                            : !trim(value).isEmpty();
    return positive == holds;
}

Strip Flow::paragraph(const QString& text, const Style& style, Column column)
{
    const int font = m_type.font(style);
    const double lineHeight = m_type.lineHeight(font);
    const double ascent = m_type.ascent(font);
    Strip strip;
    for (const QString& line : m_type.wrap(font, text, column.width)) {
        double x = column.x;
        if (!(style.align & Qt::AlignLeft)) {
            const double free = column.width - m_type.width(font, line);
            x += style.align & Qt::AlignRight ? free : free / 2;
        }
        // The rect's top is the line's baseline, not its upper edge: with a line height of 12 and
        // an ascent of 9 the first two lines lie at 9 and 21.
        strip.items.push_back({.kind = PageItem::Kind::Text,
                               .rect = QRectF(x, strip.height + ascent, m_type.width(font, line), lineHeight),
                               .text = line,
                               .font = font,
                               .colour = style.colour()});
        strip.height += lineHeight;
    }
    return strip;
}

void Flow::emptyLine(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    if (!node.hasOption(QStringLiteral("empty")))
        return;
    Style muted = style;
    muted.tone = Style::Tone::Muted;
    muted.italic = true;
    Strip strip = paragraph(fill(node, node.option(QStringLiteral("empty")), scope), muted, column);
    strip.height += mm(1);
    sink.push(std::move(strip));
}

// Fixed widths and gaps come off first, and the rest is divided by share. In a column of 180 mm,
// children with width=40, share=2 and no option leave 180 - 40 - 8 = 132 mm, so they get 40, 88
// and 44. A child that does not show still takes its width, which keeps the others in place.
void Flow::row(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const double gap = mm(4);
    double fixed = 0;
    double shares = 0;
    for (const Node& child : node.children) {
        fixed += mm(child.number(QStringLiteral("width"), 0));
        shares += child.hasOption(QStringLiteral("width")) ? 0 : child.number(QStringLiteral("share"), 1);
    }
    const double free = std::max(0.0, column.width - fixed - gap * (static_cast<double>(node.children.size()) - 1));
    Strip row;
    double x = column.x;
    for (const Node& child : node.children) {
        // The divisor is at least 1, so shares that add up to less leave space empty: a lone
        // share=0.5 takes half of the free width.
        const double width = child.hasOption(QStringLiteral("width"))
                                 ? mm(child.number(QStringLiteral("width"), 0))
                                 : free * child.number(QStringLiteral("share"), 1) / std::max(shares, 1.0);
        const Strip part = merged(std::span(&child, 1), scope, style, {x, width});
        placeItems(part, 0, 0, row.items);
        row.height = std::max(row.height, part.height);
        x += width + gap;
    }
    bool framed = false;
    // Frames are drawn down to the height of the tallest child, so boxes 30 and 50 high both end
    // at 50. This has to wait until all children are measured, and comes before the extra gap so
    // that the gap stays outside the frames.
    for (PageItem& item : row.items) {
        if (item.stretch)
            item.rect.setBottom(row.height);
        framed = framed || item.stretch;
    }
    if (framed) // boxes side by side keep apart from what follows
        row.height += mm(2);
    sink.push(std::move(row));
}

void Flow::box(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    const double pad = mm(2);
    Strip box{.height = pad};
    if (!node.texts().isEmpty()) {
        Style caption = style;
        caption.bold = true;
        caption.tone = Style::Tone::Muted;
        caption.size = std::max(6.0, style.size - 1);
        const Strip title = paragraph(fill(node, node.texts().front(), scope).toUpper(), caption,
                                      {column.x + pad, column.width - 2 * pad});
        placeItems(title, 0, box.height, box.items);
        box.height += title.height + mm(0.8);
    }
    const Strip inner = merged(node.children, scope, style, {column.x + pad, column.width - 2 * pad});
    placeItems(inner, 0, box.height, box.items);
    box.height += inner.height + pad;
    // The frame comes last because it needs the final height; stretch lets an enclosing row
    // lengthen it.
    box.items.push_back({.kind = PageItem::Kind::Frame,
                         .rect = QRectF(column.x, 0, column.width, box.height),
                         .colour = kFrame,
                         .pen = mm(0.25),
                         .stretch = true});
    sink.push(std::move(box));
}

void Flow::pair(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    // The caption never takes more than half: with a caption width of 40 mm, a column of 60 mm
    // gives it 30. Its text wraps 1.5 mm earlier to keep clear of the value.
    const double captionWidth = std::min(mm(style.captionWidth), column.width / 2);
    Style caption = style;
    caption.tone = Style::Tone::Muted;
    caption.bold = false;
    const QStringList texts = node.texts();
    const Strip left = paragraph(fill(node, texts[0], scope), caption, {column.x, captionWidth - mm(1.5)});
    const Strip right =
        paragraph(fill(node, texts[1], scope), style, {column.x + captionWidth, column.width - captionWidth});
    Strip pair{.height = std::max({left.height, right.height, m_type.lineHeight(m_type.font(style))})};
    placeItems(left, 0, 0, pair.items);
    placeItems(right, 0, 0, pair.items);
    sink.push(std::move(pair));
}

void Flow::field(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    Style caption = style;
    caption.tone = Style::Tone::Muted;
    caption.bold = false;
    caption.size = std::max(5.5, style.size - 1.5);
    const QStringList texts = node.texts();
    Strip field = paragraph(fill(node, texts[0], scope), caption, column);
    const Strip value = paragraph(fill(node, texts[1], scope), style, column);
    placeItems(value, 0, field.height, field.items);
    // A blank value still takes one line, so fields side by side stay equally high whether filled
    // or not.
    field.height += std::max(value.height, m_type.lineHeight(m_type.font(style))) + mm(0.8);
    sink.push(std::move(field));
}

void Flow::picture(const Node& node, const Scope& scope, const Style& style, Column column, Sink& sink)
{
    Value source;
    try {
        source = ScopeSource(scope, m_own).field(node.words().front());
    } catch (const Error& error) {
        node.fail(error.description());
    }
    const QString field = trim(source.text());
    if (field.isEmpty())
        return;
    // A picture that travels in the row comes as a data URL: "data:image/bmp;base64,...".
    const bool inRow = field.startsWith(QLatin1String("data:image/"));
    // For a picture in the row this name only serves the message below, which would otherwise
    // carry the whole data.
    const QString name = inRow ? QStringLiteral("in the row") : localPath(field);
    // The data is all that follows the first comma. A relative file name is taken from the layout
    // file's folder, not from the working directory.
    const QImage image = inRow ? QImage::fromData(QByteArray::fromBase64(field.section(u',', 1).toLatin1()))
                               : QImage(QFileInfo(m_own.layout->path).dir().filePath(name));
    if (image.isNull())
        node.fail(QStringLiteral("the picture %1 cannot be read").arg(name));
    sink.push(imageStrip(image, mm(node.number(QStringLiteral("height"), 15)), style, column));
}

} // namespace darvolex::layout
