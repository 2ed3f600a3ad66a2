/*
 * Gathers one item's duty, exemption, gazette and cess figures from the record set's current row.
 * Conversion throws on a field that is no number, so figures that depend on a flag, a rate or the
 * tariff row are read only where that condition holds. Otherwise they keep the defaults of a fresh
 * LineItem, and an empty field the item does not use cannot stop its lines.
 */
#include "printing/line_item_reading.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::printing {
namespace {

class Fields
{
public:
    explicit Fields(const data::Recordset& items)
        : m_items(items)
    {
    }

    QString text(const char* column) const { return trim(m_items.text(QLatin1String(column))); }
    double number(const char* column) const { return toNumber(text(column)); }
    bool flag(const char* column) const { return m_items.value(QLatin1String(column)).flag(); }

private:
    const data::Recordset& m_items;
};

// A rate of 0 or less leaves `withGazette` true but the gazette figures at 0, and the remaining
// gazette fields are not converted.
void readGazette(const Fields& fields, LineItem& item)
{
    item.withGazette = fields.flag("WITH_GZT");
    if (!item.withGazette || fields.number("GZT_RATE") <= 0)
        return;
    item.gazetteRate = fields.number("GZT_RATE");
    item.gazetteDuty = fields.number("GZT_DUTY");
    item.gazetteValue = fields.number("GZT_VALUE");
    item.gazetteUnit = fields.text("GZT_UNIT");
    item.gazetteExp = fields.number("GZT_EXP");
}

void readCess(const Fields& fields, LineItem& item)
{
    item.withCess = fields.flag("WITH_CESS");
    if (!item.withCess)
        return;
    item.cessMethod = fields.text("CESSMETHOD");
    if (item.cessMethod == u"F")
        item.flatRate = fields.number("FLAT_RATE");
    // Read whatever the cess method is; at 0 the research and replanting rates stay 0 and their
    // fields unread.
    item.contentRate = fields.number("CONTENT_RATE");
    if (item.contentRate > 0) {
        item.researchRate = fields.number("RESEARCH_RATE");
        item.replantRate = fields.number("REPLANT_RATE");
    }
}

} // namespace

LineItem readLineItem(const data::Recordset& items, PrintLookups& lookups)
{
    const Fields fields(items);
    LineItem item;
    item.hasTariff = lookups.hasTariffRow(fields.text("HS_TYPE"), fields.text("HS_CODE"), fields.text("AHTN_CODE"),
                                          fields.text("HS_SUB"));
    if (item.hasTariff) {
        item.calcType = fields.text("CAL_TYPE");
        item.dutyRate = fields.number("DUTY_RATE");
        item.specRate = fields.number("SPEC_RATE");
        item.specUnit = fields.text("SPEC_UNIT");
    }
    item.declUnit = fields.text("DECL_UNIT");
    item.declQty = fields.number("DECL_QTY");
    item.statUnit = fields.text("HS_UNIT");
    item.statQty = fields.number("STAT_QTY");
    item.dutyExp = fields.number("DUTY_EXP");
    item.specExp = fields.number("SPEC_EXP");
    item.method = fields.text("METHOD");
    readGazette(fields, item);
    readCess(fields, item);
    // Needs readGazette to have run: with GZT_RATE at 5 the amount stays 0 and ITEM_AMT is not
    // read, while a rate of 0 takes the amount from ITEM_AMT.
    if (item.gazetteRate <= 0)
        item.amount = fields.number("ITEM_AMT");
    return item;
}

} // namespace darvolex::printing
