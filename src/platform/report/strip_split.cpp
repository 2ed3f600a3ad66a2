#include "platform/report/strip_split.h"

namespace darvolex::layout {

namespace {

// A text item stands at its base line; its line reaches about this share of its height above it.
constexpr double kAscentShare = 0.8;

double topOf(const PageItem& item)
{
    return item.kind == PageItem::Kind::Text ? item.rect.y() - kAscentShare * item.rect.height() : item.rect.y();
}

/// The lowest cut at or above `target` that runs between lines of text, or `target` when there is none below `floor`.
double cutBetweenLines(const Strip& strip, double target, double floor)
{
    double cut = target;
    for (bool moved = true; moved;) {
        moved = false;
        for (const PageItem& item : strip.items) {
            const double top = topOf(item);
            if (item.kind == PageItem::Kind::Text && top < cut - 0.5 && cut < top + item.rect.height()) {
                cut = top;
                moved = true;
            }
        }
    }
    return cut > floor + 1 ? cut : target;
}

Strip slice(const Strip& strip, double from, double to)
{
    Strip part{.height = to - from};
    for (const PageItem& item : strip.items) {
        PageItem piece = item;
        if (item.kind == PageItem::Kind::Fill || item.kind == PageItem::Kind::Frame) {
            const double top = std::max(item.rect.top(), from);
            const double bottom = std::min(item.rect.bottom(), to);
            if (bottom <= top)
                continue;
            piece.rect.setTop(top);
            piece.rect.setBottom(bottom);
        } else if (const double top = topOf(item); top < from - 0.5 || top >= to - 0.5) {
            continue;
        }
        piece.rect.translate(0, -from);
        part.items.push_back(std::move(piece));
    }
    return part;
}

} // namespace

Strips splitTall(const Strip& strip, double first, double next)
{
    Strips slices;
    double from = 0;
    for (double room = first; strip.height - from > room; room = next) {
        const double to = cutBetweenLines(strip, from + room, from);
        slices.push_back(slice(strip, from, to));
        from = to;
    }
    slices.push_back(slice(strip, from, strip.height));
    return slices;
}

} // namespace darvolex::layout
