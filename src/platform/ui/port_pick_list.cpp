/*
 * Adds a country box to the pick list and keeps the ports whose code starts with the chosen
 * country's. Each entry carries its country code as item data, and the empty data of the first
 * entry stands for no narrowing.
 */
#include "platform/ui/port_pick_list.h"

#include "platform/ui/recordset_position.h"

#include <QComboBox>

namespace darvolex::ui {

namespace {

QString fieldOr(const data::Recordset& set, const char* name, int fallback)
{
    return set.hasColumn(QLatin1String(name)) ? QString::fromLatin1(name) : set.columnName(fallback);
}

} // namespace

PortPickList::PortPickList(QWidget* parent)
    : PickList(parent)
    , m_country(new QComboBox(this))
{
    m_country->setObjectName(QStringLiteral("cboCountry"));
    m_country->addItem(tr("All countries"), QString());
    addNarrowing(tr("&Country:"), m_country);
    connect(m_country, &QComboBox::currentIndexChanged, this, &PortPickList::refilter);
}

void PortPickList::setCountries(data::Recordset countries)
{
    // The first entry, "All countries", stays; a second call replaces the others instead of adding
    // to them.
    while (m_country->count() > 1)
        m_country->removeItem(1);
    if (countries.columnCount() < 2)
        return;
    const QString code = fieldOr(countries, "Code", 0);
    const QString name = fieldOr(countries, "Desc1", 1);
    KeepPosition keep(countries);
    for (countries.moveFirst(); !countries.atEnd(); countries.moveNext())
        m_country->addItem(countries.text(code) + QStringLiteral(" - ") + countries.text(name), countries.text(code));
}

bool PortPickList::keepsCode(const QString& code) const
{
    // With "DE" chosen, "DEHAM" stays and "NLRTM" goes.
    const QString country = m_country->currentData().toString().trimmed();
    return country.isEmpty() || code.startsWith(country, Qt::CaseInsensitive);
}

} // namespace darvolex::ui
