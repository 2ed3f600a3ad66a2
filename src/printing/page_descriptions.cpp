/*
 * Builds description rows by walking the item table and reading the texts from the recordset. For
 * each table row the recordset moves to the row's bookmark before the two helpers read from it;
 * both append to one shared list, so the order of the calls is the order of the rows.
 */
#include "printing/page_descriptions.h"

#include "platform/values/text.h"
#include "printing/memo_wrap.h"

namespace darvolex::printing {
namespace {

constexpr int kDescriptionWidth = 45;

void addDescriptions(std::vector<DescriptionLine>& lines, const data::Recordset& items, const PrintItemRow& row,
                     int number, bool wrapDescriptions)
{
    const QString first = QString::number(number) + u')' + trim(items.text(QStringLiteral("ITEM_DESC1")));
    const QString second = trim(items.text(QStringLiteral("ITEM_DESC2")));
    // Unwrapped, an item takes two rows even when the second text is empty, and the tariff data
    // stands on the first only.
    if (!wrapDescriptions) {
        lines.push_back({first, row.tariffCode, row.tariffUnit});
        lines.push_back({second, {}, {}});
        return;
    }
    // Counted at line feeds, printed at CR LF: where the two differ the surplus lines print empty.
    const QString text = first + u' ' + second;
    const QStringList printed = memoLines(text, kDescriptionWidth, Paragraphs::AtCrLf);
    const qsizetype count = memoLines(text, kDescriptionWidth).size();
    for (int k = 1; k <= count; ++k)
        lines.push_back({memoLine(printed, k), row.tariffCode, row.tariffUnit});
}

void addExtraDescription(std::vector<DescriptionLine>& lines, const data::Recordset& items)
{
    const QString extra = items.text(QStringLiteral("EXTRA_DESC"));
    if (extra.isEmpty())
        return;
    lines.push_back({QStringLiteral("Item Description : ") + items.text(QStringLiteral("LINE_NO")), {}, {}});
    for (const QString& line : memoLines(extra, kDescriptionWidth))
        lines.push_back({line, {}, {}});
    // Sets the extra description off from the next item; behind the last item the final trimming
    // takes it away again.
    lines.push_back({});
}

} // namespace

std::vector<DescriptionLine> pageDescriptionLines(data::Recordset& items, const std::vector<PrintItemRow>& table,
                                                  bool wrapDescriptions)
{
    std::vector<DescriptionLine> lines;
    int number = 0;
    for (const PrintItemRow& row : table) {
        items.moveToBookmark(row.bookmark);
        addDescriptions(lines, items, row, ++number, wrapDescriptions);
        addExtraDescription(lines, items);
    }
    // Only the text counts here, so a trailing row that holds just a tariff code goes too.
    while (!lines.empty() && lines.back().text.isEmpty())
        lines.pop_back();
    return lines;
}

} // namespace darvolex::printing
