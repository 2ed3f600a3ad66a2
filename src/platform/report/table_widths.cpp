#include "platform/report/table_widths.h"

#include "platform/report/layout.h"

#include <numeric>

namespace darvolex::layout {

namespace {

struct Need {
    double natural = 0;
    double least = 0;
};

Need needOf(const Typesetter& type, const TableColumn& column, int at, const std::vector<QStringList>& plain,
            const std::vector<QStringList>& bold, double pad)
{
    Need need;
    const QString caption = column.node->texts()[0];
    need.natural = type.naturalWidth(column.boldFont, caption);
    need.least = type.widestWord(column.boldFont, caption);
    const auto measure = [&](int font, const std::vector<QStringList>& lines) {
        for (const QStringList& cells : lines) {
            const QString& text = cells[at];
            if (text.isEmpty())
                continue;
            const double natural = type.naturalWidth(font, text);
            need.natural = std::max(need.natural, natural);
            if (column.numeric)
                need.least = std::max(need.least, natural);
            else if (natural > need.least)
                need.least = std::max(need.least, type.widestWord(font, text));
        }
    };
    measure(column.font, plain);
    measure(column.boldFont, bold);
    need.natural += 2 * pad;
    need.least += 2 * pad;
    return need;
}

} // namespace

void fitColumns(const Typesetter& type, std::vector<TableColumn>& columns, const std::vector<QStringList>& plain,
                const std::vector<QStringList>& bold, double available, double pad)
{
    std::vector<Need> needs;
    double fixed = 0;
    double natural = 0;
    double least = 0;
    double textNatural = 0;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        const Need need = columns[at].fixed > 0 ? Need{columns[at].fixed, columns[at].fixed}
                                                : needOf(type, columns[at], static_cast<int>(at), plain, bold, pad);
        needs.push_back(need);
        (columns[at].fixed > 0 ? fixed : natural) += need.natural;
        if (columns[at].fixed <= 0) {
            least += need.least;
            textNatural += columns[at].numeric ? 0 : need.natural;
        }
    }
    const double free = available - fixed;
    for (std::size_t at = 0; at < columns.size(); ++at) {
        TableColumn& column = columns[at];
        const Need& need = needs[at];
        if (column.fixed > 0)
            column.width = column.fixed;
        else if (natural <= free) // room to spare goes to the columns of words
            column.width = need.natural + (column.numeric || textNatural <= 0
                                               ? (textNatural <= 0 ? (free - natural) / static_cast<double>(columns.size()) : 0)
                                               : (free - natural) * need.natural / textNatural);
        else if (least <= free)
            column.width = need.least + (free - least) * (need.natural - need.least) / (natural - least);
        else
            column.width = need.least * free / least;
    }
}

} // namespace darvolex::layout
