/*
 * Builds one flat list of sheet rows in item order, putting a heading before each wrapped
 * description and skipping an item whose text wraps to no lines.
 */
#include "printing/item_descriptions.h"

#include "printing/memo_wrap.h"

namespace darvolex::printing {

QStringList extraDescriptionRows(const std::vector<ItemDescription>& items)
{
    constexpr int kDescriptionWidth = 35;
    QStringList rows;
    for (const ItemDescription& item : items) {
        const QStringList lines = memoLines(item.extraDescription, kDescriptionWidth);
        if (lines.isEmpty())
            continue;
        rows << QStringLiteral("Item Description : ") + item.itemNumber;
        rows << lines;
    }
    return rows;
}

} // namespace darvolex::printing
