/*
 * Turns a job's item rows into the list the form prints from: which duty group an item belongs to,
 * which main page it stands on and how its amount counts. The layout picks one row of a constant
 * table, and that row steers sorting, labels, grouping and paging. The items are first read in
 * sorted order, then each run of equal group numbers gets its pages, starting after the last page
 * of the run before, so groups never share a page.
 */
#include "printing/item_table.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <array>
#include <cmath>

namespace darvolex::printing {
namespace {

enum class Pages {
    // Every item of a group but the last, then the last alone on a page of its own, where the work note goes.
    LastApart,
    // The items a page at a time.
    Straight,
};

struct PassRow {
    FormVariant variant;
    const char* step;
    bool dutyOrder;
    bool numberedByPosition;
    // Starts each item with `ownPageOnly` set, which placeGroup leaves alone in a Straight pass
    // that does not flag closing pages.
    bool ownPageFromStart;
    Pages pages;
    // LastApart: the last item counts on its own page; Straight: the group's last page closes it and counts alone.
    bool flagsClosing;
};

constexpr std::array kPasses{
    PassRow{FormVariant::Manual, "ProC2ItemManual", true, false, false, Pages::LastApart, true},
    PassRow{FormVariant::ManualRoad, "ProC2ItemManualRoad", true, false, false, Pages::Straight, true},
    PassRow{FormVariant::ManualAir, "ProC2ItemManualAir", false, false, true, Pages::Straight, false},
    PassRow{FormVariant::Edi, "ProC2Item", false, true, false, Pages::LastApart, false},
    PassRow{FormVariant::EdiRoad, "ProC2ItemEDIRoad", false, true, false, Pages::Straight, false},
};

// The search result is dereferenced unchecked, so each FormVariant needs its row in kPasses.
const PassRow& passFor(FormVariant variant)
{
    return *std::find_if(kPasses.begin(), kPasses.end(), [&](const PassRow& row) { return row.variant == variant; });
}

// Serves both as the leading sort columns and as part of the group key, so a column added here
// changes the order and the groups together.
const QStringList kDutyFields{QStringLiteral("DUTY_RATE"), QStringLiteral("DUTY_EXP"),  QStringLiteral("SPEC_RATE"),
                              QStringLiteral("SPEC_EXP"),  QStringLiteral("WITH_CESS"), QStringLiteral("CESSMETHOD"),
                              QStringLiteral("FLAT_RATE"), QStringLiteral("CAL_TYPE"),  QStringLiteral("METHOD")};

QString field(const data::Recordset& items, const char* column)
{
    return trim(items.text(QString::fromLatin1(column)));
}

PrintItemRow readItem(const data::Recordset& items, const PassRow& pass, int position, PrintLookups& lookups)
{
    PrintItemRow row;
    // Only an exact "P" marks the older tariff.
    const bool olderTariff = items.text(QStringLiteral("HS_TYPE")) == u"P";
    row.tariffCode = olderTariff ? field(items, "HS_CODE") : field(items, "AHTN_CODE") + field(items, "HS_SUB");
    row.tariffUnit = olderTariff ? lookups.tariffUnit(field(items, "HS_CODE"))
                                 : lookups.ahtnUnit(field(items, "AHTN_CODE"), field(items, "HS_SUB"));
    const Value amount = items.value(QStringLiteral("ITEM_AMT"));
    row.amount = amount.isNumber() ? amount.number() : toNumber(amount.text());
    row.label = pass.numberedByPosition ? QString::number(position) : formatNumber(field(items, "ITEM_NO"), "0");
    row.bookmark = items.bookmark();
    row.ownPageOnly = pass.ownPageFromStart;
    return row;
}

// The values that decide a duty group, compared one by one so that no two different rates join into the same text.
QStringList dutyKey(const data::Recordset& items, const QString& tariffCode)
{
    QStringList key{tariffCode};
    for (const QString& column : kDutyFields)
        key << trim(items.text(column));
    return key;
}

int roundUp(double value)
{
    return static_cast<int>(std::ceil(value));
}

// Places the rows [first, end) of one group from the page after `lastPage` on; returns the group's last page.
int placeGroup(std::vector<PrintItemRow>& rows, size_t first, size_t end, int linesPerPage, const PassRow& pass,
               int lastPage)
{
    const size_t count = end - first;
    // With LastApart a group of one has nothing to spread, and its item takes the page right after
    // `lastPage`. `count` is at least 1, since build never passes an empty range.
    const size_t spread = pass.pages == Pages::LastApart ? count - 1 : count;
    const int spreadPages = roundUp(static_cast<double>(spread) / linesPerPage);
    // Five items at two a page after page 3 get pages 4, 4, 5, 5 and 6 under either paging. Four
    // items get 4, 4, 5, 6 with LastApart but 4, 4, 5, 5 with Straight.
    for (size_t i = 0; i < spread; ++i)
        rows[first + i].page = lastPage + 1 + static_cast<int>(i) / linesPerPage;
    if (pass.pages == Pages::LastApart) {
        PrintItemRow& last = rows[end - 1];
        last.page = lastPage + spreadPages + 1;
        last.groupClose = true;
        last.ownPageOnly = last.ownPageOnly || pass.flagsClosing;
        return last.page;
    }
    const int groupEnd = lastPage + spreadPages;
    // The flags go to all items on the group's last page, not to the final item alone: with pages
    // 4, 4, 5, 5 both items on page 5 get them.
    if (pass.flagsClosing) {
        for (size_t i = first; i < end; ++i)
            rows[i].groupClose = rows[i].ownPageOnly = rows[i].page == groupEnd;
    }
    return groupEnd;
}

std::vector<PrintItemRow> build(data::Recordset& items, const PassRow& pass, int linesPerPage, PrintLookups& lookups)
{
    items.setSort(pass.dutyOrder ? kDutyFields + QStringList{QStringLiteral("ITEM_AMT"), QStringLiteral("ITEM_NO")}
                                 : QStringList{QStringLiteral("ITEM_NO")});
    std::vector<PrintItemRow> rows;
    QStringList previousKey;
    for (items.moveFirst(); !items.atEnd(); items.moveNext()) {
        PrintItemRow row = readItem(items, pass, static_cast<int>(rows.size()) + 1, lookups);
        if (!pass.dutyOrder) {
            row.group = 1;
        } else {
            const QStringList key = dutyKey(items, row.tariffCode);
            // The first row opens group 1; a later one takes the next number only when its key
            // differs from that of the row just before.
            row.group = rows.empty() ? 1 : rows.back().group + (key != previousKey ? 1 : 0);
            previousKey = key;
        }
        rows.push_back(row);
    }
    int lastPage = 0;
    for (size_t first = 0; first < rows.size();) {
        size_t end = first + 1;
        while (end < rows.size() && rows[end].group == rows[first].group)
            ++end;
        lastPage = placeGroup(rows, first, end, linesPerPage, pass, lastPage);
        first = end;
    }
    return rows;
}

} // namespace

FormVariant formVariant(bool ediForm, const PrintSettings& settings, const QString& transportMode)
{
    if (ediForm)
        return settings.withWorkNote ? FormVariant::Edi : FormVariant::EdiRoad;
    const QString mode = trim(transportMode);
    // Mode 4 takes the air layout whatever the settings say, while modes 3 and 5 take it unless
    // their own setting is exactly "1". Mode 3 with `roadManual` at "1" goes on to the choice by
    // work note.
    if (mode == u"4" || (mode == u"3" && settings.roadManual != u"1") || (mode == u"5" && settings.mailManual != u"1"))
        return FormVariant::ManualAir;
    return settings.withWorkNote ? FormVariant::Manual : FormVariant::ManualRoad;
}

std::optional<std::vector<PrintItemRow>> buildItemTable(data::Recordset& items, FormVariant variant,
                                                        const PrintSettings& settings, bool clauseDetails,
                                                        PrintLookups& lookups, PrintErrors& errors)
{
    // Looked up outside the try because the catch notes a failure under this row's step.
    const PassRow& pass = passFor(variant);
    try {
        const int linesPerPage = toWhole(clauseDetails ? settings.itemsPerClause : settings.itemLines);
        // Paging divides by this number, so zero or less becomes a noted failure before the items
        // are sorted or read.
        if (linesPerPage <= 0)
            throw ConversionError(QStringLiteral("Division by zero"));
        return build(items, pass, linesPerPage, lookups);
    } catch (const Error& error) {
        errors.add(QString::fromLatin1(pass.step), error);
        return std::nullopt;
    }
}

} // namespace darvolex::printing
