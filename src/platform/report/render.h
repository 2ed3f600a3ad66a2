#pragma once

#include "platform/report/layout.h"
#include "platform/report/report_pages.h"

#include <memory>

namespace darvolex::layout {

/// Lays the layout out over its inputs: the blocks flow down the pages, and the page header and footer are set on
/// each page once the number of pages is known.
std::shared_ptr<const ReportPages> render(const Layout& layout, const Inputs& inputs);

} // namespace darvolex::layout
