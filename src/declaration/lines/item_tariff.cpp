/*
 * Finds the calculation type of an item by filtering one of two tariff tables to the item's code,
 * with HS_TYPE deciding which table, code column and result column are used.
 */
#include "declaration/lines/item_tariff.h"

#include "platform/values/text.h"

namespace darvolex::declaration {

namespace {

QString lookUp(data::Recordset& tariff, const QString& code, const char* column)
{
    tariff.setFilter({{"TC_CODE", data::Condition::Op::Equal, trim(code)}});
    return tariff.hasCurrent() ? tariff.text(QLatin1String(column)) : QString();
}

data::Recordset& cursor(std::optional<data::Recordset>& set, EditorLookups& lookups, EditorLookup which)
{
    // Cloned on first use, so a run of items that share one type never clones the other table.
    if (!set)
        set = lookups[which].clone();
    return *set;
}

} // namespace

TariffCalcTypes::TariffCalcTypes(EditorLookups& lookups)
    : m_lookups(lookups)
{
}

QString TariffCalcTypes::operator()(const data::Recordset& item)
{
    if (item.text("HS_TYPE") == u"P")
        return lookUp(cursor(m_tariff, m_lookups, EditorLookup::TariffTb), item.text("HS_CODE"), "EXP_TYPE");
    return lookUp(cursor(m_ahtn, m_lookups, EditorLookup::AHTNTariffTb), item.text("AHTN_CODE"), "TC_CALTYPE");
}

} // namespace darvolex::declaration
