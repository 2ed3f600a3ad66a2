// Until the rate lookup is built, no currency has a rate.
#include "declaration/frame/exchange_rate.h"

namespace darvolex::declaration {

QString customsRate(EditorLookups&, const QString&, const QDate&)
{
    return {};
}

} // namespace darvolex::declaration
