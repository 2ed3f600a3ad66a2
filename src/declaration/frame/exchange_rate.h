#pragma once

#include <QDate>
#include <QString>

// The customs exchange rate of a currency, as the editor's currency boxes and the item values use it.
namespace darvolex::declaration {

class EditorLookups;

/// The selling rate in force for `currency` on `date`, formatted as the boxes show it, or empty when there is none.
QString customsRate(EditorLookups& lookups, const QString& currency, const QDate& date);

} // namespace darvolex::declaration
