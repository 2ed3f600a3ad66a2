#pragma once

#include "declaration/frame/editor_lookups.h"

#include <QString>

namespace darvolex::declaration {

/// The calculation type of an item's tariff code: EXP_TYPE of the older tariff for an item of type "P", TC_CALTYPE of
/// the AHTN tariff for any other. Empty when the code is not in its table. Looks each code up by its key, on cursors
/// of its own, so that the window's tariff sets stay where they are.
class TariffCalcTypes
{
public:
    explicit TariffCalcTypes(EditorLookups& lookups);

    QString operator()(const data::Recordset& item);

private:
    EditorLookups& m_lookups;
    std::optional<data::Recordset> m_tariff, m_ahtn;
};

} // namespace darvolex::declaration
