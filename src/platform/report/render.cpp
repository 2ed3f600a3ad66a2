#include "platform/report/render.h"

#include "platform/report/flow.h"
#include "platform/report/strip_split.h"
#include "platform/values/clock.h"
#include "platform/values/error.h"

#include <QFileInfo>

#include <numeric>

namespace darvolex::layout {

namespace {

/// Places strips on pages of `height`: a strip that does not fit starts a page, headed by what it repeats; strips
/// kept with the next move on together when they fit on a page.
class Paginator
{
public:
    Paginator(double x, double top, double height)
        : m_x(x)
        , m_top(top)
        , m_height(height)
    {
    }

    std::vector<std::vector<PageItem>> pages(Strips strips)
    {
        std::vector<double> chain(strips.size() + 1, 0);
        for (std::size_t at = strips.size(); at-- > 0;) {
            chain[at] = strips[at].height + (strips[at].keepWithNext ? chain[at + 1] : 0);
            chain[at] = std::min(chain[at], m_height + 1);
        }
        m_pages.emplace_back();
        for (std::size_t at = 0; at < strips.size(); ++at) {
            Strip& strip = strips[at];
            const double need = chain[at] > m_height ? strip.height : chain[at];
            const bool tall = strip.height > m_height - headingsOf(strip);
            // a strip that fills pages of its own starts at once, unless little room is left
            if (m_y > 0 && (strip.breakBefore || (tall ? m_y > m_height * 0.75 : m_y + need > m_height + 0.5)))
                newPage(strip);
            if (m_y + strip.height > m_height + 0.5)
                placeTall(strip);
            else
                place(std::move(strip));
        }
        return std::move(m_pages);
    }

private:
    /// A strip taller than what is left of a page goes on over the following pages.
    static double headingsOf(const Strip& strip)
    {
        double height = 0;
        for (const auto& repeat : strip.repeats) {
            for (const Strip& heading : *repeat)
                height += heading.height;
        }
        return height;
    }

    void placeTall(const Strip& strip)
    {
        const Strips slices = splitTall(strip, m_height - m_y, std::max(m_height - headingsOf(strip), m_height / 4));
        for (std::size_t at = 0; at < slices.size(); ++at) {
            if (at > 0)
                newPage(strip);
            place(slices[at]);
        }
    }

    void newPage(const Strip& strip)
    {
        // Pages hold much alike: room for as many items as the last spares growing the page item by item.
        const std::size_t likely = m_pages.back().size();
        m_pages.emplace_back().reserve(likely);
        m_y = 0;
        for (const auto& repeat : strip.repeats) {
            for (const Strip& heading : *repeat)
                place(heading);
        }
    }

    void place(const Strip& strip)
    {
        placeItems(strip, m_x, m_top + m_y, m_pages.back());
        m_y += strip.height;
    }

    void place(Strip&& strip)
    {
        const double y = m_top + m_y;
        m_y += strip.height;
        placeItems(std::move(strip), m_x, y, m_pages.back());
    }

    double m_x;
    double m_top;
    double m_height;
    double m_y = 0;
    std::vector<std::vector<PageItem>> m_pages;
};

/// The page header or footer of each page in turn. One that never reads $page is the same on every page: it is laid
/// out once.
class PageBand
{
public:
    PageBand(Flow& flow, const OwnTexts& own, std::span<const Node> nodes)
        : m_flow(flow)
        , m_own(own)
        , m_nodes(nodes)
    {
    }

    const Strip& on(const Scope& scope, const Style& style, Column column)
    {
        if (m_same)
            return m_strip;
        m_own.pageRead = false;
        m_strip = m_flow.merged(m_nodes, scope, style, column);
        m_same = !m_own.pageRead;
        return m_strip;
    }

private:
    Flow& m_flow;
    const OwnTexts& m_own;
    std::span<const Node> m_nodes;
    Strip m_strip;
    bool m_same = false;
};

} // namespace

std::shared_ptr<const ReportPages> render(const Layout& layout, const Inputs& inputs)
{
    const QPageLayout page(QPageSize(layout.page.size), layout.page.orientation, QMarginsF());
    const QSizeF paper = page.fullRect(QPageLayout::Inch).size() * ReportPages::kDotsPerInch;
    const double margin = ReportPages::dotsFromMm(layout.page.margin);
    const Column content{0, paper.width() - 2 * margin};

    Typesetter type;
    OwnTexts own{&layout, &inputs};
    const Node where{.file = layout.path, .line = 0};
    if (!layout.title.isEmpty())
        own.title = Template::compile(layout.title, where);
    if (!layout.subtitle.isEmpty())
        own.subtitle = Template::compile(layout.subtitle, where);
    own.now = Clock::now();
    own.page = own.pages = 1;
    Flow flow(inputs, own, type);

    std::vector<int> all(inputs.rows.size());
    std::iota(all.begin(), all.end(), 0);
    const Scope report{&inputs.rows, all, -1, 0, nullptr};
    const Scope first = all.empty() ? report : report.rowScope(0);
    Style base;
    base.size = layout.page.textSize;

    const double headerHeight = flow.merged(layout.pageHeader, first, base, content).height;
    const double footerHeight = flow.merged(layout.pageFooter, first, base, content).height;
    Strips body;
    Sink sink{body};
    flow.blocks(layout.body, report, base, content, sink);
    const double top = margin + headerHeight;
    auto pages =
        Paginator(margin, top, paper.height() - 2 * margin - headerHeight - footerHeight).pages(std::move(body));

    own.pages = static_cast<int>(pages.size());
    PageBand header(flow, own, layout.pageHeader);
    PageBand footer(flow, own, layout.pageFooter);
    for (std::size_t at = 0; at < pages.size(); ++at) {
        own.page = static_cast<int>(at) + 1;
        placeItems(header.on(first, base, content), margin, margin, pages[at]);
        const Strip& bottom = footer.on(first, base, content);
        placeItems(bottom, margin, paper.height() - margin - bottom.height, pages[at]);
    }
    QString title;
    try {
        title = own.title ? own.title->fill(ScopeSource(first, own)) : QString();
    } catch (const Error& error) {
        throw Error(QStringLiteral("%1, title: %2").arg(QFileInfo(layout.path).fileName(), error.description()),
                    "Report");
    }
    return std::make_shared<const ReportPages>(std::move(title), page, type.fonts(), std::move(pages));
}

} // namespace darvolex::layout
