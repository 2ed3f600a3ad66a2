/*
 * Sorts the top-level lines of a layout and checks its blocks. Constant tables drive it: the word
 * lists settle which words are flags or options while lines are still being split, and the block
 * table says what a keyword takes and where it may stand. takeSetting() has to see the top-level
 * lines before checkBlocks() runs, which then walks header, footer and body as trees. A mistake is
 * thrown through Node::fail(), so the first one found ends the reading.
 */
#include "platform/report/layout_check.h"

#include "platform/report/template_text.h"

#include <array>

namespace darvolex::layout {

namespace {

// Node::words() drops the words listed here, so a field of the same name cannot be given as a bare
// word. A flag missing from the list is counted as an ordinary word, which most keywords refuse.
// Letter case matters.
constexpr std::array kFlags{u"bold",   u"italic", u"muted",  u"accent",   u"mono",
                            u"left",   u"center", u"right",  u"new-page", u"together",
                            u"sorted", u"A4",     u"Letter", u"portrait", u"landscape"};

// The line reader splits a word at its = sign if the name before it is listed here. With another
// name, as in A=B, it stays one bare word.
constexpr std::array kOptions{u"size",  u"if",     u"unless",        u"is",     u"area",
                              u"width", u"share",  u"total",         u"once",   u"heading",
                              u"empty", u"height", u"caption-width", u"indent", u"margin"};

/// Where a keyword may stand and what it takes.
struct Keyword {
    const char16_t* name;
    int texts;          // quoted texts it takes; -1: none or one
    int words;          // bare words it needs at least; -1: none allowed
    const char16_t* in; // the keyword of the parent it must have, or nullptr for any block
};

// A column, for example, takes exactly two texts, no bare word, and stands in a table; partsOf()
// relies on those two texts. A group needs at least one bare word and has no fixed parent here,
// though a table accepts it.
constexpr std::array kBlocks{
    Keyword{u"text", 1, -1, nullptr},     Keyword{u"heading", 1, -1, nullptr}, Keyword{u"field", 2, -1, nullptr},
    Keyword{u"pair", 2, -1, nullptr},     Keyword{u"row", 0, -1, nullptr},     Keyword{u"stack", 0, -1, nullptr},
    Keyword{u"box", -1, -1, nullptr},     Keyword{u"rule", 0, -1, nullptr},    Keyword{u"space", 0, 1, nullptr},
    Keyword{u"picture", 0, 1, nullptr},   Keyword{u"barcode", 1, -1, nullptr}, Keyword{u"table", 0, -1, nullptr},
    Keyword{u"each", 0, -1, nullptr},     Keyword{u"group", 0, 1, nullptr},    Keyword{u"continued", 0, -1, nullptr},
    Keyword{u"subreport", 1, 1, nullptr}, Keyword{u"chapter", 0, 1, nullptr},  Keyword{u"column", 2, -1, u"table"},
    Keyword{u"total", 1, -1, u"table"},   Keyword{u"below", 0, -1, u"table"},
};

const Keyword* findBlock(const QString& name)
{
    for (const Keyword& keyword : kBlocks) {
        if (name == keyword.name)
            return &keyword;
    }
    return nullptr;
}

// The compiled results are dropped: the texts are compiled so that a mistake shows while the
// layout is read, with its node at hand. An option that holds such a text has to be in the list
// below to be covered.
void checkTexts(const Node& node)
{
    for (const QString& text : node.texts())
        Template::compile(text, node);
    for (const char16_t* option : {u"if", u"unless", u"total", u"heading", u"empty"}) {
        if (node.hasOption(QString::fromUtf16(option)))
            Template::compile(node.option(QString::fromUtf16(option)), node);
    }
}

void checkShape(const Node& node, const Keyword& keyword, const QString& parent)
{
    if (keyword.in && parent != keyword.in)
        node.fail(QStringLiteral("%1 belongs inside a %2").arg(node.keyword, QString::fromUtf16(keyword.in)));
    static const QStringList tableLines{"column", "group", "below", "total"};
    // The in field limits where a keyword may stand, not what a parent may hold, so the lines of a
    // table need this test of their own.
    if (parent == u"table" && !tableLines.contains(node.keyword))
        node.fail(QStringLiteral("a table holds column, group, below and total lines, not %1").arg(node.keyword));
    if (node.keyword == u"continued" && parent != u"each" && parent != u"group")
        node.fail(QStringLiteral("continued belongs inside each or group"));
    const qsizetype texts = node.texts().size();
    // A count of 0 or more must match exactly, while -1 allows none or one. A column with one text
    // fails, as 1 is not 2.
    if (keyword.texts >= 0 ? texts != keyword.texts : texts > 1)
        node.fail(QStringLiteral("%1 takes %2 text(s) in quotes").arg(node.keyword).arg(std::max(keyword.texts, 1)));
    const qsizetype words = node.words().size();
    if (keyword.words < 0 ? words > 0 : words < keyword.words)
        node.fail(words > 0 ? QStringLiteral("%1 does not know \"%2\"").arg(node.keyword, node.words().front())
                            : QStringLiteral("%1 needs a field name").arg(node.keyword));
    // The values are not used; number() is called for the error it throws on a bad value. An
    // absent option passes.
    node.number(QStringLiteral("size"), 0);
    node.number(QStringLiteral("width"), 0);
    node.number(QStringLiteral("share"), 0);
    node.number(QStringLiteral("height"), 0);
    node.number(QStringLiteral("area"), 0);
    if (node.keyword == u"space") {
        bool ok = false;
        // front() needs the word count tested above, which has ensured that space has at least one
        // word.
        node.words().front().toDouble(&ok);
        if (!ok)
            node.fail(QStringLiteral("space takes a length in millimetres"));
    }
}

// Checks a node before its children, so within one tree the earliest faulty line is reported. The
// parent is empty at the top level, where column, total, below and continued therefore fail.
void checkTree(const std::vector<Node>& nodes, const QString& parent)
{
    for (const Node& node : nodes) {
        const Keyword* keyword = findBlock(node.keyword);
        if (!keyword)
            node.fail(QStringLiteral("unknown keyword \"%1\"").arg(node.keyword));
        checkShape(node, *keyword, parent);
        checkTexts(node);
        checkTree(node.children, node.keyword);
    }
}

// Letter wins if both sizes are given. With neither, fail() throws and does not return, so the
// function needs no value at its end.
QPageSize::PageSizeId pageSizeOf(const Node& node)
{
    if (node.flag(u"Letter"))
        return QPageSize::Letter;
    if (node.flag(u"A4"))
        return QPageSize::A4;
    node.fail(QStringLiteral("page takes A4 or Letter"));
}

} // namespace

bool isFlag(QStringView word)
{
    return std::find(kFlags.begin(), kFlags.end(), word) != kFlags.end();
}

bool isOption(QStringView name)
{
    return std::find(kOptions.begin(), kOptions.end(), name) != kOptions.end();
}

void takeSetting(Layout& layout, Node&& node)
{
    const QString& keyword = node.keyword;
    if (keyword == u"title" || keyword == u"subtitle") {
        if (node.texts().size() != 1)
            node.fail(QStringLiteral("%1 takes one text in quotes").arg(keyword));
        Template::compile(node.texts().front(), node);
        (keyword == u"title" ? layout.title : layout.subtitle) = node.texts().front();
    } else if (keyword == u"page") {
        layout.page.size = pageSizeOf(node);
        layout.page.orientation = node.flag(u"landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
        // Margin and text size fall back to what is already set, so a second page line without
        // margin= keeps the earlier margin. Paper size and orientation are set anew each time.
        layout.page.margin = node.number(QStringLiteral("margin"), layout.page.margin);
        layout.page.textSize = node.number(QStringLiteral("size"), layout.page.textSize);
    } else if (keyword == u"formulas") {
        if (!node.texts().isEmpty() || node.words().isEmpty())
            node.fail(QStringLiteral("formulas takes the names of the formula fields"));
        layout.formulas += node.words();
    } else if (keyword == u"page-header" || keyword == u"page-footer") {
        auto& band = keyword == u"page-header" ? layout.pageHeader : layout.pageFooter;
        // The children alone move into the band; the page-header or page-footer line itself is not
        // kept.
        for (Node& child : node.children)
            band.push_back(std::move(child));
    } else {
        layout.body.push_back(std::move(node));
    }
}

void checkBlocks(const Layout& layout)
{
    checkTree(layout.pageHeader, {});
    checkTree(layout.pageFooter, {});
    checkTree(layout.body, {});
}

} // namespace darvolex::layout
