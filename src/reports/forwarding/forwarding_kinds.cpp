/*
 * Maps the report type numbers 1 to 11 to the descriptions that the window runs on; any other
 * number, 20 and 21 included, gives null, so a caller has to test the result before using it.
 */
#include "reports/forwarding/forwarding_kinds.h"

namespace darvolex::reports::forwarding {

const ForwardingKind* forwardingKind(int type)
{
    switch (type) {
    case 1:
        return &customerOrderKind();
    case 2:
        return &cargoCollectionKind();
    case 3:
        return &driverTripKind();
    case 4:
        return &subContractorKind();
    case 5:
        return &unreturnedKind();
    case 6:
        return &cargoManifestKind();
    case 7:
        return &telexReleaseKind();
    case 8:
        return &preAlertKind();
    case 9:
        return &collectionOrderKind();
    case 10:
        return &loadingManifestKind();
    case 11:
        return &incomingOrderKind();
    default:
        return nullptr;
    }
}

} // namespace darvolex::reports::forwarding
