#pragma once

#include <memory>

namespace darvolex {
class Report;
}

namespace darvolex::reports {

class SelectionForm;

/// The local traders of the dates and category chosen, each with its answered jobs as a "Jobs" band.
void loadTraderList(SelectionForm& form);

/// Every listed job of each ticked trader, grouped under the trader's name.
std::shared_ptr<Report> printLocalTraderListing(SelectionForm& form);

} // namespace darvolex::reports
