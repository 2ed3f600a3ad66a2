#include "platform/report/table_widths.h"

#include "platform/report/layout.h"

#include <limits>

namespace darvolex::layout {

namespace {

struct Need {
    double natural = 0;
    double least = 0;
};

/// The widest that the column's lines are, and the least width in which they wrap without breaking a word; the
/// least is only worked out when the natural widths do not fit.
void measure(const Typesetter& type, const TableColumn& column, int at, const std::vector<const TableLine*>& lines,
             double pad, bool least, Need& need)
{
    const QString caption = column.node->texts()[0];
    need.natural = type.naturalWidth(column.boldFont, caption);
    need.least = least ? type.widestWord(column.boldFont, caption) : 0;
    for (const TableLine* line : lines) {
        const double natural = line->widths[at];
        need.natural = std::max(need.natural, natural);
        if (!least || natural <= need.least)
            continue;
        need.least = std::max(
            need.least,
            column.numeric ? natural : type.widestWord(line->bold ? column.boldFont : column.font, line->cells[at]));
    }
    need.natural += 2 * pad;
    need.least = (least ? need.least : need.natural - 2 * pad) + 2 * pad;
}

/// The widest a word may stay so that the least widths fit: longer words are broken at this width.
double wordCap(const std::vector<Need>& needs, const std::vector<TableColumn>& columns, double free)
{
    std::vector<double> words;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        if (columns[at].fixed > 0 || columns[at].numeric)
            free -= columns[at].fixed > 0 ? columns[at].fixed : needs[at].least;
        else
            words.push_back(needs[at].least);
    }
    std::sort(words.begin(), words.end());
    const double share = free / static_cast<double>(std::max<std::size_t>(words.size(), 1));
    for (std::size_t at = 0; at < words.size(); ++at) {
        const double cap = free / static_cast<double>(words.size() - at);
        if (words[at] > cap) // an even share at most, so that one long word does not squeeze the rest
            return std::max(std::min(cap, share), 0.0);
        free -= words[at];
    }
    return std::numeric_limits<double>::max();
}

} // namespace

void fitColumns(const Typesetter& type, std::vector<TableColumn>& columns, const std::vector<const TableLine*>& lines,
                double available, double pad)
{
    std::vector<Need> needs(columns.size());
    double wanted = 0;
    for (bool least : {false, true}) {
        for (std::size_t at = 0; at < columns.size(); ++at) {
            if (columns[at].fixed > 0)
                needs[at] = {columns[at].fixed, columns[at].fixed};
            else
                measure(type, columns[at], static_cast<int>(at), lines, pad, least, needs[at]);
            wanted += least ? 0 : needs[at].natural;
        }
        if (wanted <= available)
            break;
    }
    const double cap = wordCap(needs, columns, available);
    double natural = 0;
    double least = 0;
    double words = 0;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        if (!columns[at].numeric)
            needs[at].least = std::min(needs[at].least, std::max(cap, 2 * pad));
        natural += needs[at].natural;
        least += needs[at].least;
        // room to spare goes to the columns of words, most of it to the widest ones
        words += columns[at].numeric || columns[at].fixed > 0 ? 0 : needs[at].natural * needs[at].natural;
    }
    for (std::size_t at = 0; at < columns.size(); ++at) {
        TableColumn& column = columns[at];
        const Need& need = needs[at];
        if (column.fixed > 0)
            column.width = column.fixed;
        else if (natural <= available)
            column.width =
                need.natural
                + (column.numeric || words <= 0 ? 0 : (available - natural) * need.natural * need.natural / words);
        else if (least < available)
            column.width = need.least + (available - least) * (need.natural - need.least) / (natural - least);
        else
            column.width = need.least * available / least;
    }
}

} // namespace darvolex::layout
